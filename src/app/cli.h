#pragma once
#include "store/report.h"

#include <QString>
#include <QStringList>

#include <vector>

// zorvane-cli's commands, each declared once: its usage line, `--help` and
// the check that the manual page and the README name every command and
// option all come from this table.

struct CliOption {
    QString name;  // "--journee"
    QString value; // the word the usage shows after it ("N"), empty for none
};
// Options that exclude one another, written "[--csv | --excel]".
using CliOptionGroup = std::vector<CliOption>;

struct CliCommand {
    QString name;
    QString arguments; // "FICHIER.zrv EQUIPE"
    std::vector<CliOptionGroup> options;
    QString description;
    // Runs the command on the words after its name, --csv and --excel
    // already taken (`format` is Output::Table or Output::Csv); the exit code.
    int (*run)(QStringList args, Output format);
};

const std::vector<CliCommand>& CliCommands();
// The options taken before any command: the two CSV forms, the help and the
// version.
const std::vector<CliOption>& CliGlobalOptions();
// One line per command, the first after "Usage : ".
QString CliUsage();
// The whole command line without the program's name; the exit code.
int RunCli(QStringList args);

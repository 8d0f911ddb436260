#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs zorvane-cli (its path is ZORVANE_CLI, defined by the test target that
// includes this) and keeps what it printed.
struct CliRun {
    int exitCode;
    QString out;
    QString err;
};

inline CliRun Cli(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(ZORVANE_CLI), args);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

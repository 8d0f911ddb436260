// zorvane-cli: starts the command the command line names (app/cli.h).
#include "app/cli.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char* argv[])
{
    // A reader that goes away (`| head`) is a write error the commands
    // report, not a signal that ends the program silently.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    return RunCli(QCoreApplication::arguments().mid(1));
}

// zorvane-cli: starts the command the command line names (app/cli.h).
#include "app/cli.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

int main(int argc, char* argv[])
{
    // A standard stream the caller closed (`>&-`) is held by /dev/null,
    // opened for reading only, before anything else is opened: the first
    // file the program opens would otherwise take its number, and a report
    // meant for standard output would be written into it. Writes to it fail
    // (EBADF) as they would on the closed stream, and are reported so.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF && ::open("/dev/null", O_RDONLY) != fd)
            return 1;
    // A reader that goes away (`| head`) is a write error the commands
    // report, not a signal that ends the program silently.
    std::signal(SIGPIPE, SIG_IGN);
    // Nor is a write past the file-size limit: the write fails with EFBIG,
    // the command says so in French and removes what it had begun.
    std::signal(SIGXFSZ, SIG_IGN);
    // A PDF needs fonts, so a GUI application, but never a screen: it runs
    // on the offscreen platform. Every other command stays Qt Core.
    bool pdf = false;
    for (int i = 1; i < argc; ++i)
        pdf = pdf || qstrcmp(argv[i], "--pdf") == 0;
    std::unique_ptr<QCoreApplication> app;
    if (pdf) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The toolkit's own notes (no runtime folder, fonts looked up) are
        // not the user's business: the command says itself what went wrong.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            if (type == QtFatalMsg)
                std::abort();
        });
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    return RunCli(QCoreApplication::arguments().mid(1));
}

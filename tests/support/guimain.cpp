// Test main: a QApplication (on the offscreen platform under ctest) so that
// the same binaries can hold window tests.
#include "store/ui/forms.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

QtMessageHandler gDefaultHandler = nullptr;

// The offscreen platform cannot raise windows and says so each time.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support raise()")) ||
        message.contains(QLatin1String("does not support propagateSizeHints()")))
        return;
    gDefaultHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    gDefaultHandler = qInstallMessageHandler(QuietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // A window asked for by a name nobody registered stops the test run.
    Forms::SetStrict(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "app/register_forms.h"
#include "store/ui/formnames.h"
#include "store/ui/forms.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvane"));
    // The desktop entry the window belongs to, for its icon in the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorvane.Zorvane"));
    // Windows are hidden rather than closed; the program ends through
    // "&Quitter" only.
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterAllForms();
    Forms::Show(Forms::Touch(FormName::Splash));
    return app.exec();
}

#include "app/register_forms.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Qt has taken its own options out (-platform, -style ...): what is left
    // is the league to open, as the desktop entry passes it (Exec=zorvane %f).
    StartProgram(QCoreApplication::arguments().mid(1));
    return app.exec();
}

#include "app/register_forms.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    StartProgram();
    return app.exec();
}

#include "store/ui/qtservices.h"

#include "store/leaguefolder.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace {
Services* gInstalled = nullptr;
}

Services& Services::Get()
{
    static QtServices qt;
    return gInstalled ? *gInstalled : qt;
}

void Services::Install(Services* services)
{
    gInstalled = services;
}

bool Services::Exec(QDialog&)
{
    return false;
}

void ReportWriteFailure(const QString& fileName)
{
    Services::Get().Message(QStringLiteral("Impossible d'écrire dans le fichier ") + fileName,
                            QStringLiteral("Attention !"));
}

Services::Answer QtServices::Message(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    QMessageBox box(icon == Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon, title, text);
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

QString QtServices::Input(const QString& prompt, const QString& title)
{
    bool ok = false;
    const QString text = QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, {}, &ok);
    return ok ? text : QString();
}

QDate QtServices::Today()
{
    return QDate::currentDate();
}

bool QtServices::PrintImage(const QImage& image)
{
    if (image.isNull() || QPrinterInfo::defaultPrinter().isNull())
        return false;
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = painter.viewport();
    QSize size = image.size() * (printer.resolution() / 96.0);
    if (size.width() > page.width() || size.height() > page.height())
        size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint(0, 0), size), image);
    return painter.end();
}

QString QtServices::ProgramFolder()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    // Run from its build folder, the leagues stay beside the program.
    if (SampleFolder().isEmpty() && QFileInfo(exeDir).isWritable())
        return exeDir;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString QtServices::SampleFolder()
{
    return InstalledSampleFolder(QCoreApplication::applicationDirPath(), QStringLiteral(ZORVANE_SAMPLE_FROM_BIN));
}

void QtServices::Quit()
{
    // Queued: asked before the event loop runs (at the start of the
    // program), a direct exit would be forgotten once it starts. exit(), not
    // quit(): quit() first asks every window to close, and the sheet refuses
    // every close (it is left through "&Quitter" only), so the program would
    // stay. exit() ends the event loop without asking any window.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

bool QtServices::Exec(QDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

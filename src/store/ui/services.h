#pragma once
#include <QDate>
#include <QImage>
#include <QString>

class QDialog;

// Everything that waits on the user or on the outside world goes through
// this interface: message and input boxes, the program's own dialogs, today's date, the printer, the
// program's folder and the end of the program. The program runs on the Qt
// implementation; tests install a scripted one.
class Services {
public:
    enum class Buttons { Ok, OkCancel, YesNo };
    enum class Answer { Ok, Cancel, Yes, No };
    enum class Icon { None, Information };

    virtual ~Services() = default;

    virtual Answer Message(const QString& text, const QString& title, Buttons buttons = Buttons::Ok,
                           Icon icon = Icon::None) = 0;
    // The typed text, or an empty text when the box is cancelled.
    virtual QString Input(const QString& prompt, const QString& title) = 0;
    virtual QDate Today() = 0;
    // Prints the image as one page on the default printer; false on failure.
    virtual bool PrintImage(const QImage& image) = 0;
    // The folder where the leagues live (it may still have to be made).
    virtual QString ProgramFolder() = 0;
    // The installed sample league's folder, copied into a new leagues'
    // folder; empty when there is none.
    virtual QString SampleFolder() { return {}; }
    // Ends the program.
    virtual void Quit() = 0;
    // Shows `dialog` modally; true when the user accepted it (OK). Services
    // that show no dialog (a benchmark's) cancel it.
    virtual bool Exec(QDialog& dialog);

    static Services& Get();
    // Installs `services` (not owned); nullptr puts the Qt implementation back.
    static void Install(Services* services);
};

// Shows "Impossible d'écrire dans le fichier NAME" for a write that failed.
void ReportWriteFailure(const QString& fileName);

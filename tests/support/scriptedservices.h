#pragma once
#include "store/ui/services.h"

#include <QList>
#include <QStringList>

#include <functional>

// Services for tests: every message and input box is recorded and answered
// from a script instead of being shown; printing draws into images.
class ScriptedServices : public Services {
public:
    struct Shown {
        QString text;
        QString title;
        Buttons buttons;
        Icon icon;
    };

    ScriptedServices();
    ~ScriptedServices() override;

    Answer Message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    QString Input(const QString& prompt, const QString& title) override;
    QDate Today() override { return today; }
    bool PrintImage(const QImage& image) override;
    QString ProgramFolder() override { return folder; }
    QString SampleFolder() override { return sample; }
    void Quit() override { ++quitCount; }
    bool Exec(QDialog& dialog) override;

    // Answers given in order to the next message boxes; without one, a box
    // gets OK, Cancel or No (the answer that changes least).
    QList<Answer> answers;
    // Texts typed into the next input boxes; without one, the box is cancelled.
    QStringList inputs;

    // What the user does in the next dialogs, in order: the step fills the
    // dialog's controls and presses one of its buttons (the dialog is
    // accepted only if that button accepts it). Without a step the dialog
    // is cancelled.
    QList<std::function<void(QDialog&)>> dialogs;

    QList<Shown> messages;
    QStringList dialogsShown; // each dialog's objectName
    QList<Shown> prompts;
    QList<QImage> printed;
    bool printerWorks = true;
    int quitCount = 0;
    QDate today{2026, 12, 13};
    QString folder;
    QString sample;
};

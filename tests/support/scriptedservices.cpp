/*
 * Stands in for the program's message boxes, input boxes, printer and dialogs, recording each
 * request and answering it from the queues the test filled beforehand. Construction installs the
 * object as the services in use and destruction installs none, so one instance serves one test
 * from start to end.
 */
#include "support/scriptedservices.h"

#include <QDialog>

ScriptedServices::ScriptedServices()
{
    Services::Install(this);
}

ScriptedServices::~ScriptedServices()
{
    Services::Install(nullptr);
}

// Every box is recorded before it is answered, so a test can count the boxes shown even when none
// was scripted.
Services::Answer ScriptedServices::Message(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    messages.append({text, title, buttons, icon});
    if (!answers.isEmpty())
        return answers.takeFirst();
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::OkCancel: return Answer::Cancel;
    case Buttons::YesNo: return Answer::No;
    }
    return Answer::Ok;
}

QString ScriptedServices::Input(const QString& prompt, const QString& title)
{
    prompts.append({prompt, title, Buttons::OkCancel, Icon::None});
    return inputs.isEmpty() ? QString() : inputs.takeFirst();
}

bool ScriptedServices::PrintImage(const QImage& image)
{
    if (!printerWorks)
        return false;
    printed.append(image);
    return true;
}

bool ScriptedServices::Exec(QDialog& dialog)
{
    dialogsShown.append(dialog.objectName());
    // The result is set to Rejected first: a scripted step that presses no accepting button, or no
    // step at all, leaves the dialog cancelled.
    dialog.setResult(QDialog::Rejected);
    if (dialogs.isEmpty())
        return false;
    dialogs.takeFirst()(dialog);
    return dialog.result() == QDialog::Accepted;
}

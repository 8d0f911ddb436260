#pragma once
#include "store/ui/services.h"

// The services on real Qt dialogs, the system clock and the default printer.
class QtServices : public Services {
public:
    Answer Message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    QString Input(const QString& prompt, const QString& title) override;
    QDate Today() override;
    bool PrintImage(const QImage& image) override;
    QString ProgramFolder() override;
    QString SampleFolder() override;
    void Quit() override;
    bool Exec(QDialog& dialog) override;
};

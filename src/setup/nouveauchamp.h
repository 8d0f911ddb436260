#pragma once
#include <QDialog>

class QLineEdit;

// Asks for the file name of a new league, creates its match-day file and
// hands over to the description window.
class NouveauChamp : public QDialog {
    Q_OBJECT
public:
    explicit NouveauChamp(QWidget* parent = nullptr);

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OnOk();
    void Leave();

    QLineEdit* text1_;
};

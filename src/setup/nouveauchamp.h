#pragma once
#include <QDialog>

class QLineEdit;

// Asks for the file name of a new league, creates its match-day file and
// hands over to the description window.
class NouveauChamp : public QDialog {
    Q_OBJECT
public:
    explicit NouveauChamp(QWidget* parent = nullptr);

    // Why a typed name is refused; Accepted when it is not.
    enum class NameCheck { Accepted, NoExtension, BadCharacters, Exists };
    static NameCheck CheckName(const QString& name);

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OnOk();
    void Leave();

    QLineEdit* text1_;
};

#pragma once
#include "store/ui/forms.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QRadioButton;

// The league's rules (points scheme, team count, relegated teams) and its
// three descriptive texts.
class Parametr : public QDialog, public DescriptionPort {
    Q_OBJECT
public:
    explicit Parametr(QWidget* parent = nullptr);

    void ResetForNewLeague() override;

protected:
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    void OnOk();

    std::array<QRadioButton*, 4> points_{};    // Option1(0..3)
    std::array<QRadioButton*, 5> teams_{};     // Option2(4..8)
    std::array<QRadioButton*, 4> relegated_{}; // Option3(9..12)
    QLineEdit* text1_;
    QLineEdit* text2_;
    QLineEdit* text3_;
};

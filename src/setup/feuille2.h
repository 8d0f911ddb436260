#pragma once
#include "store/ui/forms.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;

// The team names of a new league, the user's own club first (grey box).
// "&Suite" checks them, writes the league file and opens the sheet.
class Feuille2 : public QDialog, public TeamListPort, public Activatable {
    Q_OBJECT
public:
    explicit Feuille2(QWidget* parent = nullptr);

    void SetShortName(const QString& shortName) override;
    void HideNamesBeyond(int count) override;
    void OnActivated() override;

protected:
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    void OnSuite();
    void OnParametres();
    void OnRetour();
    void ShowNamesFromState();

    std::array<QLineEdit*, 18> text1_{};
    QLabel* labeltitre_;
    QGroupBox* frame1_;
};

#pragma once
#include "store/records.h"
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

    // Height of the window, and of the frame around the name boxes, for
    // `teamCount` teams: 150 twips a team beyond ten.
    static int HeightTwips(int teamCount);
    static int NamesFrameTwips(int teamCount);

protected:
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    void OnSuite();
    void OnParametres();
    void OnRetour();
    void ShowNamesFromState();

    std::array<QLineEdit*, kMaxTeams> text1_{};
    QLabel* labeltitre_;
    QGroupBox* frame1_;
};

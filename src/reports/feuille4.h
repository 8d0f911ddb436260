#pragma once
#include "store/records.h"
#include "store/ui/forms.h"

#include <QMainWindow>

#include <array>

class QFrame;
class QLabel;

// The standings: one row per team in standings order, the relegation zone in
// red, the leader in blue, the user's team highlighted; beside the table,
// outside the normal width, the panel of the day last shown on the sheet,
// which only the printout "Le classement et la journée" brings in.
class Feuille4 : public QMainWindow, public StandingsPort, public Activatable {
    Q_OBJECT
public:
    explicit Feuille4(QWidget* parent = nullptr);

    void Present(const ShownDay& shown) override;
    void OnActivated() override;

    void Retour();
    void ShowHelp();
    void PrintStandingsAndDay();
    void PrintStandingsOnly();

    static QString HelpText();
    // Height of the frame around the day's pairings, in twips.
    static int PanelFrameTwips(int teamCount);
    // Height of the window: 310 twips a row under 1720 of titles and menu.
    static int HeightTwips(int teamCount);

    // Column cells of a row, in order: club, points, played, won, drawn,
    // lost, for, against, difference, home goals, away goals.
    static const std::array<const char*, 11> kColumns;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildTable();
    void BuildPanel();
    void BuildMenus();
    void PrintClientArea();
    void SetRowVisible(int row, bool visible);

    std::array<std::array<QLabel*, 11>, kMaxTeams> cells_{};
    std::array<QLabel*, kMaxTeams> rank_{};
    std::array<QLabel*, kMaxTeams> panelNames_{};
    std::array<QLabel*, kMaxTeams> panelScores_{};
    std::array<QFrame*, 9> scoreFrames_{};
    QLabel* label4_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* dateMatche_ = nullptr;
    QLabel* journee_ = nullptr;
    QFrame* shape2_ = nullptr;
    int standingsDay_ = 0;
    bool filled_ = false;
};

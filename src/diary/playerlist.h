#pragma once
#include "diary/diaryports.h"

#include <QMainWindow>

#include <array>

class QLabel;
class NameLabel;

// A ranked list of the roster's players: appearances and goals (`buteurs`),
// yellow and red cards (`carton`), injuries (`Blesse`). A click on a name
// lists that player's matches.
class PlayerList : public QMainWindow, public PlayerListPort {
    Q_OBJECT
public:
    enum class Which { Scorers, Cards, Injured };
    explicit PlayerList(Which which, QWidget* parent = nullptr);

    void Present(PlayerListKind kind, bool colourPerRank, const Roster& names, const PlayerCounts& counts) override;
    // The click on row `row`'s name: the player's matches in the match list.
    void ShowPlayerMatches(int row);

    void Retour();
    void ShowHelp();
    static QString HelpText();
    PlayerListKind Kind() const { return kind_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void EmptyRows();
    QLabel* Picture(int index) const { return pictures_[size_t(index)]; }

    Which which_;
    PlayerListKind kind_ = PlayerListKind::Appearances;
    std::array<NameLabel*, kRosterSize> names_{};
    std::array<QLabel*, kRosterSize> counts_{};
    std::array<QLabel*, 2> pictures_{};
    // The roster slot each row shows, -1 for an empty row: a file may hold
    // one name in two slots, and a click lists the matches of the row's own.
    std::array<int, kRosterSize> rowSlots_{};
};

#pragma once
#include "diary/balance.h"
#include "diary/diarywalk.h"
#include "store/report.h"

#include <QString>

// The diary's reports as models: zorvane-cli writes them as text, CSV or a
// web page, and the windows take their cells from them.

// The matches of the listing under the columns of its layout (no heading
// line in the text table: its lines are the window's).
Report MatchesReport(const MatchListing& listing, const std::vector<DiaryRecord>& head);

// One row per named roster slot with the counts of the five player lists.
struct PlayerTotals {
    QString name;
    int played = 0, goals = 0, yellow = 0, red = 0, injured = 0;
};
QList<PlayerTotals> RosterTotals(const std::vector<DiaryRecord>& head, const Roster& names);
// joueur, joues, buts, jaunes, rouges, blesses; nothing at all in the text
// table when no player is named.
Report PlayersReport(const QList<PlayerTotals>& rows);

// One list as its window ranks it: joueur, nombre (the count as the window
// shows it, with its leading blank), no heading line in the text table.
Report RankedReport(const QList<RankedPlayer>& rows);

// The balance sheet: the title, then each half's rows under its name, with
// the window's captions (on one line, under their group's), values and
// percentages. Columns moitie, rubrique (its short name), the caption, valeur
// (as the window shows it) and pourcentage (empty without one).
Report BalanceReport(const QString& title, const QString& player, const QString& team, const QList<BalanceRow>& rows);

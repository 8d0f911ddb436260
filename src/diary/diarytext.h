#pragma once
#include "diary/balance.h"
#include "diary/diarywalk.h"

#include <QString>

// The diary's reports as text and CSV for the command line: the same lines,
// rows and values as their windows show.

// The lines of the button "&Liste", one a line, trailing blanks kept.
QString MatchesText(const MatchListing& listing);
// numero,date,domicile,score_domicile,exterieur,score_exterieur,resultat.
QString MatchesCsv(const MatchListing& listing, const std::vector<DiaryRecord>& head);

// One row per named roster slot with the counts of the five player lists.
struct PlayerTotals {
    QString name;
    int played = 0, goals = 0, yellow = 0, red = 0, injured = 0;
};
QList<PlayerTotals> RosterTotals(const std::vector<DiaryRecord>& head, const Roster& names);
QString PlayersText(const QList<PlayerTotals>& rows);
// joueur,joues,buts,jaunes,rouges,blesses.
QString PlayersCsv(const QList<PlayerTotals>& rows);

// One list as its window ranks it.
QString RankedText(const QList<RankedPlayer>& rows);
// joueur,nombre.
QString RankedCsv(const QList<RankedPlayer>& rows);

// The balance sheet: the title, then each half's rows with the window's
// captions, values and percentages.
QString BalanceText(const QString& title, const QString& player, const QString& team, const QList<BalanceRow>& rows);
// moitie,rubrique,valeur,pourcentage: values without their leading blank
// (rows made with a dot as decimal separator).
QString BalanceCsv(const QList<BalanceRow>& rows);

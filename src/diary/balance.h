#pragma once
#include "diary/diarywalk.h"

#include <QChar>
#include <QList>
#include <QString>

// Balance sheets: one player of the roster beside the user's own team, over
// the matches of the diary (all of them or one kind).

enum class BalanceVariant { General, League, Cup, Friendly, Player };

// The kind of match a variant counts (-1: every kind).
int KindOf(BalanceVariant variant);

struct BalanceCounts {
    int matches = 0, won = 0, drawn = 0, lost = 0;
    int goalsFor = 0, goalsForHome = 0, goalsForAway = 0;
    int goalsAgainst = 0, goalsAgainstHome = 0, goalsAgainstAway = 0;
    std::array<int, 3> goalsForByKind{}; // by MatchKind: 0 Amical, 1 Championnat, 2 Coupe
    // Sums of the 20 slots' card flags over every match: a damaged file's
    // flags may hold any 16-bit value, so a long diary needs 64 bits.
    qint64 teamYellow = 0, teamRed = 0;
    int ownGoals = 0; // the opponents' own goals
    int playerGoals = 0, playerMatches = 0;
    int playerWon = 0, playerDrawn = 0, playerLost = 0;
    std::array<int, 4> timesScored{}; // matches played with 0, 1, 2, 3 or more goals
    std::array<int, 3> playerGoalsByKind{};
    int playerGoalsHome = 0, playerGoalsAway = 0;
    int playerYellow = 0, playerRed = 0;
    WalkEnd end;
    bool operator==(const BalanceCounts&) const = default;
};

// Counts the matches of the variant (all, or one kind) for roster slot
// `slot`, up to the first empty record, erased matches passed over;
// `userTeam` is the first team of the league's team list.
BalanceCounts CountBalance(const std::vector<DiaryRecord>& head, BalanceVariant variant, int slot,
                           const QString& userTeam);
// The same for records ReadDiaryHeadKept handed out: the counts of each
// variant are kept with the records, slot and team they were made from, and
// handed out again while the diary is unchanged and the slot and team are
// the same. A null head counts an empty diary.
BalanceCounts CountBalanceKept(const SharedDiaryHead& head, BalanceVariant variant, int slot, const QString& userTeam);

// One value of the sheet, as its window shows it.
struct BalanceRow {
    bool team = false;     // the team's half (right) or the player's (left)
    QString key;           // a short name for the command line ("buts", "matches" ...)
    QString group;         // the caption over a group of rows ("Nombre de buts"), or empty
    QString caption;       // the row's own caption
    int valueLabel = 0;    // index of its value label Label4(i)
    int percentLabel = -1; // index of its percentage label Label5(i), -1 for none
    QString value;         // " 12", "1,50" ...
    QString percent;       // "12,50", or "0" when its denominator is 0; empty without a label
};

// Every row of the sheet, the player's half first, in the order of the window
// from top to bottom. Ratios of goals per match take three decimals on the
// player's own sheet (`threeDecimals`); `decimalPoint` is the regional one.
QList<BalanceRow> BalanceRows(const BalanceCounts& counts, bool threeDecimals, QChar decimalPoint);

// The window's title for the variant.
QString BalanceTitle(BalanceVariant variant, const QString& player, const QString& team);

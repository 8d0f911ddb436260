#pragma once
#include "store/records.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Counters of one team over the season.
struct TeamTally {
    qint16 Played = 0;
    qint16 Won = 0, Drawn = 0, Lost = 0;
    qint16 HomeWon = 0, HomeDrawn = 0, HomeLost = 0;
    qint16 AwayWon = 0, AwayDrawn = 0, AwayLost = 0;
    qint16 GoalsFor = 0, GoalsAgainst = 0;
    qint16 HomeGoalsFor = 0, HomeGoalsAgainst = 0;
    qint16 AwayGoalsFor = 0, AwayGoalsAgainst = 0;
    qint16 Points = 0;
    qint16 Position = 0;
    qint16 AttackRank = 0;
    qint16 DefenceRank = 0;
    bool operator==(const TeamTally&) const = default;
};

// Points each team earned on each match day: [team index 0..17][day 1..34]
// (column 0 unused). A tally rewrites the cells of its league's teams and
// days and leaves the others as they were.
using DayPointsTable = std::array<std::array<qint16, 35>, 18>;
DayPointsTable& DayPoints();

struct PointsScheme {
    int win = 0;
    int draw = 0;
    int loss = 0;
};

// One pairing slot of a day as the sheet shows it: a team index (-1 for
// none) and the score text of its box.
struct DaySlot {
    int team = -1;
    QString score;
};
using SeasonDay = std::vector<DaySlot>; // slots 1..N at 0..N-1

// The days 1..2N - 2 of a match-day file as the sheet would show them: a
// slot never written, or naming no team of this league, has no team. A
// missing file gives empty days; nothing is created.
std::vector<SeasonDay> ReadSeason(const QString& dayFile, int teamCount);
SeasonDay SlotsOf(const DayRecord& record, int teamCount);

// The season tally: counters, points, positions and ranks of every team
// (index j = entry j of the sorted club list `clubs`), and their points per
// day into `dayPoints`.
std::vector<TeamTally> TallySeason(const std::vector<SeasonDay>& days, const PointsScheme& scheme,
                                   const QStringList& clubs, DayPointsTable& dayPoints);

// Team indexes in standings order: element r - 1 is the team at position r.
std::vector<int> StandingsOrder(const std::vector<TeamTally>& tally);

#pragma once
#include "store/dayfile.h"
#include "store/matchdays.h"
#include "store/records.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Counters of one team over the season. Plain ints: even a damaged file
// with one team in every slot of every day cannot make them wrap.
struct TeamTally {
    int Played = 0;
    int Won = 0, Drawn = 0, Lost = 0;
    int HomeWon = 0, HomeDrawn = 0, HomeLost = 0;
    int AwayWon = 0, AwayDrawn = 0, AwayLost = 0;
    int GoalsFor = 0, GoalsAgainst = 0;
    int HomeGoalsFor = 0, HomeGoalsAgainst = 0;
    int AwayGoalsFor = 0, AwayGoalsAgainst = 0;
    int Points = 0; // wide enough for any points scheme a file can hold
    int Position = 0;
    int AttackRank = 0;
    int DefenceRank = 0;
    bool operator==(const TeamTally&) const = default;
};

// Points each team earned on each match day: [team index 0..17][day 1..34]
// (column 0 unused). A tally rewrites the cells of its league's teams and
// days and leaves the others as they were.
using DayPointsTable = std::array<std::array<qint16, kMaxDays + 1>, kMaxTeams>;

struct PointsScheme {
    int win = 0;
    int draw = 0;
    int loss = 0;
};

// The season tally: counters, points, positions and ranks of every team
// (index j = entry j of the sorted club list `clubs`), and their points per
// day into `dayPoints`.
std::vector<TeamTally> TallySeason(const std::vector<SeasonDay>& days, const PointsScheme& scheme,
                                   const QStringList& clubs, DayPointsTable& dayPoints);

// The same tally straight from the bytes of the match days (days 1..2N - 2),
// without building a text per slot: exactly the result of TallySeason over
// SeasonDaysOf(days), for `days` read for the teams of `clubs`.
std::vector<TeamTally> TallyDayFile(const DaySeason& days, const PointsScheme& scheme, const QStringList& clubs,
                                    DayPointsTable& dayPoints);

// Team indexes in standings order: element r - 1 is the team at position r.
std::vector<int> StandingsOrder(const std::vector<TeamTally>& tally);

#pragma once
#include "store/matchdays.h"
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

// Team indexes in standings order: element r - 1 is the team at position r.
std::vector<int> StandingsOrder(const std::vector<TeamTally>& tally);

#pragma once
#include "store/dayfile.h"

#include <QList>

#include <optional>
#include <utility>
#include <vector>

// The season's calendar drawn by the circle (Berger) method: every team
// meets every other once in days 1..N-1 and once more, home and away
// reversed, in days N..2N-2; no team plays three home or three away matches
// in a row.

// One match: the home team, then the visiting team (team indexes).
using Pairing = std::pair<int, int>;

// The pairings of days 1..2N-2 (day d at index d - 1) for `teamCount` teams
// (an even number from 2 up). Without a seed the teams take the places of
// the method in club order; a seed shuffles the places, the same seed always
// the same way.
std::vector<std::vector<Pairing>> RoundRobin(int teamCount, std::optional<quint32> seed);

// What filling a season's calendar gives: the records of the days filled
// (day number -> record), and which days were filled and which were left
// alone because they already held a team or a score.
struct CalendarFill {
    std::map<int, DayRecord> records;
    QList<int> filled;
    QList<int> kept;
};

// Fills the pairings of every day of `season` that holds no team and no
// score. The date, the reserved field and the slots beyond the team count
// of a filled day stay as they were (a day never written gets an empty
// date and empty scores, as the sheet would save it).
CalendarFill FillCalendar(const DaySeason& season, std::optional<quint32> seed);

// "1, 2, 5" for a list of days.
QString DayList(const QList<int>& days);

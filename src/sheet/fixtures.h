#pragma once
#include "sheet/resultscsv.h"
#include "store/dayfile.h"

#include <QList>
#include <QStringList>

// The season's fixtures as the players read them: every day ever written,
// with its date, its pairings and the scores typed, and which day comes next.
// One value for the site's page and the notice-board PDF.
struct SeasonFixtures {
    QStringList title;     // the lines above the days
    QList<ListedDay> days; // as `journees` lists them, in day order
    int nextDay = 0;       // the next day to play, 0 when none is left
};

// The first day after the last one played (a day where a match has both
// its scores) that holds a pairing; 0 when there is none.
int NextDayToPlay(const DaySeason& season);

SeasonFixtures FixturesOf(const DaySeason& season, const QStringList& clubs, const QStringList& title);

/*
 * Finds the next match day to play and bundles it, the title lines and the listed days into one
 * SeasonFixtures value. The next day comes from two passes over the season's days.
 */
#include "sheet/fixtures.h"

#include "store/texts.h"

int NextDayToPlay(const DaySeason& season)
{
    const int n = season.TeamCount();
    int lastPlayed = 0;
    for (int d = 1; d <= season.DayCount(); ++d) {
        const DayRecord record = season.Day(d);
        for (int m = 1; m <= n / 2; ++m)
            if (record.Teams(2 * m - 1) >= 0 && record.Teams(2 * m) >= 0 &&
                !ScoreIsBlank(ControlText(record.Scores(2 * m - 1))) &&
                !ScoreIsBlank(ControlText(record.Scores(2 * m))))
                lastPlayed = d;
    }
    // The search starts past the last played day. With days 1 and 3 played and day 2 paired but
    // blank, it starts at 4, so day 2 is never returned.
    for (int d = lastPlayed + 1; d <= season.DayCount(); ++d) {
        const DayRecord record = season.Day(d);
        for (int m = 1; m <= n / 2; ++m)
            if (record.Teams(2 * m - 1) >= 0 && record.Teams(2 * m) >= 0)
                return d;
    }
    return 0;
}

SeasonFixtures FixturesOf(const DaySeason& season, const QStringList& clubs, const QStringList& title)
{
    SeasonFixtures fixtures;
    fixtures.title = title;
    fixtures.days = ListedDays(season, clubs);
    fixtures.nextDay = NextDayToPlay(season);
    return fixtures;
}

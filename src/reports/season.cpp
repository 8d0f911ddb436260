/*
 * Builds the Season value the reports show from a league record and its match days, and derives
 * from it the day-by-day evolution and a few display texts. Every path starts from Frame for
 * clubs, title, division and relegated count, then tallies the days with the league's points
 * scheme and sorts the standings. The ComputeSeason variants read the match-day file up to a last
 * day, and UnplayedSeason tallies a day season built from no bytes.
 */
#include "reports/season.h"

#include "store/ansi.h"
#include "store/global.h"
#include "store/matchdays.h"
#include "store/texts.h"

namespace {

// The parts of a season that do not depend on how its days were read.
Season Frame(const LeagueRecord& league, const QStringList& clubs)
{
    Season season;
    // At most kMaxTeams clubs are kept, and TeamCount follows from this list.
    season.clubs = clubs.mid(0, kMaxTeams);
    season.title = SeasonTitle(league);
    season.division = league.Division.trimmed();
    // The relegated count is clamped to 0..team count; 5 with 3 teams gives 3, and a negative
    // count gives 0.
    season.relegated = qBound(0, int(league.RelegatedCount), season.TeamCount());
    return season;
}

PointsScheme SchemeOf(const LeagueRecord& league)
{
    return PointsScheme{league.WinPoints, league.DrawPoints, league.LossPoints};
}

// One read, of no more than the days counted, tallied in place.
ReadResult<Season> ComputeSeasonUpTo(const LeagueRecord& league, const QStringList& clubs, const QString& dayFile,
                                     int lastDay)
{
    // The team count given to the reader is capped as Frame caps the club list, so both agree.
    const int n = int(qMin(clubs.size(), qsizetype(kMaxTeams)));
    const ReadResult<DaySeason> days = DayFile::ReadSeason(dayFile, n, lastDay);
    // The tally runs on whatever the read returned, even when the file was not readable; the flag
    // is passed on for callers to choose.
    return {SeasonOf(league, clubs, days.value), days.readable};
}

} // namespace

Season SeasonOf(const LeagueRecord& league, const QStringList& clubs, const std::vector<SeasonDay>& days)
{
    Season season = Frame(league, clubs);
    season.tally = TallySeason(days, SchemeOf(league), season.clubs, season.dayPoints);
    season.order = StandingsOrder(season.tally);
    return season;
}

Season UnplayedSeason(const LeagueRecord& league, const QStringList& clubs)
{
    const int n = int(qMin(clubs.size(), qsizetype(kMaxTeams)));
    return SeasonOf(league, clubs, DaySeason(QByteArray(), n));
}

Season SeasonOf(const LeagueRecord& league, const QStringList& clubs, const DaySeason& days)
{
    Season season = Frame(league, clubs);
    season.tally = TallyDayFile(days, SchemeOf(league), season.clubs, season.dayPoints);
    season.order = StandingsOrder(season.tally);
    return season;
}

ReadResult<Season> ComputeSeason(const LeagueRecord& league, const QStringList& clubs, const QString& dayFile)
{
    return ComputeSeasonUpTo(league, clubs, dayFile, kMaxDays);
}

ReadResult<Season> ComputeSeason(const LeagueRecord& league, const QString& dayFile)
{
    return ComputeSeason(league, ClubListOf(league), dayFile);
}

ReadResult<Season> ComputeSeasonUpTo(const LeagueRecord& league, const QString& dayFile, int lastDay)
{
    return ComputeSeasonUpTo(league, ClubListOf(league), dayFile, lastDay);
}

Evolution EvolutionOf(const Season& season)
{
    const int n = season.TeamCount();
    // The number of days follows from the team count through LastDay and is never negative.
    const int days = qMax(0, LastDay(n));
    Evolution e;
    e.cumulative.assign(n, std::vector<int>(days, 0));
    e.unplayed.assign(days, true);
    for (int j = 0; j < n; ++j) {
        int total = 0;
        // dayPoints is read from day 1, so column d - 1 of cumulative holds the total after day d.
        for (int d = 1; d <= days; ++d) {
            const int p = season.dayPoints[j][d];
            total += p;
            e.cumulative[j][d - 1] = total;
            // A day counts as played once any team earned non-zero points on it; a day where every
            // team earned zero stays unplayed.
            if (p != 0)
                e.unplayed[d - 1] = false;
        }
    }
    return e;
}

QString EvolutionLabel(const QString& club, int points)
{
    return club + QStringLiteral("  (") + SignedText(points) + QStringLiteral(" Pts)");
}

QString RankText(int attackRank, int defenceRank)
{
    // Rank 1 takes the suffix ère, every other rank ème, after the rank's signed text.
    auto rank = [](int r) { return SignedText(r) + (r == 1 ? QStringLiteral("ère") : QStringLiteral("ème")); };
    return rank(attackRank) + QStringLiteral(" attaque  et ") + rank(defenceRank) + QStringLiteral(" défense");
}

QString SeasonTitle(const LeagueRecord& league)
{
    return UpperAnsi(league.Title.trimmed()) + QStringLiteral(" - ") + UpperAnsi(league.Category.trimmed());
}

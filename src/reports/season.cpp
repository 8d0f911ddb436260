#include "reports/season.h"

#include "store/ansi.h"
#include "store/global.h"
#include "store/matchdays.h"
#include "store/recordfile.h"

Season SeasonOf(const LeagueRecord& league, const QStringList& clubs, const std::vector<SeasonDay>& days)
{
    Season season;
    season.clubs = clubs.mid(0, kMaxTeams);
    const int n = season.TeamCount();
    season.tally = TallySeason(days, PointsScheme{league.WinPoints, league.DrawPoints, league.LossPoints}, season.clubs,
                               season.dayPoints);
    season.order = StandingsOrder(season.tally);
    season.title = UpperAnsi(league.Title.trimmed()) + QStringLiteral(" - ") + UpperAnsi(league.Category.trimmed());
    season.division = league.Division.trimmed();
    season.relegated = qBound(0, int(league.RelegatedCount), n);
    return season;
}

Season ComputeSeason(const LeagueRecord& league, const QStringList& clubs, const QString& dayFile)
{
    const int n = int(qMin(clubs.size(), qsizetype(kMaxTeams)));
    Season season = SeasonOf(league, clubs, ReadSeason(dayFile, n));
    season.dayFileReadable = RecordFile::Readable(dayFile);
    return season;
}

Season ComputeSeason(const LeagueRecord& league, const QString& dayFile)
{
    return ComputeSeason(league, ClubListOf(league), dayFile);
}

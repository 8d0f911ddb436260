#include "store/matchdays.h"

#include "store/texts.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The file beside a league file that ends its name with `last` instead of
// "v". Leagues copied from other systems may carry their extensions in
// capitals (ETE.ZRV, ETE.ZRJ): an existing file is found whatever the case of
// its extension, and a new one takes the lower-case name.
QString SiblingFile(const QString& leagueFileName, QChar last)
{
    const QString extension = QStringLiteral(".zrv");
    if (!leagueFileName.endsWith(extension, Qt::CaseInsensitive))
        return leagueFileName.left(leagueFileName.size() - 1) + last;
    const QString lower = leagueFileName.left(leagueFileName.size() - extension.size()) + QStringLiteral(".zr") + last;
    if (QFileInfo::exists(lower))
        return lower;
    const QFileInfo wanted(lower);
    const QDir folder = wanted.dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (name.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return lower.left(lower.size() - wanted.fileName().size()) + name;
    return lower;
}

} // namespace

QString DayFileNameOf(const QString& leagueFileName)
{
    return SiblingFile(leagueFileName, QLatin1Char('j'));
}

QString DiaryFileNameOf(const QString& leagueFileName)
{
    return SiblingFile(leagueFileName, QLatin1Char('d'));
}

SeasonDay SlotsOf(const DayRecord& record, int teamCount)
{
    DayRecord r = record;
    ClearNeverWrittenSlots(r, teamCount);
    SeasonDay day(teamCount);
    for (int k = 1; k <= teamCount; ++k) {
        day[k - 1].team = TeamOfLeague(r.Teams(k), teamCount);
        day[k - 1].score = ControlText(r.Scores(k));
    }
    return day;
}

std::vector<SeasonDay> SeasonDaysOf(const DaySeason& season)
{
    std::vector<SeasonDay> days;
    days.reserve(size_t(season.DayCount()));
    for (int d = 1; d <= season.DayCount(); ++d)
        days.push_back(SlotsOf(season.Day(d), season.TeamCount()));
    return days;
}

ReadResult<std::vector<SeasonDay>> ReadSeason(const QString& dayFile, int teamCount)
{
    const ReadResult<DaySeason> read = DayFile::ReadSeason(dayFile, teamCount);
    return {SeasonDaysOf(read.value), read.readable};
}

std::vector<SeasonDay> DecodeSeason(const QByteArray& bytes, int teamCount)
{
    return SeasonDaysOf(DaySeason(bytes, teamCount));
}

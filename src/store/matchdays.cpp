#include "store/matchdays.h"

#include "store/recordfile.h"
#include "store/texts.h"

QString DayFileNameOf(const QString& leagueFileName)
{
    return leagueFileName.left(leagueFileName.size() - 1) + QLatin1Char('j');
}

QString DiaryFileNameOf(const QString& leagueFileName)
{
    return leagueFileName.left(leagueFileName.size() - 1) + QLatin1Char('d');
}

void ClearNeverWrittenSlots(DayRecord& record, int teamCount)
{
    for (int k = 1; k <= qMin(teamCount, kMaxTeams); ++k) {
        if (record.Teams(k) == 0 && record.Scores(k).startsWith(QChar(0))) {
            record.Teams(k) = -1;
            record.Scores(k) = QString(QChar(0)) + QLatin1Char(' ');
        }
    }
}

SeasonDay SlotsOf(const DayRecord& record, int teamCount)
{
    DayRecord r = record;
    ClearNeverWrittenSlots(r, teamCount);
    SeasonDay day(teamCount);
    for (int k = 1; k <= teamCount; ++k) {
        const int index = r.Teams(k);
        day[k - 1].team = index >= 0 && index < teamCount ? index : -1;
        day[k - 1].score = ControlText(r.Scores(k));
    }
    return day;
}

std::vector<SeasonDay> ReadSeason(const QString& dayFile, int teamCount)
{
    // One read for the whole season: at most 34 records of 86 bytes.
    const QByteArray bytes = RecordFile::ReadAll(dayFile);
    std::vector<SeasonDay> days;
    const int last = LastDay(teamCount);
    days.reserve(last);
    for (int d = 1; d <= last; ++d)
        days.push_back(SlotsOf(DecodeDay(bytes.mid(qsizetype(d - 1) * kDayRecordSize, kDayRecordSize)), teamCount));
    return days;
}

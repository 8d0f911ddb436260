#include "store/global.h"

#include "store/collation.h"
#include "store/recordfile.h"
#include "store/texts.h"

#include <QFileInfo>

LeagueState& League()
{
    static LeagueState state;
    return state;
}

QString DayFileNameOf(const QString& leagueFileName)
{
    return leagueFileName.left(leagueFileName.size() - 1) + QLatin1Char('j');
}

QString DiaryFileNameOf(const QString& leagueFileName)
{
    return leagueFileName.left(leagueFileName.size() - 1) + QLatin1Char('d');
}

bool ReadLeague()
{
    LeagueState& s = League();
    const QString& path = s.LeagueFileName;
    const QByteArray bytes = RecordFile::Read(path, kLeagueRecordSize, 1, true);
    const LeagueRecord r = DecodeLeague(bytes);
    s.LeagueBuffer = r;
    for (int k = 1; k <= kMaxTeams; ++k)
        s.TeamNames(k) = BoxName(r.Names(k));
    s.WinPoints = r.WinPoints;
    s.DrawPoints = r.DrawPoints;
    s.LossPoints = r.LossPoints;
    s.LeagueTitle = r.Title;
    s.LeagueCategory = r.Category;
    s.LeagueDivision = r.Division;
    s.TeamCount = r.TeamCount;
    s.RelegatedCount = r.RelegatedCount;
    return QFileInfo(path).isReadable();
}

LeagueRecord LeagueRecordOfState()
{
    const LeagueState& s = League();
    LeagueRecord r;
    r.Names = s.TeamNames;
    r.WinPoints = s.WinPoints;
    r.DrawPoints = s.DrawPoints;
    r.LossPoints = s.LossPoints;
    r.Title = s.LeagueTitle;
    r.Category = s.LeagueCategory;
    r.Division = s.LeagueDivision;
    r.TeamCount = s.TeamCount;
    r.RelegatedCount = s.RelegatedCount;
    return r;
}

bool WriteLeague(const LeagueRecord& record)
{
    LeagueState& s = League();
    s.LeagueBuffer = record;
    return RecordFile::Write(s.LeagueFileName, kLeagueRecordSize, 1, EncodeLeague(record));
}

QString BoxName(const QString& storedName)
{
    return ControlText(storedName).left(kTeamNameLength);
}

QStringList ClubListOf(const LeagueRecord& record)
{
    QStringList names;
    for (int k = 1; k <= qBound(0, int(record.TeamCount), kMaxTeams); ++k)
        names << BoxName(record.Names(k)).toUpper();
    return SortedClubList(names);
}

LeagueRecord PeekLeague(const QString& path)
{
    return DecodeLeague(RecordFile::Read(path, kLeagueRecordSize, 1, false));
}

DayRecord ReadDayRecord(int day)
{
    LeagueState& s = League();
    s.DayFileName = DayFileNameOf(s.LeagueFileName);
    return DecodeDay(RecordFile::Read(s.DayFileName, kDayRecordSize, day, true));
}

bool WriteDayRecord(int day, const DayRecord& record)
{
    LeagueState& s = League();
    s.DayFileName = DayFileNameOf(s.LeagueFileName);
    s.DayBuffer = record;
    return RecordFile::Write(s.DayFileName, kDayRecordSize, day, EncodeDay(record));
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

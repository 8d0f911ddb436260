#include "store/global.h"

#include "store/ansi.h"
#include "store/collation.h"
#include "store/recordfile.h"
#include "store/texts.h"

#include <QFileInfo>

LeagueState& League()
{
    static LeagueState state;
    return state;
}

bool ReadLeague()
{
    LeagueState& s = League();
    const QString& path = s.LeagueFileName;
    LeagueRecord r = DecodeLeague(RecordFile::Read(path, kLeagueRecordSize, 1, true));
    for (int k = 1; k <= kMaxTeams; ++k)
        r.Names(k) = BoxName(r.Names(k));
    s.Record = r;
    return QFileInfo(path).isReadable();
}

bool WriteLeague(const LeagueRecord& record)
{
    return RecordFile::Write(League().LeagueFileName, kLeagueRecordSize, 1, EncodeLeague(record));
}

QString BoxName(const QString& storedName)
{
    return ControlText(storedName).left(kTeamNameLength);
}

QStringList ClubListOf(const LeagueRecord& record)
{
    QStringList names;
    for (int k = 1; k <= qBound(0, int(record.TeamCount), kMaxTeams); ++k)
        names << UpperAnsi(BoxName(record.Names(k)));
    return SortedClubList(names);
}

LeagueRecord PeekLeague(const QString& path)
{
    return DecodeLeague(RecordFile::Read(path, kLeagueRecordSize, 1, false));
}

LeagueFileCheck CheckLeagueFile(const QString& path)
{
    switch (RecordFile::KindOf(path)) {
    case RecordFile::Kind::Missing: return LeagueFileCheck::Missing;
    case RecordFile::Kind::NotRegular: return LeagueFileCheck::NotALeague;
    case RecordFile::Kind::Regular: break;
    }
    if (!RecordFile::Readable(path))
        return LeagueFileCheck::Unreadable;
    if (RecordFile::Length(path) < kLeagueRecordSize || !IsValidLeague(PeekLeague(path)))
        return LeagueFileCheck::NotALeague;
    return LeagueFileCheck::Valid;
}

DayRecord ReadDayRecord(int day, bool* readable)
{
    LeagueState& s = League();
    s.DayFileName = DayFileNameOf(s.LeagueFileName);
    if (readable)
        *readable = RecordFile::Readable(s.DayFileName);
    return DecodeDay(RecordFile::Read(s.DayFileName, kDayRecordSize, day, true));
}

bool WriteDayRecord(int day, const DayRecord& record)
{
    LeagueState& s = League();
    s.DayFileName = DayFileNameOf(s.LeagueFileName);
    s.DayBuffer = record;
    return RecordFile::Write(s.DayFileName, kDayRecordSize, day, EncodeDay(record));
}

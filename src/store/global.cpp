/*
 * Keeps the one open league for the whole process and moves its record between memory and disk:
 * the league record goes through RecordFile, match days through DayFile. Day-file names are always
 * derived anew from LeagueFileName.
 */
#include "store/global.h"

#include "store/ansi.h"
#include "store/collation.h"
#include "store/recordfile.h"
#include "store/texts.h"

#include <QFile>
#include <QFileInfo>

LeagueState& League()
{
    // A function-local static, built on the first call, so every caller shares one state.
    static LeagueState state;
    return state;
}

bool ReadLeague()
{
    LeagueState& s = League();
    const QString& path = s.LeagueFileName;
    // Names are boxed on the way in, so the state never holds the wider stored field. Readability
    // is asked apart because the read itself never fails.
    s.Record = BoxedNames(DecodeLeague(RecordFile::Read(path, kLeagueRecordSize, 1, true)));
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
    // TeamCount is clamped, so a negative count gives an empty list and an oversized one stops at
    // kMaxTeams slots.
    for (int k = 1; k <= qBound(0, int(record.TeamCount), kMaxTeams); ++k)
        names << UpperAnsi(BoxName(record.Names(k)));
    return SortedClubList(names);
}

LeagueFileCheck ReadLeagueFile(const QString& path, LeagueRecord& record)
{
    switch (RecordFile::KindOf(path)) {
    case RecordFile::Kind::Missing: return LeagueFileCheck::Missing;
    case RecordFile::Kind::NotRegular: return LeagueFileCheck::NotALeague;
    case RecordFile::Kind::Regular: break;
    }
    // One open, one read: the check and the record come from the same bytes.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return LeagueFileCheck::Unreadable;
    const QByteArray bytes = file.read(kLeagueRecordSize);
    // A short read is rejected before decoding, so no zero-padded record can pass IsValidLeague.
    if (bytes.size() < kLeagueRecordSize)
        return LeagueFileCheck::NotALeague;
    record = DecodeLeague(bytes);
    return IsValidLeague(record) ? LeagueFileCheck::Valid : LeagueFileCheck::NotALeague;
}

LeagueFileCheck CheckLeagueFile(const QString& path)
{
    LeagueRecord record;
    return ReadLeagueFile(path, record);
}

LeagueRecord BoxedNames(LeagueRecord record)
{
    for (int k = 1; k <= kMaxTeams; ++k)
        record.Names(k) = BoxName(record.Names(k));
    return record;
}

ReadResult<DayRecord> ReadDayRecord(int day)
{
    LeagueState& s = League();
    // Recomputed on each call, so the day file follows any change of LeagueFileName.
    s.DayFileName = DayFileNameOf(s.LeagueFileName);
    return DayFile::ReadDay(s.DayFileName, day);
}

bool WriteDayRecord(int day, const DayRecord& record)
{
    LeagueState& s = League();
    s.DayFileName = DayFileNameOf(s.LeagueFileName);
    return DayFile::WriteDay(s.DayFileName, day, record);
}

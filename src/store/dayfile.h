#pragma once
#include "store/readresult.h"
#include "store/records.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <map>
#include <vector>

// The match-day file NAME.zrj: one 86-byte record per match day, record n
// holding day n, no header. This header is the one place that knows where
// each field of a record lies, how large a record is, how many days a league
// has and which slots were never written; the sheet, the tally, the team
// results and the season all read the file through it.

constexpr int kDayRecordSize = 86;

// One match day as stored. Teams are indexes into the sorted club list, -1
// for none; a score is two characters.
struct DayRecord {
    QString Date;
    Slots18<qint16> Teams;
    Slots18<QString> Scores;
    qint32 Reserved = 0;
    bool operator==(const DayRecord&) const = default;
};

// Number of match days of a league of `teamCount` teams: 2N - 2.
inline int LastDay(int teamCount)
{
    return 2 * teamCount - 2;
}

// Encoding pads texts with blanks or cuts them to their field; decoding
// reads missing bytes (a short buffer) as zeros.
QByteArray EncodeDay(const DayRecord& record);
DayRecord DecodeDay(const QByteArray& bytes);

// A slot never written reads as zeros: index 0 and a first score character
// of code 0. A written slot cannot look like that: its score is always two
// printable characters (at least two blanks).
constexpr bool IsNeverWrittenSlot(int storedTeam, unsigned firstScoreCode)
{
    return storedTeam == 0 && firstScoreCode == 0;
}

// The team a league of `teamCount` teams reads at a stored index: the index
// itself, or -1 when it names none of its teams (a file left by another
// league of the same name).
constexpr int TeamOfLeague(int storedTeam, int teamCount)
{
    return storedTeam >= 0 && storedTeam < teamCount ? storedTeam : -1;
}

// Slots 1..teamCount never written become slots with no team (-1) and no
// score (the character of code 0, then a blank).
void ClearNeverWrittenSlots(DayRecord& record, int teamCount);

// One record read in place, for the readers that want no text per slot (the
// tally runs on every standings command).
class DayRecordBytes {
public:
    explicit DayRecordBytes(const char* record) : bytes_(reinterpret_cast<const unsigned char*>(record)) {}

    // The team index of slot 1..18 as stored.
    qint16 StoredTeam(int slot) const { return qFromLittleEndian<qint16>(bytes_ + kTeams + 2 * (slot - 1)); }
    // Character i (0 or 1) of the score of slot 1..18, as its stored byte.
    unsigned char ScoreByte(int slot, int i) const { return bytes_[kScores + 2 * (slot - 1) + i]; }
    bool NeverWritten(int slot) const { return IsNeverWrittenSlot(StoredTeam(slot), ScoreByte(slot, 0)); }
    // The team a league of `teamCount` teams reads in the slot: -1 for a slot
    // never written and for an index that names none of its teams.
    int Team(int slot, int teamCount) const
    {
        return NeverWritten(slot) ? -1 : TeamOfLeague(StoredTeam(slot), teamCount);
    }

private:
    friend QByteArray EncodeDay(const DayRecord& record);
    friend DayRecord DecodeDay(const QByteArray& bytes);

    // Where the fields lie in a record: the date (10 characters), then the
    // team of each slot (signed 16-bit, little-endian), then the score of
    // each slot (2 characters), then the reserved field (signed 32-bit).
    static constexpr int kDate = 0;
    static constexpr int kTeams = 10;
    static constexpr int kScores = 46;
    static constexpr int kReserved = 82;
    static_assert(kTeams == kDate + kDateFieldWidth && kScores == kTeams + 2 * kMaxTeams &&
                  kReserved == kScores + kScoreFieldWidth * kMaxTeams && kDayRecordSize == kReserved + 4);

    const unsigned char* bytes_;
};

// The match days 1..2N - 2 of a league of N teams (N at most 18), from the
// bytes read of its file: only the first 2N - 2 records count, and bytes
// missing at the end read as zeros, as days never written.
class DaySeason {
public:
    DaySeason() = default;
    DaySeason(const QByteArray& fileBytes, int teamCount);

    int TeamCount() const { return teamCount_; }
    int DayCount() const { return qMax(0, LastDay(teamCount_)); }

    // Day d (1..DayCount()) in place.
    DayRecordBytes Raw(int day) const
    {
        return DayRecordBytes(bytes_.constData() + qsizetype(day - 1) * kDayRecordSize);
    }
    // Day d decoded, as the sheet would show it: slots 1..N never written, or
    // naming no team of the league, have no team (-1); their scores and the
    // slots beyond N are as stored.
    DayRecord Day(int day) const;
    std::vector<DayRecord> Days() const;
    // Day d decoded exactly as stored: what encodes back to the same bytes.
    DayRecord Stored(int day) const;

private:
    QByteArray bytes_; // DayCount() whole records
    int teamCount_ = 0;
};

// The file itself. Every call opens the file, moves what it needs and closes
// it again (RecordFile).
namespace DayFile {

// Days 1..min(lastDay, 2N - 2) of the file, in one read of no more than
// those records; the days after them read as never written. A missing file
// is a season with nothing played; nothing is created.
ReadResult<DaySeason> ReadSeason(const QString& path, int teamCount, int lastDay = kMaxDays);

// Record `day`. A missing file is created empty, as opening it for random
// access does; a day beyond its end reads as never written (zeros).
ReadResult<DayRecord> ReadDay(const QString& path, int day);

// Saves record `day` (the empty-file rule first); false when the save
// failed, the old file then as it was.
bool WriteDay(const QString& path, int day, const DayRecord& record);

// Applies the empty-file rule (a missing or empty file becomes one blank
// byte), as a new league and a save of day 0 do; false when that failed.
bool Prepare(const QString& path);

// Saves several days in one whole-file save: each record of `days` (day
// number -> record) replaces its day, the other days stay byte for byte, a
// gap before a day written beyond the end reads as never written, and the
// empty-file rule applies first. False when the file could not be read
// whole or saved; the old file is then as it was.
bool WriteDays(const QString& path, const std::map<int, DayRecord>& days);

} // namespace DayFile

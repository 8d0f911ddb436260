#pragma once
#include "store/dayfile.h"
#include "store/matchdays.h"
#include "store/readresult.h"
#include "store/records.h"

#include <QString>
#include <QStringList>

// The open league: process-wide, alive for the whole run. Every number starts
// at 0 and every text empty.
struct LeagueState {
    QString LeagueFileName; // bare name such as ETE.zrv
    // The league itself, as one record: what its file holds once written.
    // Team names are kept as their name boxes hold them (the stored field
    // cut to 15 characters); slot 1 is the user's own club.
    LeagueRecord Record;
    qint16 CurrentDay = 0; // the day the sheet shows; not in the file
    // Set by LeagueSession only: whether a league is open, and the entries of
    // its club lists (entry j names team index j).
    bool IsOpen = false;
    QStringList Clubs;

    // The match-day file's name, as the last read or write named it.
    QString DayFileName;

    QString DiaryFileName;
};

LeagueState& League();

// Longest team name a name box takes.
constexpr int kTeamNameLength = 15;

// Reads record 1 of LeagueFileName into LeagueState. A missing or short file
// reads as zeros. Returns false when the file could not be read.
bool ReadLeague();

// Writes `record` as record 1 of LeagueFileName, applying the empty-file rule.
// Returns false when the write failed.
bool WriteLeague(const LeagueRecord& record);

// A team name as its name box holds it: the stored field cut to 15
// characters, trailing blanks up to that length kept.
QString BoxName(const QString& storedName);

// The entries of the club lists of a league: the upper-case names of slots
// 1..TeamCount in club order; entry j names team index j.
QStringList ClubListOf(const LeagueRecord& record);

// What a league file is, checked before it is opened: a regular file of at
// least 445 bytes whose record the program can open (IsValidLeague).
// Anything else (a folder, a FIFO, a device, a short or damaged file) is no
// league and is never read beyond its first record.
enum class LeagueFileCheck { Valid, Missing, Unreadable, NotALeague };
LeagueFileCheck CheckLeagueFile(const QString& path);
// The same check, giving the record read when the file is Valid.
LeagueFileCheck ReadLeagueFile(const QString& path, LeagueRecord& record);

// The record with its team names as their name boxes hold them (BoxName):
// what LeagueState keeps.
LeagueRecord BoxedNames(LeagueRecord record);

// The match-day file of the open league (DayFile). A read of a missing file
// creates it empty; a write applies the empty-file rule and reports failure.
// When the file is there but cannot be read (a folder, a FIFO, a device, no
// permission), the day reads as zeros and is not readable.
ReadResult<DayRecord> ReadDayRecord(int day);
bool WriteDayRecord(int day, const DayRecord& record);

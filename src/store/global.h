#pragma once
#include "store/records.h"

#include <QString>
#include <QStringList>

// The open league: process-wide, alive for the whole run. Every number starts
// at 0 and every text empty.
struct LeagueState {
    QString LeagueFileName;            // bare name such as ETE.zrv
    Slots18<QString> TeamNames;        // slot 1 is the user's own club
    qint16 TeamCount = 0;
    qint16 WinPoints = 0;
    qint16 DrawPoints = 0;
    qint16 LossPoints = 0;
    qint16 RelegatedCount = 0;
    QString LeagueTitle;
    QString LeagueCategory;
    QString LeagueDivision;
    qint16 CurrentDay = 0;
    LeagueRecord LeagueBuffer;         // last league record read or written

    // State of the match-day file.
    QString DayFileName;
    DayRecord DayBuffer;               // last day record read or written
    QString DayDate;                   // date box right after the last read
    Slots18<QString> DayTeamNames;     // club chosen per slot by the last read
    Slots18<QString> DayScores;        // score box per slot after the last read
    qint32 KeptReserved = 0;           // reserved field of the last day read

    QString DiaryFileName;
};

LeagueState& League();

// Number of match days of a league of `teamCount` teams: 2N - 2.
inline int LastDay(int teamCount)
{
    return 2 * teamCount - 2;
}

// The league's other files: its name without the last character, then "j"
// (match days) or "d" (diary). ETE.zrv gives ETE.zrj and ETE.zrd.
QString DayFileNameOf(const QString& leagueFileName);
QString DiaryFileNameOf(const QString& leagueFileName);

// Longest team name a name box takes.
constexpr int kTeamNameLength = 15;

// Reads record 1 of LeagueFileName into the buffer and LeagueState. A missing
// or short file reads as zeros. Returns false when the file could not be read.
bool ReadLeague();

// The league record of the values of LeagueState, names 1..18 included.
LeagueRecord LeagueRecordOfState();

// Writes `record` as record 1 of LeagueFileName, applying the empty-file rule,
// and keeps it as the league buffer. Returns false when the write failed.
bool WriteLeague(const LeagueRecord& record);

// A team name as its name box holds it: the stored field cut to 15
// characters, trailing blanks up to that length kept.
QString BoxName(const QString& storedName);

// The entries of the club lists of a league: the upper-case names of slots
// 1..TeamCount in club order; entry j names team index j.
QStringList ClubListOf(const LeagueRecord& record);

// Reads a league file without creating anything, for the check made before
// a league is opened.
LeagueRecord PeekLeague(const QString& path);

// The match-day file of the open league. A read of a missing file creates it
// empty; a write applies the empty-file rule and reports failure.
DayRecord ReadDayRecord(int day);
bool WriteDayRecord(int day, const DayRecord& record);

// A slot never written (index 0 and a first score byte of code 0) becomes a
// slot with no team and no score, for slots 1..teamCount.
void ClearNeverWrittenSlots(DayRecord& record, int teamCount);

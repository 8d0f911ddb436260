#pragma once
#include "store/records.h"

#include <QString>

#include <vector>

// The match-day file NAME.zrj: one 86-byte record per match day, record n
// holding day n. These functions know the file and its record rules; the
// sheet moves days between the file and its controls with them, and every
// report reads the season through ReadSeason.

// Number of match days of a league of `teamCount` teams: 2N - 2.
inline int LastDay(int teamCount)
{
    return 2 * teamCount - 2;
}

// The league's other files: its name without the last character, then "j"
// (match days) or "d" (diary). ETE.zrv gives ETE.zrj and ETE.zrd. For a
// name ending in ".zrv" in any case, an existing file of the other extension
// in any case is found (ETE.ZRV gives ETE.ZRJ when that file exists) and a
// missing one takes the lower-case extension (ETE.ZRV gives ETE.zrj).
QString DayFileNameOf(const QString& leagueFileName);
QString DiaryFileNameOf(const QString& leagueFileName);

// A slot never written (index 0 and a first score byte of code 0) becomes a
// slot with no team and no score, for slots 1..teamCount.
void ClearNeverWrittenSlots(DayRecord& record, int teamCount);

// One pairing slot of a day as the sheet shows it: a team index (-1 for
// none) and the score text of its box.
struct DaySlot {
    int team = -1;
    QString score;
};
using SeasonDay = std::vector<DaySlot>; // slots 1..N at 0..N-1

// A day as the sheet would show it: a slot never written, or naming no team
// of this league, has no team.
SeasonDay SlotsOf(const DayRecord& record, int teamCount);

// The days 1..2N - 2 of a match-day file as the sheet would show them. A
// missing file gives empty days; nothing is created.
std::vector<SeasonDay> ReadSeason(const QString& dayFile, int teamCount);
// The same from the bytes of the file (only the first 2N - 2 records count;
// missing bytes read as zeros).
std::vector<SeasonDay> DecodeSeason(const QByteArray& bytes, int teamCount);

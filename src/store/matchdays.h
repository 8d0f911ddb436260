#pragma once
#include "store/dayfile.h"
#include "store/readresult.h"

#include <QString>

#include <vector>

// The names of a league's other files, and its match days as the sheet
// shows them (team indexes and score texts). The match-day file's records
// and their rules live in store/dayfile.h.

// The league's other files: its name without the last character, then "j"
// (match days) or "d" (diary). ETE.zrv gives ETE.zrj and ETE.zrd. For a
// name ending in ".zrv" in any case, an existing file of the other extension
// in any case is found (ETE.ZRV gives ETE.ZRJ when that file exists) and a
// missing one takes the lower-case extension (ETE.ZRV gives ETE.zrj).
QString DayFileNameOf(const QString& leagueFileName);
QString DiaryFileNameOf(const QString& leagueFileName);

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

// The days of a season as the sheet would show them.
std::vector<SeasonDay> SeasonDaysOf(const DaySeason& season);

// The days 1..2N - 2 of a match-day file as the sheet would show them. A
// missing file gives empty days; nothing is created.
ReadResult<std::vector<SeasonDay>> ReadSeason(const QString& dayFile, int teamCount);
// The same from the bytes of the file (only the first 2N - 2 records count;
// missing bytes read as zeros).
std::vector<SeasonDay> DecodeSeason(const QByteArray& bytes, int teamCount);

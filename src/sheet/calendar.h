#pragma once
#include "store/dayfile.h"

#include <QList>
#include <QStringList>

#include <map>
#include <optional>
#include <utility>
#include <vector>

// The season's calendar drawn by the circle (Berger) method: every team
// meets every other once in days 1..N-1 and once more, home and away
// reversed, in days N..2N-2; no team plays three home or three away matches
// in a row.

// One match: the home team, then the visiting team (team indexes).
using Pairing = std::pair<int, int>;

// The pairings of days 1..2N-2 (day d at index d - 1) for `teamCount` teams
// (an even number from 2 up). Without a seed the teams take the places of
// the method in club order; a seed shuffles the places, the same seed always
// the same way.
std::vector<std::vector<Pairing>> RoundRobin(int teamCount, std::optional<quint32> seed);

// Completing a season around the days already typed. `days` holds the
// 2N - 2 days of a season of `teamCount` teams (an even number from 2 up):
// the pairings of a day kept as typed, nothing for a day to fill. Each kept
// day must pair every team once and no home/away pairing may be played twice
// in the kept days. The days to fill get exactly the pairings not yet
// played, so that over the season every team receives every other once and
// visits it once, one match per team per day.
//
// No team should play a third time in a row at the same end (home or away)
// where a filled day is among the three. When the counts the kept days leave
// a team make that impossible, the team gets the fewest such runs its counts
// force. When no completion is found that way, the search allows each team
// one run more, then two, and at last drops the rule (and says so).
//
// The search fills the days in order, each day as a matching of the teams
// (the team with the fewest opponents left first, the pairing with the
// fewest days left to play it first). It cuts every branch where a team could
// no longer keep to its runs, where a pairing left fits no day to fill or a
// team has more pairings due than days, or where some teams could only meet
// each other and are an odd number; it starts again in another order after a
// bounded number of steps. It ends after `stepBound` steps in all, whatever
// the season (under half a second); the same seed always gives the same
// calendar. A search that ran to its end without a season proves there is
// none.
using DayToComplete = std::optional<std::vector<Pairing>>;

enum class CompletionOutcome {
    Found,      // `days` holds the season
    Impossible, // no completion exists (proved)
    GaveUp,     // the bound was reached before one was found or ruled out
};

// Three or more days in a row at the same end for one team, a filled day
// among them.
struct SameEndRun {
    int team = 0;
    int firstDay = 0; // day numbers, 1-based
    int lastDay = 0;
    bool home = false;
    bool operator==(const SameEndRun&) const = default;
};

struct SeasonCompletion {
    CompletionOutcome outcome = CompletionOutcome::GaveUp;
    std::vector<std::vector<Pairing>> days; // the whole season when Found
    // When Found: the runs of three left, and whether the kept days force
    // every one of them (false: the search dropped the rule).
    std::vector<SameEndRun> runs;
    bool runsForced = true;
    // When Impossible for the simplest reason: an odd number of teams that
    // have nothing left to play but among themselves.
    std::vector<int> oddGroup;
    long long steps = 0; // the search's steps, at most the bound
};

constexpr long long kCompletionStepBound = 1'000'000;

SeasonCompletion CompleteSeason(int teamCount, const std::vector<DayToComplete>& days, quint32 seed,
                                long long stepBound = kCompletionStepBound);

// What filling a season's calendar gives: the records of the days filled
// (day number -> record), and which days were filled and which were left
// alone because they already held a team or a score. When the kept days
// leave no way to fill the others, `records` is empty and `refusal` holds
// the message's lines: what failed, one line per reason naming the days
// concerned, and that nothing was written.
struct CalendarFill {
    std::map<int, DayRecord> records;
    QList<int> filled;
    QList<int> kept;
    QStringList refusal;
    // Lines to show beside the days filled: the runs of three matches at the
    // same end the season keeps, and why.
    QStringList notes;
};

// Fills the pairings of every day of `season` that holds no team and no
// score. With no day kept, the days get the circle calendar (RoundRobin);
// otherwise the pairings not yet played (CompleteSeason, the seed choosing
// among the completions). The date, the reserved field and the slots beyond
// the team count of a filled day stay as they were (a day never written gets
// an empty date and empty scores, as the sheet would save it). `clubs` names
// the teams in the refusal and the notes.
CalendarFill FillCalendar(const DaySeason& season, std::optional<quint32> seed, const QStringList& clubs = {});

// "1, 2, 5" for a list of days.
QString DayList(const QList<int>& days);

#pragma once
// Random walks through the program's windows, checked after every step
// against a model the walk keeps itself: the bytes of every league file, the
// windows on screen, and what the sheet, the diary window and the match list
// show. The model knows which command writes what and where; it never asks
// the windows.
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace walk {

// What a user does, one command at a time. Each step acts on one window,
// which the user first brings to the front (a click on it) when it is not
// there yet.
enum class Cmd {
    // The match-day sheet.
    SheetNext,        // F12; a = 1: the next-day button instead
    SheetPrevious,    // F11; a = 1: the previous-day button instead
    SheetScore,       // a = slot, text = what is typed
    SheetTeam,        // a = slot, b = team index
    SheetDate,        // text = what is typed; empty text: double click (today)
    SheetErase,       // a = 0 the day, 1 the scores, 2 the teams; b = 1 OK, 0 Cancel
    SheetSwap,        // b = 1 OK, 0 Cancel
    SheetReturnLeg,   // a = day typed (0: the question cancelled)
    SheetLock,        // a = 1 "Oui", 0 "Non"
    SheetStandings,   // F9
    SheetTeamResults, // F8
    SheetEvolution,
    SheetStatistics,
    SheetDiary,  // "Détails du matche de ..."
    SheetLeague, // F6, then the league a (double click in the selection)
    // The report windows of the sheet.
    StandingsRetour,
    TeamChoice, // a = team index (-1: none chosen), b = button 0..3
    ResultsRetour,
    EvolutionArrow, // a = 0 previous, 1 next, 2 first day, 3 last day
    EvolutionRetour,
    StatisticsRetour,
    // The diary window.
    MatchNext,          // F12
    MatchPrevious,      // F11
    MatchTeam,          // a = 0 home, 1 away; text
    MatchScore,         // a = side; text
    MatchDate,          // text
    MatchKind,          // a = entry of "Matche"
    MatchGoals,         // a = roster slot; text
    MatchTick,          // a = 0 played, 1 yellow, 2 red, 3 injured; b = roster slot
    MatchErase,         // a = 0 "Le matche ", 1 "Les buts", 2 "Joueurs,Cartons,Blessés"
    MatchList,          // a = 0 the button "&Liste", 1 F9
    MatchPlayers,       // a = list 0..4 (played, scorers, injured, yellow, red); b = 1 the menu item
    MatchBalance,       // a = 0 general, 1 league, 2 cup, 3 friendly; b = 1 the menu item
    MatchPlayerBalance, // a = roster slot, double click on the name
    MatchRetour,
    MatchRoster, // "Li&ste joueurs"
    RosterName,  // a = slot, text typed into its box
    RosterSuite, // "&Suite"
    // The diary's reports.
    ListOpen, // a = line, double click
    ListRetour,
    PlayersName, // a = the a-th name shown, click
    PlayersRetour,
    BalanceRetour,
    // Another of the program's windows brought to the front: a = which.
    Activate,
    // Later additions, kept after the others so that the replay cases keep
    // their meaning.
    SheetQuit,     // "&Quitter"; a = 1 "Oui" (the walk ends there), 0 "Non"
    SheetCalendar, // "&Outils" calendar; b = 1 "Oui", 0 "Non"
    MatchChoice,   // a = 0 result, 1 atmosphere, 2 pitch, 3 weather; b = entry
    MatchComment,  // text
    MatchOwnGoals, // text
    // In a child process only: the system refuses (a = 1) or allows again
    // (a = 0) every file to grow beyond a few bytes.
    SaveLimit,
};

struct Step {
    Step(Cmd c, int first = 0, int second = 0, QString typed = {}) : cmd(c), a(first), b(second), text(std::move(typed))
    {}
    Cmd cmd;
    int a = 0;
    int b = 0;
    QString text;
    bool operator==(const Step&) const = default;
};

// A step as a person replays it by hand.
QString Describe(const Step& step);
// The step as C++ for the replay table.
QString AsCode(const Step& step);

struct Outcome {
    bool failed = false;
    int failedAt = -1; // index of the step after which a check failed
    QString failure;   // what differed
    // The steps played (generated walks), the ones skipped excluded.
    std::vector<Step> played;
    // The calendars of "&Outils" written, and refused around the days kept.
    int calendarsFilled = 0;
    int calendarsRefused = 0;
};

// Plays `steps` from a fresh program on a fresh folder of three leagues;
// a step the state does not allow is passed over. Stops at the first
// difference from the model.
Outcome Replay(const std::vector<Step>& steps, bool refusedSaves = false);

// Generates and plays a walk of `count` steps from `seed`. With
// `refusedSaves` the walk also sets and lifts a limit on the size of the
// files the process writes (SaveLimit): for a child process only.
Outcome RandomWalk(std::uint64_t seed, int count, bool refusedSaves = false);

// Shrinks a failing walk: drops steps while it still fails the same check.
std::vector<Step> Shrink(const std::vector<Step>& steps, const QString& failure, bool refusedSaves = false);

// The kind of a failure (which check on which file or window), to shrink
// towards the same fault.
QString FailureKind(const QString& failure);

} // namespace walk

// Random walks through the windows, checked step by step against the
// walk's own model of the files and of what the windows show; the failing
// walks found so far, shrunk, as a table of replays.
#include "walk/walk.h"

#include "support/childtest.h"

#include <QElapsedTimer>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using walk::Cmd;
using walk::Step;

namespace {

int EnvInt(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

QString Steps(const std::vector<Step>& steps)
{
    QStringList lines;
    for (size_t i = 0; i < steps.size(); ++i)
        lines << QStringLiteral("  %1. %2").arg(i + 1).arg(walk::Describe(steps[i]));
    QStringList code;
    for (const Step& s : steps)
        code << walk::AsCode(s);
    return lines.join(QLatin1Char('\n')) + QStringLiteral("\n  as a replay case: {") + code.join(QStringLiteral(", ")) +
           QStringLiteral("}\n");
}

// Plays walks from `first` on while `more` says so; a failing walk is
// shrunk (at most `shrinkAtMost` of them) and told as steps to replay.
QStringList Walks(std::uint64_t first, int steps, int shrinkAtMost, const std::function<bool(int)>& more,
                  bool refusedSaves = false)
{
    QStringList failures;
    int shrunk = 0;
    int filled = 0;
    int refused = 0;
    int i = 0;
    for (; more(i); ++i) {
        const std::uint64_t seed = first + std::uint64_t(i);
        const walk::Outcome o = walk::RandomWalk(seed, steps, refusedSaves);
        filled += o.calendarsFilled;
        refused += o.calendarsRefused;
        if (!o.failed)
            continue;
        QString report = QStringLiteral("seed %1: after step %2 of %3: %4\n")
                             .arg(seed)
                             .arg(o.failedAt + 1)
                             .arg(steps)
                             .arg(o.failure);
        if (shrunk++ < shrinkAtMost) {
            const std::vector<Step> small = walk::Shrink(o.played, o.failure, refusedSaves);
            const walk::Outcome again = walk::Replay(small, refusedSaves);
            report += QStringLiteral("shrunk to %1 steps (%2):\n").arg(small.size()).arg(again.failure) + Steps(small);
        }
        failures << report;
        std::fprintf(stderr, "%s\n", qUtf8Printable(report));
    }
    std::fprintf(stderr, "%d walks of up to %d steps from seed %llu; calendars written %d, refused %d\n", i, steps,
                 (unsigned long long)first, filled, refused);
    return failures;
}

} // namespace

// The walks of every run: fixed seeds, so that a failure is the same on
// every machine. ZORVANE_WALK_SEED, ZORVANE_WALK_COUNT and ZORVANE_WALK_STEPS
// change the figures.
TEST(Walk, FixedSeeds)
{
    const int count = EnvInt("ZORVANE_WALK_COUNT", 120);
    const int steps = EnvInt("ZORVANE_WALK_STEPS", 50);
    const std::uint64_t first = std::uint64_t(EnvInt("ZORVANE_WALK_SEED", 1));
    const QStringList failures = Walks(first, steps, 2, [&](int i) { return i < count; });
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " of " << count << " walks failed:\n"
                                    << qUtf8Printable(failures.join(QLatin1Char('\n')));
}

// Walks in which the system refuses every save for a while (a limit on the
// size of the files written, then lifted): each refused save must be told,
// naming its file, and leave the file's bytes and the typed screen as they
// were. The limit is the process's own, so these walks run in a child.
TEST(Walk, DISABLED_RefusedSavesInAChild)
{
    const int count = EnvInt("ZORVANE_WALK_REFUSED_COUNT", 30);
    const int steps = EnvInt("ZORVANE_WALK_STEPS", 50);
    const std::uint64_t first = std::uint64_t(EnvInt("ZORVANE_WALK_SEED", 1));
    const QStringList failures = Walks(
        first, steps, 2, [&](int i) { return i < count; }, true);
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " of " << count << " walks failed:\n"
                                    << qUtf8Printable(failures.join(QLatin1Char('\n')));
}

TEST(Walk, RefusedSaves)
{
    EXPECT_TRUE(ChildTestPasses("Walk.DISABLED_RefusedSavesInAChild"));
}

// Sequences around refused saves, replayed in a child for the same reason.
TEST(Walk, DISABLED_RefusedSaveReplaysInAChild)
{
    const std::vector<std::pair<const char*, std::vector<Step>>> cases = {
        // The day typed stays on screen through every command that would
        // leave it (F12, F6, "&Quitter" "Oui"), each refusal told; once the
        // system takes saves again, F12 saves it.
        {"DayTypedKeptThroughRefusals",
         {{Cmd::SaveLimit, 1},
          {Cmd::SheetScore, 1, 0, QStringLiteral("3")},
          {Cmd::SheetNext},
          {Cmd::SheetLeague, 1},
          {Cmd::SheetQuit, 1},
          {Cmd::SheetStandings},
          {Cmd::SaveLimit, 0},
          {Cmd::SheetNext}}},
        // The match typed stays on the diary window: the next match, a click
        // on the sheet, the list and "&Retour" are refused, each told.
        {"MatchTypedKeptThroughRefusals",
         {{Cmd::SheetDiary},
          {Cmd::SaveLimit, 1},
          {Cmd::MatchTeam, 0, 0, QStringLiteral("Lyon")},
          {Cmd::MatchNext},
          {Cmd::Activate, 0, 0, QStringLiteral("feuille3")},
          {Cmd::MatchList, 0},
          {Cmd::MatchRetour},
          {Cmd::SaveLimit, 0},
          {Cmd::MatchNext}}},
        // A calendar answered "Oui" that the system refuses to write.
        {"CalendarRefusedByTheSystem", {{Cmd::SheetLeague, 1}, {Cmd::SaveLimit, 1}, {Cmd::SheetCalendar, 0, 1}}},
    };
    for (const auto& [name, steps] : cases) {
        const walk::Outcome o = walk::Replay(steps, true);
        EXPECT_FALSE(o.failed) << name << ": " << qUtf8Printable(o.failure) << "\n" << qUtf8Printable(Steps(steps));
    }
}

TEST(Walk, RefusedSaveReplays)
{
    EXPECT_TRUE(ChildTestPasses("Walk.DISABLED_RefusedSaveReplaysInAChild"));
}

// Walks for as long as ZORVANE_WALK_MINUTES says (scripts/walk.sh), from
// seed ZORVANE_WALK_SEED on; every failing walk is shrunk.
TEST(Walk, LongRun)
{
    const int minutes = EnvInt("ZORVANE_WALK_MINUTES", 0);
    if (minutes <= 0)
        GTEST_SKIP() << "long walks only through scripts/walk.sh";
    const int steps = EnvInt("ZORVANE_WALK_STEPS", 60);
    const std::uint64_t first = std::uint64_t(EnvInt("ZORVANE_WALK_SEED", 1000));
    QElapsedTimer clock;
    clock.start();
    const QStringList failures =
        Walks(first, steps, 1000, [&](int) { return clock.elapsed() < qint64(minutes) * 60000; });
    EXPECT_TRUE(failures.isEmpty()) << qUtf8Printable(failures.join(QLatin1Char('\n')));
}

namespace {

// A shrunk walk kept from a failure. A known fault is one still to mend:
// its case is expected to fail here and fails the run once it passes, so
// that the mark goes with the mend.
struct ReplayCase {
    const char* name;
    std::vector<Step> steps;
    const char* knownFault = nullptr;
    // For the calendar's cases: how many calendars the walk must see written
    // and refused (-1: any).
    int calendarsFilled = -1;
    int calendarsRefused = -1;
};

void PrintTo(const ReplayCase& c, std::ostream* os)
{
    *os << c.name;
}

class WalkReplay : public ::testing::TestWithParam<ReplayCase> {};

} // namespace

TEST_P(WalkReplay, PlaysAsTheModelSays)
{
    const ReplayCase& c = GetParam();
    const walk::Outcome o = walk::Replay(c.steps);
    if (c.knownFault) {
        if (o.failed)
            GTEST_SKIP() << "known fault, still to mend: " << c.knownFault << "\n  " << qUtf8Printable(o.failure);
        FAIL() << "the known fault \"" << c.knownFault << "\" no longer shows: remove its mark";
    }
    EXPECT_FALSE(o.failed) << qUtf8Printable(o.failure) << "\n" << qUtf8Printable(Steps(c.steps));
    if (c.calendarsFilled >= 0) {
        EXPECT_EQ(o.calendarsFilled, c.calendarsFilled);
    }
    if (c.calendarsRefused >= 0) {
        EXPECT_EQ(o.calendarsRefused, c.calendarsRefused);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shrunk, WalkReplay,
    ::testing::ValuesIn(std::vector<ReplayCase>{
        // Two leagues one after the other, a standings window left open.
        {"StandingsLeftOpenAcrossALeagueChange",
         {{Cmd::SheetScore, 1, 0, QStringLiteral("3")},
          {Cmd::SheetStandings},
          {Cmd::SheetLeague, 2},
          {Cmd::SheetNext},
          {Cmd::Activate, 0, 0, QStringLiteral("Feuille4")},
          {Cmd::StandingsRetour},
          {Cmd::SheetNext}}},
        // The evolution window left open while another league opens keeps the
        // season it was drawn for.
        {"EvolutionLeftOpenAcrossALeagueChange",
         {{Cmd::SheetEvolution}, {Cmd::SheetLeague, 2}, {Cmd::EvolutionArrow, 3}, {Cmd::EvolutionRetour}}},
        // A match chosen in the match list while the diary window stayed on
        // screen: the window must show the chosen match at once. It went on
        // showing match 1 under number 3, and the next click elsewhere saved
        // match 1 as record 3 (found by seed 37 in 24 steps).
        {"MatchChosenInTheListWhileTheDiaryStaysOnScreen",
         {{Cmd::SheetDiary},
          {Cmd::MatchList, 1},
          {Cmd::SheetDiary},
          {Cmd::ListOpen, 2},
          {Cmd::Activate, 0, 0, QStringLiteral("feuille3")}}},
        // A player's matches listed while the diary window stayed on screen:
        // the window must go. The walk's end was put into the window, whose
        // next save appended a copy of the last match (found by seed 87 in 32
        // steps).
        {"PlayersMatchesListedWhileTheDiaryStaysOnScreen",
         {{Cmd::SheetDiary},
          {Cmd::MatchPlayers, 3, 1},
          {Cmd::SheetDiary},
          {Cmd::PlayersName, 3, 0, QStringLiteral("carton")},
          {Cmd::ListRetour},
          {Cmd::Activate, 0, 0, QStringLiteral("feuille3")}}},
        // The roster window left open across a league change: "&Suite" wrote
        // the names into the next league's diary (found by seed 150); the
        // window now goes with the league.
        {"RosterLeftOpenAcrossALeagueChange",
         {{Cmd::SheetDiary},
          {Cmd::MatchRoster},
          {Cmd::SheetLeague, 2},
          {Cmd::RosterName, 3, 0, QStringLiteral("Lou")},
          {Cmd::RosterSuite}}},
        // The names typed into that roster window reached the next league's
        // diary window, and its first save (found by seed 128).
        {"RosterNamesOfTheLeagueLeftShownInTheNext",
         {{Cmd::SheetDiary},
          {Cmd::MatchRoster},
          {Cmd::RosterName, 1, 0, QStringLiteral("Jean")},
          {Cmd::SheetLeague, 1},
          {Cmd::MatchRetour}}},
        // The calendar of "&Outils" fills the days still empty around the
        // days typed, and the sheet shows its day as the file then holds it.
        {"CalendarAroundTwoDaysTyped",
         {{Cmd::SheetLeague, 1}, {Cmd::SheetNext}, {Cmd::SheetCalendar, 0, 1}},
         nullptr,
         1,
         0},
        // Around days that pair the same teams again, it refuses, whatever
        // the answer would have been.
        {"CalendarRefusedAroundDaysThatRepeatAPairing",
         {{Cmd::SheetCalendar, 0, 1}, {Cmd::SheetCalendar, 0, 0}},
         nullptr,
         0,
         2},
        // A score typed, then another league: the day typed is saved first,
        // under its own day and league.
        {"DayTypedSavedByALeagueChange",
         {{Cmd::SheetNext},
          {Cmd::SheetScore, 3, 0, QStringLiteral("4")},
          {Cmd::SheetLeague, 1},
          {Cmd::SheetScore, 2, 0, QStringLiteral("f")},
          {Cmd::SheetLeague, 0}}},
        // "&Quitter" answered "Non" changes nothing; a forfeit typed in lower
        // case is saved so by F12, and shown in capitals once coloured.
        {"QuitAnsweredNonAndALowerCaseForfeit",
         {{Cmd::SheetScore, 1, 0, QStringLiteral("f")},
          {Cmd::SheetQuit, 0},
          {Cmd::SheetNext},
          {Cmd::SheetScore, 2, 0, QStringLiteral("t")},
          {Cmd::SheetPrevious}}},
        // "Oui" saves the day typed and the match typed on the diary window
        // left on screen, then ends the program: the walk stops there.
        {"QuitAnsweredOuiSavesWhatWasTyped",
         {{Cmd::SheetDiary},
          {Cmd::MatchTeam, 1, 0, QStringLiteral("Paris sg")},
          {Cmd::MatchChoice, 2, 3},
          {Cmd::MatchComment, 0, 0, QStringLiteral("Très dur, 2 blessés")},
          {Cmd::MatchOwnGoals, 0, 0, QStringLiteral("2")},
          {Cmd::Activate, 0, 0, QStringLiteral("feuille3")},
          {Cmd::SheetScore, 3, 0, QStringLiteral("t")},
          {Cmd::SheetQuit, 1},
          {Cmd::SheetNext}}},
    }),
    [](const ::testing::TestParamInfo<ReplayCase>& info) { return std::string(info.param.name); });

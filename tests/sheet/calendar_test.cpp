#include "calendar_season.h"
#include "sheet/calendar.h"
#include "store/global.h"
#include "store/matchdays.h"
#include "support/corefixtures.h"

#include "store/recordfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// A day typed by the user: the pairings of `day`, a date, scores on the
// first pairing only, and a reserved field.
DayRecord TypedDay(int teamCount, const std::vector<Pairing>& day, int number)
{
    QList<int> teams;
    for (const Pairing& p : day)
        teams << p.first << p.second;
    QStringList scores(teamCount, QStringLiteral("  "));
    scores[0] = QStringLiteral("2 ");
    scores[1] = QStringLiteral("F ");
    DayRecord r = MakeDay(QStringLiteral("%1/09/2026").arg(number % 28 + 1, 2, 10, QLatin1Char('0')), teams, scores);
    r.Reserved = 4242;
    return r;
}

// The bytes of a season of `teamCount` teams whose days `written` hold the
// days of `calendar` as typed (TypedDay) and whose other days were never
// written.
QByteArray SeasonBytes(int teamCount, const std::set<int>& written, const SeasonPairings& calendar)
{
    QByteArray bytes(LastDay(teamCount) * kDayRecordSize, '\0');
    for (int d : written)
        bytes.replace(qsizetype(d - 1) * kDayRecordSize, kDayRecordSize,
                      EncodeDay(TypedDay(teamCount, calendar[size_t(d - 1)], d)));
    return bytes;
}
QByteArray SeasonBytes(int teamCount, const std::set<int>& written)
{
    return SeasonBytes(teamCount, written, RoundRobin(teamCount, 5u));
}

QStringList Clubs(int teamCount)
{
    return ClubListOf(MakeLeague(TeamsOf(teamCount)));
}

// The season's days after the fill: the filled records over the old ones.
std::vector<DayRecord> AfterFill(const DaySeason& season, const CalendarFill& fill)
{
    std::vector<DayRecord> days = season.Days();
    for (const auto& [d, r] : fill.records)
        days[size_t(d - 1)] = r;
    return days;
}

class CalendarSizes : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(CalendarSizes, EveryPairMeetsOnceEachWayAndEveryTeamPlaysEveryDay)
{
    const int n = GetParam();
    for (std::optional<quint32> seed : {std::optional<quint32>(), std::optional<quint32>(7u)}) {
        const auto season = RoundRobin(n, seed);
        ASSERT_EQ(int(season.size()), LastDay(n));
        std::map<std::pair<int, int>, int> meetings;
        for (int d = 0; d < int(season.size()); ++d) {
            ASSERT_EQ(int(season[size_t(d)].size()), n / 2) << "day " << d + 1;
            std::set<int> playing;
            for (const Pairing& p : season[size_t(d)]) {
                ASSERT_GE(p.first, 0);
                ASSERT_LT(p.first, n);
                ASSERT_GE(p.second, 0);
                ASSERT_LT(p.second, n);
                playing.insert(p.first);
                playing.insert(p.second);
                ++meetings[p];
                // Home and away reversed: the return leg is in the other half.
                const bool firstHalf = d < n - 1;
                for (int e = firstHalf ? 0 : n - 1; e < (firstHalf ? n - 1 : 2 * n - 2); ++e)
                    for (const Pairing& q : season[size_t(e)])
                        EXPECT_FALSE(q.first == p.second && q.second == p.first)
                            << "day " << d + 1 << " and day " << e + 1 << " in the same half";
            }
            EXPECT_EQ(int(playing.size()), n) << "day " << d + 1;
        }
        EXPECT_EQ(int(meetings.size()), n * (n - 1));
        for (const auto& [pair, count] : meetings) {
            EXPECT_NE(pair.first, pair.second);
            EXPECT_EQ(count, 1) << pair.first << " v " << pair.second;
        }
    }
}

TEST_P(CalendarSizes, NoTeamPlaysThreeTimesInARowAtTheSameEnd)
{
    const int n = GetParam();
    for (quint32 seed : {0u, 1u, 99u, 123456u}) {
        const auto season = RoundRobin(n, seed);
        for (int t = 0; t < n; ++t) {
            QString ends;
            for (const auto& day : season)
                for (const Pairing& p : day)
                    if (p.first == t || p.second == t)
                        ends += p.first == t ? QLatin1Char('H') : QLatin1Char('A');
            ASSERT_EQ(ends.size(), LastDay(n));
            EXPECT_FALSE(ends.contains(QStringLiteral("HHH")) || ends.contains(QStringLiteral("AAA")))
                << "team " << t << " seed " << seed << ": " << ends.toStdString();
        }
    }
}

TEST_P(CalendarSizes, DaysHoldingATeamAreLeftAloneAndTheOthersFilled)
{
    const int n = GetParam();
    const std::set<int> written = {1, 3, LastDay(n)};
    const QByteArray bytes = SeasonBytes(n, written);
    const DaySeason season(bytes, n);
    const CalendarFill fill = FillCalendar(season, 5u, Clubs(n));
    ASSERT_EQ(Lines(fill.refusal), std::string());
    for (int d = 1; d <= LastDay(n); ++d) {
        EXPECT_EQ(fill.kept.contains(d), written.count(d) == 1) << d;
        EXPECT_EQ(fill.filled.contains(d), written.count(d) == 0) << d;
        EXPECT_EQ(fill.records.count(d), written.count(d) ? 0u : 1u) << d;
    }
    // A filled day holds pairings, as the sheet would save a new day: an
    // empty date of ten blanks, blank scores.
    for (const auto& [d, record] : fill.records) {
        EXPECT_EQ(record.Date, QString(10, QLatin1Char(' ')));
        for (int k = 1; k <= n; ++k) {
            EXPECT_GE(record.Teams(k), 0) << d;
            EXPECT_EQ(record.Scores(k), QStringLiteral("  "));
        }
        // The slots beyond the league's teams stay as the file held them.
        for (int k = n + 1; k <= kMaxTeams; ++k)
            EXPECT_EQ(record.Teams(k), 0);
    }
    const std::vector<DayRecord> after = AfterFill(season, fill);
    QByteArray afterBytes;
    for (const DayRecord& r : after)
        afterBytes += EncodeDay(r);
    EXPECT_EQ(Lines(SeasonFaults(n, PairingsOf(DaySeason(afterBytes, n)), written)), std::string());
}

INSTANTIATE_TEST_SUITE_P(TeamCounts, CalendarSizes, ::testing::Values(10, 12, 14, 16, 18));

TEST(Calendar, TheSameSeedGivesTheSameBytesAndAnotherSeedOtherPlaces)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ETE.zrj"));
    const auto fileAfter = [&](std::optional<quint32> seed) {
        QFile::remove(path);
        EXPECT_TRUE(DayFile::WriteDays(path, FillCalendar(DaySeason({}, 14), seed).records));
        return FileBytes(path);
    };
    const QByteArray seven = fileAfter(7u);
    EXPECT_EQ(seven.size(), LastDay(14) * kDayRecordSize);
    EXPECT_EQ(fileAfter(7u), seven);
    EXPECT_NE(fileAfter(8u), seven);
    EXPECT_NE(fileAfter(std::nullopt), seven);
    // Not only another order of the days: day 1 itself pairs other teams.
    EXPECT_NE(RoundRobin(14, 7u)[0], RoundRobin(14, 8u)[0]);
    EXPECT_EQ(RoundRobin(14, 7u), RoundRobin(14, 7u));
}

TEST(Calendar, AFilledDayKeepsItsDateAndReservedField)
{
    // Day 1: a date but no team and no score, only its pairings change.
    QList<int> none(10, -1);
    DayRecord dated = MakeDay(QStringLiteral("12/09/2026"), none, QStringList(10, QStringLiteral("  ")));
    dated.Reserved = 77;
    QByteArray bytes(LastDay(10) * kDayRecordSize, '\0');
    bytes.replace(0, kDayRecordSize, EncodeDay(dated));
    const CalendarFill fill = FillCalendar(DaySeason(bytes, 10), std::nullopt);
    ASSERT_EQ(fill.records.count(1), 1u);
    const DayRecord& filled = fill.records.at(1);
    EXPECT_EQ(filled.Date, QStringLiteral("12/09/2026"));
    EXPECT_EQ(filled.Reserved, 77);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_GE(filled.Teams(k), 0) << k;
        EXPECT_EQ(filled.Scores(k), QStringLiteral("  ")) << k;
    }
    EXPECT_EQ(fill.kept, QList<int>());
}

TEST(Calendar, WritingTheDaysLeavesTheOthersByteForByte)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ETE.zrj"));
    const QByteArray before = SeasonBytes(10, {2, 4});
    ASSERT_TRUE(RecordFile::ReplaceWhole(path, before));
    const DaySeason season(before, 10);
    const CalendarFill fill = FillCalendar(season, 3u);
    ASSERT_TRUE(DayFile::WriteDays(path, fill.records));
    const QByteArray after = FileBytes(path);
    ASSERT_EQ(after.size(), before.size());
    for (int d : {2, 4})
        EXPECT_EQ(after.mid((d - 1) * kDayRecordSize, kDayRecordSize),
                  before.mid((d - 1) * kDayRecordSize, kDayRecordSize));
    const std::vector<DayRecord> expected = AfterFill(season, fill);
    EXPECT_EQ(DaySeason(after, 10).Days(), expected);
}

TEST(Calendar, ANewFileGetsTheBlankByteRuleOnlyWhereNoDayCoversIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ETE.zrj"));
    DayRecord third = MakeDay(QStringLiteral("x"), QList<int>(10, -1), QStringList(10, QStringLiteral("  ")));
    ASSERT_TRUE(DayFile::WriteDays(path, {{3, third}}));
    const QByteArray bytes = FileBytes(path);
    ASSERT_EQ(bytes.size(), 3 * kDayRecordSize);
    EXPECT_EQ(bytes.at(0), ' ');
    EXPECT_EQ(bytes.mid(1, 2 * kDayRecordSize - 1), QByteArray(2 * kDayRecordSize - 1, '\0'));
    EXPECT_EQ(bytes.mid(2 * kDayRecordSize), EncodeDay(third));
}

// The calendar around days already typed: the days to fill get exactly the
// pairings not yet played.
namespace {

enum class Source { Circle, Shuffled };

SeasonPairings CalendarFrom(int teamCount, Source source)
{
    return source == Source::Circle ? RoundRobin(teamCount, std::nullopt) : ShuffledCalendar(teamCount);
}

// The whole season after the fill, checked; kept days byte for byte.
QStringList FaultsAfterFill(int n, const std::set<int>& typed, const SeasonPairings& calendar,
                            std::optional<quint32> seed = std::nullopt, const std::vector<int>& runsAllowed = {})
{
    const QByteArray before = SeasonBytes(n, typed, calendar);
    const DaySeason season(before, n);
    const CalendarFill fill = FillCalendar(season, seed, Clubs(n));
    QStringList faults = fill.refusal;
    QList<int> kept(typed.begin(), typed.end());
    if (fill.kept != kept)
        faults << QStringLiteral("kept days: ") + DayList(fill.kept);
    QByteArray after;
    for (int d = 1; d <= LastDay(n); ++d) {
        if (typed.count(d) && fill.records.count(d))
            faults << QStringLiteral("day %1 was typed and is filled").arg(d);
        if (!typed.count(d) && !fill.records.count(d))
            faults << QStringLiteral("day %1 is not filled").arg(d);
        after += fill.records.count(d) ? EncodeDay(fill.records.at(d))
                                       : before.mid((d - 1) * kDayRecordSize, kDayRecordSize);
    }
    return faults + SeasonFaults(n, PairingsOf(DaySeason(after, n)), typed, runsAllowed);
}

std::set<int> DaysUpTo(int k)
{
    std::set<int> days;
    for (int d = 1; d <= k; ++d)
        days.insert(d);
    return days;
}

void ExpectWholeSeasonWithItsRunsNamed(int n, const std::set<int>& typed, const SeasonPairings& calendar)
{
    const DaySeason season(SeasonBytes(n, typed, calendar), n);
    const CalendarFill fill = FillCalendar(season, std::nullopt, Clubs(n));
    ASSERT_EQ(Lines(fill.refusal), std::string());
    QByteArray after;
    for (int d = 1; d <= LastDay(n); ++d)
        after += fill.records.count(d) ? EncodeDay(fill.records.at(d)) : EncodeDay(season.Day(d));
    const SeasonPairings days = PairingsOf(DaySeason(after, n));
    std::vector<int> runs;
    const std::vector<QString> ends = EndsOf(n, days);
    int total = 0;
    for (int t = 0; t < n; ++t) {
        runs.push_back(RunsCounted(ends[size_t(t)], typed));
        total += runs.back();
    }
    EXPECT_EQ(Lines(SeasonFaults(n, days, typed, runs)), std::string());
    if (total == 0) {
        EXPECT_EQ(Lines(fill.notes), std::string());
    } else {
        ASSERT_FALSE(fill.notes.isEmpty());
        EXPECT_EQ(fill.notes.at(0), QStringLiteral("La recherche n'a pas trouvé de calendrier qui évite à ces équipes "
                                                   "de jouer trois fois de suite au même endroit :"));
        for (int t = 0; t < n; ++t)
            EXPECT_EQ(runs[size_t(t)] > 0,
                      fill.notes.filter(Clubs(n).at(t).trimmed() + QStringLiteral(" :")).size() > 0)
                << t;
    }
}

class CalendarAroundTypedDays : public ::testing::TestWithParam<std::tuple<int, Source>> {};

} // namespace

// Typed up to each day k of a valid season, the rest is filled to a valid
// season; with nothing typed, the days get the plain circle calendar.
TEST_P(CalendarAroundTypedDays, EveryPrefixOfAValidSeasonIsCompleted)
{
    const auto [n, source] = GetParam();
    const SeasonPairings calendar = CalendarFrom(n, source);
    ASSERT_EQ(Lines(SeasonFaults(n, calendar, DaysUpTo(LastDay(n)))), std::string());
    ASSERT_EQ(Lines(SeasonFaults(n, calendar, {})), std::string());
    for (int k = 0; k <= LastDay(n) - 1; ++k)
        EXPECT_EQ(Lines(FaultsAfterFill(n, DaysUpTo(k), calendar)), std::string()) << "typed up to day " << k;

    const CalendarFill none = FillCalendar(DaySeason({}, n), std::nullopt, Clubs(n));
    const SeasonPairings circle = RoundRobin(n, std::nullopt);
    ASSERT_EQ(int(none.records.size()), LastDay(n));
    for (const auto& [d, record] : none.records)
        for (int m = 1; m <= n / 2; ++m) {
            EXPECT_EQ(record.Teams(2 * m - 1), circle[size_t(d - 1)][size_t(m - 1)].first) << d;
            EXPECT_EQ(record.Teams(2 * m), circle[size_t(d - 1)][size_t(m - 1)].second) << d;
        }
}

TEST_P(CalendarAroundTypedDays, DaysTypedHereAndThereAreCompleted)
{
    const auto [n, source] = GetParam();
    const int last = LastDay(n);
    const std::set<int> patterns[] = {
        {1, 5, 9},
        {n, n + 1, n + 2},                    // the first days of the return legs only
        {1, 2, 3, 4, 6, 7, 8, 9},             // a gap of one day
        {3, 4, 8, n + 3, last - 2, last - 1}, // the end left open
    };
    const SeasonPairings calendar = CalendarFrom(n, source);
    for (const std::set<int>& typed : patterns)
        EXPECT_EQ(Lines(FaultsAfterFill(n, typed, calendar)), std::string())
            << "typed: " << DayList({typed.begin(), typed.end()}).toStdString();
    // Another seed, another completion, as good.
    EXPECT_EQ(Lines(FaultsAfterFill(n, {1, 5, 9}, calendar, 77u)), std::string());
}

// Days typed where the search may not keep every team from three matches
// running at one end (every other day: each day to fill lies between two
// kept ones; days 2, 3 and the last two: day 1 and the days before the end
// are left few choices). The season is always whole; the notes name every
// run it has and never say the kept days force them.
TEST_P(CalendarAroundTypedDays, HardPatternsGiveAWholeSeasonAndNameTheirRuns)
{
    const auto [n, source] = GetParam();
    std::set<int> evens;
    for (int d = 2; d <= LastDay(n); d += 2)
        evens.insert(d);
    for (const std::set<int>& typed : {evens, std::set<int>{2, 3, LastDay(n) - 1, LastDay(n)}})
        ExpectWholeSeasonWithItsRunsNamed(n, typed, CalendarFrom(n, source));
}

INSTANTIATE_TEST_SUITE_P(TeamCounts, CalendarAroundTypedDays,
                         ::testing::Combine(::testing::Values(10, 14, 18),
                                            ::testing::Values(Source::Circle, Source::Shuffled)));

// Kept days that leave no season: nothing is filled, and the message names
// the days and what is wrong with them.
TEST(Calendar, KeptDaysThatLeaveNoSeasonAreNamedAndNothingIsFilled)
{
    const SeasonPairings circle = RoundRobin(10, std::nullopt);
    const auto typed = [](int n, const std::map<int, std::vector<Pairing>>& days) {
        QByteArray bytes(LastDay(n) * kDayRecordSize, '\0');
        for (const auto& [d, pairings] : days)
            bytes.replace(qsizetype(d - 1) * kDayRecordSize, kDayRecordSize, EncodeDay(TypedDay(n, pairings, d)));
        return bytes;
    };
    // Day 4 pairs the teams of day 1 again, but for its first pairing.
    std::vector<Pairing> again = circle[0];
    for (size_t m = 1; m < again.size(); ++m)
        again[m].second = circle[0][m % 4 + 1].second;
    // Day 3 with its first team in its fourth slot too.
    std::vector<Pairing> twice = circle[2];
    twice[1].second = twice[0].first;
    // Day 2 with one pairing only, the others never typed.
    QByteArray one = typed(10, {{1, circle[0]}});
    DayRecord lone = MakeDay(QStringLiteral("13/09/2026"), {4, 7, -1, -1, -1, -1, -1, -1, -1, -1},
                             QStringList(10, QStringLiteral("  ")));
    one.replace(kDayRecordSize, kDayRecordSize, EncodeDay(lone));
    QByteArray twoFaults = typed(10, {{1, circle[0]}, {4, again}});
    twoFaults.replace(kDayRecordSize, kDayRecordSize, EncodeDay(lone));
    // Day 2 with a score whose teams were erased.
    QByteArray scoreOnly = typed(10, {{1, circle[0]}});
    QStringList scores(10, QStringLiteral("  "));
    scores[4] = QStringLiteral("3 ");
    scoreOnly.replace(kDayRecordSize, kDayRecordSize,
                      EncodeDay(MakeDay(QStringLiteral("20/09/2026"), QList<int>(10, -1), scores)));

    // Six teams, two days left: what days 1 to 8 leave is two rings of
    // three teams, which no day can pair.
    const std::set<Pairing> rings = {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}};
    const SeasonPairings ringDays = DaysCovering(6, AllPairingsBut(6, rings), 8);
    ASSERT_EQ(ringDays.size(), 8u);
    std::map<int, std::vector<Pairing>> ringTyped;
    for (int d = 1; d <= 8; ++d)
        ringTyped[d] = ringDays[size_t(d - 1)];
    // Six teams, three days left, each team three matches: 0, 1 and 2 meet
    // only each other and 3 (once); 3, 4 and 5 likewise. Every day must pair
    // 0 with 3, and the last two days are two rings of three again: no
    // group of teams is odd on its own, only a search shows it.
    const std::set<Pairing> bridge = {{0, 1}, {0, 2}, {1, 2}, {2, 1}, {0, 3}, {3, 4}, {3, 5}, {4, 5}, {5, 4}};
    const SeasonPairings bridgeDays = DaysCovering(6, AllPairingsBut(6, bridge), 7);
    ASSERT_EQ(bridgeDays.size(), 7u);
    std::map<int, std::vector<Pairing>> bridgeTyped;
    for (int d = 1; d <= 7; ++d)
        bridgeTyped[d] = bridgeDays[size_t(d - 1)];

    const QString head = QStringLiteral("Le calendrier ne peut pas être complété autour des journées déjà saisies :");
    const QString tail = QStringLiteral("Aucune journée n'a été écrite.");
    const struct {
        const char* what;
        int teams;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"a pairing typed twice",
         10,
         typed(10, {{1, circle[0]}, {4, again}}),
         {QStringLiteral("- journées 1 et 4 : EQUIPE A reçoit EQUIPE J les deux fois.")}},
        {"a team twice in a day",
         10,
         typed(10, {{1, circle[0]}, {3, twice}}),
         {QStringLiteral("- journée 3 : ") + Clubs(10).at(twice[0].first).trimmed() +
          QStringLiteral(" y joue deux fois.")}},
        {"a day with one pairing",
         10,
         one,
         {QStringLiteral("- journée 2 : 1 rencontre sur 5, alors que chaque équipe joue à chaque journée.")}},
        {"a day with a score only",
         10,
         scoreOnly,
         {QStringLiteral("- journée 2 : 0 rencontre sur 5, alors que chaque équipe joue à chaque journée.")}},
        {"two faults",
         10,
         twoFaults,
         {QStringLiteral("- journée 2 : 1 rencontre sur 5, alors que chaque équipe joue à chaque journée ;"),
          QStringLiteral("- journées 1 et 4 : EQUIPE A reçoit EQUIPE J les deux fois.")}},
        {"an odd group left",
         6,
         typed(6, ringTyped),
         {QStringLiteral("- journées 1, 2, 3, 4, 5, 6, 7, 8 : EQUIPE A, EQUIPE B et EQUIPE C n'ont plus à jouer "
                         "qu'entre elles, et en nombre impair l'une d'elles resterait sans adversaire.")}},
        {"no way found by the whole search",
         6,
         typed(6, bridgeTyped),
         {QStringLiteral("- journées 1, 2, 3, 4, 5, 6, 7 : les rencontres qui restent à jouer ne se répartissent "
                         "d'aucune façon dans les journées 8, 9, 10 avec un seul match par équipe et par "
                         "journée.")}},
    };
    for (const auto& c : cases) {
        const CalendarFill fill = FillCalendar(DaySeason(c.bytes, c.teams), std::nullopt, Clubs(c.teams));
        EXPECT_EQ(Lines(fill.refusal), Lines(QStringList() << head << c.lines << tail)) << c.what;
        EXPECT_TRUE(fill.records.empty()) << c.what;
        EXPECT_FALSE(fill.filled.isEmpty()) << c.what;
    }
}

// Team A at home in the three days left: the kept days force that run, and
// no other; the notes name it.
TEST(Calendar, ARunTheKeptDaysForceIsTheOnlyOneAndIsNamed)
{
    const int n = 10;
    const SeasonPairings circle = RoundRobin(n, std::nullopt);
    SeasonPairings order;
    SeasonPairings last;
    for (const auto& day : circle) {
        const bool home = std::any_of(day.begin(), day.end(), [](const Pairing& p) { return p.first == 0; });
        (home && last.size() < 3 ? last : order).push_back(day);
    }
    ASSERT_EQ(last.size(), 3u);
    order.insert(order.end(), last.begin(), last.end());
    const std::set<int> typed = DaysUpTo(15);
    // Team by team, the fewest runs its own counts force: every way of
    // putting its matches left at home or away on days 16 to 18.
    std::vector<int> forced(static_cast<size_t>(n));
    const std::vector<QString> ends = EndsOf(n, order);
    for (int t = 0; t < n; ++t) {
        const QString e = ends[size_t(t)];
        const int homes = int(e.mid(15).count(QLatin1Char('H')));
        int fewest = 99;
        for (int pattern = 0; pattern < 8; ++pattern) {
            QString tried = e.left(15);
            for (int k = 0; k < 3; ++k)
                tried += pattern >> k & 1 ? QLatin1Char('H') : QLatin1Char('A');
            if (int(tried.count(QLatin1Char('H'))) - int(e.left(15).count(QLatin1Char('H'))) == homes)
                fewest = qMin(fewest, RunsCounted(tried, typed));
        }
        forced[size_t(t)] = fewest;
    }
    ASSERT_GE(forced[0], 1);
    EXPECT_EQ(Lines(FaultsAfterFill(n, typed, order, std::nullopt, forced)), std::string());

    const CalendarFill fill = FillCalendar(DaySeason(SeasonBytes(n, typed, order), n), std::nullopt, Clubs(n));
    ASSERT_FALSE(fill.notes.isEmpty());
    EXPECT_EQ(
        fill.notes.at(0),
        QStringLiteral("Les journées déjà saisies obligent ces équipes à jouer trois fois de suite au même endroit :"));
    int from = 16;
    while (from > 1 && ends[0].at(from - 2) == QLatin1Char('H'))
        --from;
    EXPECT_TRUE(fill.notes.contains(QStringLiteral("EQUIPE A : journées %1 à 18 à domicile").arg(from)))
        << fill.notes.join(QLatin1Char('|')).toStdString();
}

TEST(Calendar, TheSearchIsBoundedAndTheSameSeedGivesTheSameSeason)
{
    const int n = 18;
    const SeasonPairings circle = RoundRobin(n, std::nullopt);
    std::vector<DayToComplete> days(size_t(LastDay(n)));
    days[0] = circle[0];
    days[9] = circle[9];
    const SeasonCompletion cut = CompleteSeason(n, days, 1u, 50);
    EXPECT_EQ(cut.outcome, CompletionOutcome::GaveUp);
    EXPECT_LE(cut.steps, 50);
    EXPECT_TRUE(cut.days.empty());

    const SeasonCompletion one = CompleteSeason(n, days, 1u);
    ASSERT_EQ(one.outcome, CompletionOutcome::Found);
    EXPECT_LE(one.steps, kCompletionStepBound);
    EXPECT_EQ(Lines(SeasonFaults(n, one.days, {1, 10})), std::string());
    EXPECT_EQ(CompleteSeason(n, days, 1u).days, one.days);
    EXPECT_NE(CompleteSeason(n, days, 2u).days, one.days);
}

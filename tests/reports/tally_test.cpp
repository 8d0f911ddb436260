#include "reports/season.h"
#include "reports/seasonreports.h"
#include "reports/tally.h"
#include "store/ansi.h"
#include "store/global.h"
#include "store/recordfile.h"
#include "support/corefixtures.h"

#include <QFile>

#include <QTemporaryDir>
#include <algorithm>

#include <gtest/gtest.h>

namespace {

const PointsScheme k421{4, 2, 1};

QStringList Clubs(int n)
{
    QStringList clubs;
    for (int i = 0; i < n; ++i)
        clubs << QStringLiteral("CLUB %1").arg(QChar('A' + i));
    return clubs;
}

// A day of `n` teams whose first slots hold `slots`, the rest empty.
SeasonDay Day(int n, const std::vector<DaySlot>& filled)
{
    SeasonDay day(n);
    for (size_t i = 0; i < filled.size(); ++i)
        day[i] = filled[i];
    return day;
}

struct Side {
    int played, won, drawn, lost, goalsFor, goalsAgainst, dayPoints;
};

} // namespace

TEST(TallySeason, ScoresMarksAndBlanks)
{
    struct Case {
        const char* home;
        const char* away;
        Side h;
        Side a;
    };
    const Case cases[] = {
        {"3 ", "1 ", {1, 1, 0, 0, 3, 1, 4}, {1, 0, 0, 1, 1, 3, 1}},
        {"10", "9 ", {1, 1, 0, 0, 10, 9, 4}, {1, 0, 0, 1, 9, 10, 1}},
        {"1 ", "1 ", {1, 0, 1, 0, 1, 1, 2}, {1, 0, 1, 0, 1, 1, 2}},
        {"F ", "3 ", {1, 0, 0, 0, 0, 3, 0}, {1, 1, 0, 0, 3, 0, 4}},
        {"f ", "2 ", {1, 0, 0, 0, 0, 2, 0}, {1, 1, 0, 0, 2, 0, 4}},
        {"F ", "  ", {1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"F ", "F ", {1, 1, 0, 0, 0, 0, 4}, {1, 1, 0, 0, 0, 0, 4}},
        {"T ", "T ", {1, 1, 0, 0, 0, 0, 4}, {1, 1, 0, 0, 0, 0, 4}},
        {"T ", "0 ", {1, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 4}},
        {"2 ", "  ", {1, 1, 0, 0, 2, 0, 4}, {0, 0, 0, 0, 0, 0, 0}},
        {"0 ", "  ", {1, 0, 1, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 0}},
        {"1F", "0 ", {1, 1, 0, 0, 1, 0, 4}, {1, 0, 0, 1, 0, 1, 1}},
        {"FF", "0 ", {1, 0, 1, 0, 0, 0, 2}, {1, 0, 1, 0, 0, 0, 2}},
        {"  ", "  ", {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<SeasonDay> days = {
            Day(10, {{0, QString::fromLatin1(c.home)}, {1, QString::fromLatin1(c.away)}})};
        DayPointsTable points{};
        const auto t = TallySeason(days, k421, Clubs(10), points);
        const std::string what = std::string(c.home) + "-" + c.away;
        const TeamTally& h = t[0];
        const TeamTally& a = t[1];
        EXPECT_EQ(h.Played, c.h.played) << what;
        EXPECT_EQ(h.Won, c.h.won) << what;
        EXPECT_EQ(h.HomeWon, c.h.won) << what;
        EXPECT_EQ(h.Drawn, c.h.drawn) << what;
        EXPECT_EQ(h.HomeDrawn, c.h.drawn) << what;
        EXPECT_EQ(h.Lost, c.h.lost) << what;
        EXPECT_EQ(h.HomeLost, c.h.lost) << what;
        EXPECT_EQ(h.GoalsFor, c.h.goalsFor) << what;
        EXPECT_EQ(h.HomeGoalsFor, c.h.goalsFor) << what;
        EXPECT_EQ(h.GoalsAgainst, c.h.goalsAgainst) << what;
        EXPECT_EQ(h.HomeGoalsAgainst, c.h.goalsAgainst) << what;
        EXPECT_EQ(h.AwayWon + h.AwayDrawn + h.AwayLost + h.AwayGoalsFor + h.AwayGoalsAgainst, 0) << what;
        EXPECT_EQ(a.Played, c.a.played) << what;
        EXPECT_EQ(a.Won, c.a.won) << what;
        EXPECT_EQ(a.AwayWon, c.a.won) << what;
        EXPECT_EQ(a.Drawn, c.a.drawn) << what;
        EXPECT_EQ(a.AwayDrawn, c.a.drawn) << what;
        EXPECT_EQ(a.Lost, c.a.lost) << what;
        EXPECT_EQ(a.AwayLost, c.a.lost) << what;
        EXPECT_EQ(a.GoalsFor, c.a.goalsFor) << what;
        EXPECT_EQ(a.AwayGoalsFor, c.a.goalsFor) << what;
        EXPECT_EQ(a.AwayGoalsAgainst, c.a.goalsAgainst) << what;
        EXPECT_EQ(a.HomeWon + a.HomeDrawn + a.HomeLost + a.HomeGoalsFor, 0) << what;
        EXPECT_EQ(points[0][1], c.h.dayPoints) << what;
        EXPECT_EQ(points[1][1], c.a.dayPoints) << what;
        EXPECT_EQ(h.Points, 4 * h.Won + 2 * h.Drawn + 1 * h.Lost) << what;
    }
}

TEST(TallySeason, ATeamTwiceOnADayCountsTwiceButEarnsItsDayPointsOnce)
{
    const std::vector<SeasonDay> days = {Day(10, {{0, QStringLiteral("3 ")},
                                                  {1, QStringLiteral("1 ")},
                                                  {2, QStringLiteral("0 ")},
                                                  {0, QStringLiteral("2 ")},
                                                  {0, QStringLiteral("1 ")},
                                                  {3, QStringLiteral("1 ")}})};
    DayPointsTable points{};
    const auto t = TallySeason(days, k421, Clubs(10), points);
    EXPECT_EQ(t[0].Played, 3);
    EXPECT_EQ(t[0].Won, 2);
    EXPECT_EQ(t[0].Drawn, 1);
    EXPECT_EQ(t[0].HomeWon, 1);
    EXPECT_EQ(t[0].AwayWon, 1);
    EXPECT_EQ(t[0].Points, 10);
    EXPECT_EQ(points[0][1], 4 + 2); // one win and one draw, each counted once
}

TEST(TallySeason, NothingEnteredTiesEveryoneAndNamesDecideByCharacterCode)
{
    const QStringList clubs = {QStringLiteral("ALOUETTES      "), QStringLiteral("ÉTOILE         "),
                               QStringLiteral("LIONS"), QStringLiteral("ZEBRES         ")};
    DayPointsTable points;
    for (auto& row : points)
        row.fill(99);
    const std::vector<SeasonDay> days(6, SeasonDay(4));
    const auto t = TallySeason(days, k421, clubs, points);
    for (const TeamTally& x : t) {
        EXPECT_EQ(x.Played + x.Won + x.GoalsFor + x.Points, 0);
        EXPECT_EQ(x.AttackRank, 1);
        EXPECT_EQ(x.DefenceRank, 1);
    }
    EXPECT_EQ(t[0].Position, 1); // ALOUETTES
    EXPECT_EQ(t[2].Position, 2); // LIONS
    EXPECT_EQ(t[3].Position, 3); // ZEBRES
    EXPECT_EQ(t[1].Position, 4); // ÉTOILE: É has a higher code than Z
    for (int j = 0; j < 4; ++j)
        for (int d = 1; d <= 6; ++d)
            EXPECT_EQ(points[j][d], 0);
    // Cells of other teams and days are left as they were.
    EXPECT_EQ(points[4][1], 99);
    EXPECT_EQ(points[0][7], 99);
    EXPECT_EQ(StandingsOrder(t), (std::vector<int>{0, 2, 3, 1}));
}

TEST(TallySeason, PointsThenDifferenceThenGoalsScoredAndSharedRanks)
{
    // A: 3 pts (3-0); B: 3 pts (4-2); C: 3 pts (5-3); D..F lose; G-H draw.
    const std::vector<SeasonDay> days = {Day(8, {{0, QStringLiteral("3 ")},
                                                 {3, QStringLiteral("0 ")},
                                                 {1, QStringLiteral("4 ")},
                                                 {4, QStringLiteral("2 ")},
                                                 {2, QStringLiteral("5 ")},
                                                 {5, QStringLiteral("3 ")},
                                                 {6, QStringLiteral("3 ")},
                                                 {7, QStringLiteral("3 ")}})};
    DayPointsTable points{};
    const auto t = TallySeason(days, PointsScheme{3, 1, 0}, Clubs(8), points);
    EXPECT_EQ(t[0].Position, 1); // difference +3
    EXPECT_EQ(t[2].Position, 2); // +2 with 5 scored
    EXPECT_EQ(t[1].Position, 3); // +2 with 4 scored
    EXPECT_EQ(t[6].Position, 4); // draws: 1 point, 3 scored
    EXPECT_EQ(t[7].Position, 5);
    EXPECT_EQ(t[5].Position, 6); // -2, 3 scored
    EXPECT_EQ(t[4].Position, 7); // -2, 2 scored
    EXPECT_EQ(t[3].Position, 8); // -3
    // Goals for: 3,4,5,0,2,3,3,3 -> attack ranks share and skip.
    EXPECT_EQ(t[2].AttackRank, 1);
    EXPECT_EQ(t[1].AttackRank, 2);
    EXPECT_EQ(t[0].AttackRank, 3);
    EXPECT_EQ(t[6].AttackRank, 3);
    EXPECT_EQ(t[4].AttackRank, 7);
    EXPECT_EQ(t[3].AttackRank, 8);
    // Goals against: 0,2,3,3,4,5,3,3 -> defence ranks.
    EXPECT_EQ(t[0].DefenceRank, 1);
    EXPECT_EQ(t[1].DefenceRank, 2);
    EXPECT_EQ(t[2].DefenceRank, 3);
    EXPECT_EQ(t[7].DefenceRank, 3);
    EXPECT_EQ(t[4].DefenceRank, 7);
    EXPECT_EQ(t[5].DefenceRank, 8);
}

TEST(TallySeason, ReadsTheDaysAsTheSheetShowsThemWithoutCreatingFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("ETE.zrj"));
    EXPECT_EQ(ReadSeason(file, 10).value.size(), 18u);
    EXPECT_FALSE(QFile::exists(file));

    // Day 2 only: team 0 at home with 2, a never-written slot 3..4, an index
    // of another league in slot 5.
    DayRecord day = MakeDay(QStringLiteral("01/01/2026"), {0, 1}, {QStringLiteral("2 "), QStringLiteral("1 ")});
    day.Teams(5) = 14;
    day.Scores(5) = QStringLiteral("3 ");
    day.Teams(6) = 2;
    day.Scores(6) = QStringLiteral("0 ");
    ASSERT_TRUE(RecordFile::Write(file, kDayRecordSize, 2, EncodeDay(day)));
    const auto season = ReadSeason(file, 10).value;
    ASSERT_EQ(season.size(), 18u);
    EXPECT_EQ(season[0][0].team, -1); // day 1 never written
    EXPECT_EQ(season[1][0].team, 0);
    EXPECT_EQ(season[1][0].score, QStringLiteral("2 "));
    EXPECT_EQ(season[1][2].team, -1);
    EXPECT_EQ(season[1][2].score, QString());
    EXPECT_EQ(season[1][4].team, -1);
    DayPointsTable points{};
    const auto t = TallySeason(season, k421, Clubs(10), points);
    EXPECT_EQ(t[0].Won, 1);
    EXPECT_EQ(t[0].Played, 1); // the never-written slots are not team 0
    EXPECT_EQ(t[2].Won, 0);    // its opponent is no team, so 0 against 3
    EXPECT_EQ(t[2].Lost, 1);
}

// The season value the standings window and zorvane-cli start from.
TEST(ComputeSeason, HoldsTheClubsTallyOrderDayPointsAndTitles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LeagueRecord league = MakeLeague(TeamsOf(10), 3, 1, 0, 3);
    league.Title = QStringLiteral("  Coupe d'été");
    league.Category = QStringLiteral("Senior   ");
    league.Division = QStringLiteral(" Honneur ");
    const QString dayFile = dir.filePath(QStringLiteral("ETE.zrj"));
    // Team index j is "EQUIPE <letter j>": C beats A, B draws D on day 1;
    // A beats B on day 2.
    WriteDayFile(dayFile, 1,
                 MakeDay(QStringLiteral("01/09/2026"), {2, 0, 1, 3},
                         {QStringLiteral("2 "), QStringLiteral("1 "), QStringLiteral("1 "), QStringLiteral("1 ")}));
    WriteDayFile(dayFile, 2,
                 MakeDay(QStringLiteral("08/09/2026"), {0, 1}, {QStringLiteral("3 "), QStringLiteral("0 ")}));

    const Season season = ComputeSeason(league, dayFile).value;
    ASSERT_EQ(season.TeamCount(), 10);
    EXPECT_EQ(season.clubs, ClubListOf(league));
    EXPECT_EQ(season.title, QStringLiteral("COUPE D'ÉTÉ - SENIOR"));
    EXPECT_EQ(season.division, QStringLiteral("Honneur"));
    EXPECT_EQ(season.relegated, 3);
    // A and C have 3 points; A's difference (+2 over two games, 4-2) beats
    // C's (+1), then B and D with a point, then the others by name.
    const std::vector<int> top = {season.order[0], season.order[1], season.order[2], season.order[3]};
    EXPECT_EQ(top, (std::vector<int>{0, 2, 3, 1}));
    EXPECT_EQ(season.tally[0].Points, 3);
    EXPECT_EQ(season.tally[0].Position, 1);
    EXPECT_EQ(season.dayPoints[0][1], 0);
    EXPECT_EQ(season.dayPoints[0][2], 3);
    EXPECT_EQ(season.dayPoints[1][1], 1);
    EXPECT_EQ(season.dayPoints[2][1], 3);
    // Every position is taken once.
    std::vector<int> sorted = season.order;
    std::sort(sorted.begin(), sorted.end());
    for (int j = 0; j < 10; ++j)
        EXPECT_EQ(sorted[j], j);
}

TEST(TallySeason, PositionsAreAPermutationAndPointsNeverWrap)
{
    // Equal names (a damaged file) and nothing played: a full tie.
    QStringList clubs = Clubs(10);
    clubs[3] = clubs[2];
    DayPointsTable points{};
    const auto t = TallySeason(std::vector<SeasonDay>(18, SeasonDay(10)), k421, clubs, points);
    std::vector<int> positions;
    for (const TeamTally& x : t)
        positions.push_back(x.Position);
    std::sort(positions.begin(), positions.end());
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(positions[r - 1], r);
    EXPECT_LT(t[2].Position, t[3].Position); // the tie falls back to the team index

    // One team winning every slot it holds, with points no file may hold:
    // the count is still right.
    std::vector<SeasonDay> days;
    for (int d = 0; d < 34; ++d) {
        SeasonDay day(18);
        day[0] = {0, QStringLiteral("9 ")};
        day[1] = {1, QStringLiteral("0 ")};
        days.push_back(day);
    }
    const auto big = TallySeason(days, PointsScheme{2000, 0, 0}, Clubs(18), points);
    EXPECT_EQ(big[0].Points, 68000);
    EXPECT_EQ(big[0].Position, 1);
}

// The tally from the bytes of the file must be the tally of the days as the
// sheet shows them, for every kind of slot: never written, out of range,
// blanks of every sort, marks on either side, one digit, two digits, text.
TEST(TallyDayFile, AgreesWithTheTallyOfTheDecodedDays)
{
    const char* scores[] = {"  ", "1 ", "12", " 3",    "F ",   " f",    "T ",   "t",  "F",  "9",
                            "1F", "F1", "x ", "\xA0 ", "\t\t", "7\xA0", "\x80", "0 ", "00", "99"};
    QByteArray file(1, ' '); // a new file's blank byte, overwritten by day 1
    file.clear();
    quint32 seed = 7;
    auto next = [&seed](int most) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(most));
    };
    for (int d = 1; d <= 34; ++d) {
        DayRecord r;
        r.Date = QStringLiteral("01/01/2026");
        for (int k = 1; k <= 18; ++k) {
            const int pick = next(24);
            if (pick >= 20) { // never written, or an index of no team
                r.Teams(k) = pick == 20 ? 0 : qint16(pick == 21 ? -1 : 40);
                r.Scores(k) = pick == 20 ? QString(2, QChar(0)) : QStringLiteral("2 ");
            } else {
                r.Teams(k) = qint16(next(18));
                r.Scores(k) = FromAnsi(QByteArray(scores[pick]));
            }
        }
        file += EncodeDay(r);
    }
    file.chop(40); // the last day cut short reads as zeros
    for (int n : {10, 14, 18}) {
        QStringList clubs;
        for (int j = 0; j < n; ++j)
            clubs << QStringLiteral("CLUB %1").arg(QChar('A' + j));
        DayPointsTable slow{}, fast{};
        const auto expected = TallySeason(DecodeSeason(file, n), PointsScheme{3, 1, 0}, clubs, slow);
        EXPECT_EQ(TallyDayFile(DaySeason(file, n), PointsScheme{3, 1, 0}, clubs, fast), expected) << n;
        EXPECT_EQ(fast, slow) << n;
    }
}

// What the report windows show of a match-day file they cannot read: the
// season a missing file gives, every day still to come.
TEST(ComputeSeason, AnUnplayedSeasonIsWhatAMissingFileGives)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (int teams : {4, 10, 18}) {
        SCOPED_TRACE(teams);
        const LeagueRecord league = MakeLeague(TeamsOf(teams), 3, 1, 0, 2);
        const QStringList clubs = ClubListOf(league);
        const ReadResult<Season> missing = ComputeSeason(league, clubs, dir.filePath(QStringLiteral("ABSENT.zrj")));
        ASSERT_TRUE(missing.readable);
        const Season unplayed = UnplayedSeason(league, clubs);
        EXPECT_EQ(unplayed.clubs, missing.value.clubs);
        EXPECT_EQ(unplayed.order, missing.value.order);
        EXPECT_EQ(TextTable(StandingsReport(unplayed)), TextTable(StandingsReport(missing.value)));
        EXPECT_EQ(TextTable(StatisticsReport(unplayed)), TextTable(StatisticsReport(missing.value)));
        EXPECT_EQ(TextTable(EvolutionReport(unplayed)), TextTable(EvolutionReport(missing.value)));
        const Evolution evolution = EvolutionOf(unplayed);
        EXPECT_EQ(int(evolution.unplayed.size()), LastDay(teams));
        EXPECT_EQ(std::count(evolution.unplayed.begin(), evolution.unplayed.end(), true), LastDay(teams));
    }
}

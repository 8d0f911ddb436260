#include "sheet/calendar.h"
#include "store/matchdays.h"
#include "support/corefixtures.h"

#include "store/recordfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The bytes of a season of `teamCount` teams whose days `written` hold a
// pairing (teams 0 and 1, scores "2 " and "F ") and whose other days were
// never written.
QByteArray SeasonBytes(int teamCount, const std::set<int>& written)
{
    QByteArray bytes(LastDay(teamCount) * kDayRecordSize, '\0');
    for (int d : written) {
        QList<int> teams(teamCount, -1);
        teams[0] = 0;
        teams[1] = 1;
        QStringList scores(teamCount, QStringLiteral("  "));
        scores[0] = QStringLiteral("2 ");
        scores[1] = QStringLiteral("F ");
        DayRecord r = MakeDay(QStringLiteral("0%1/09/2026").arg(d % 10), teams, scores);
        r.Reserved = 4242;
        bytes.replace(qsizetype(d - 1) * kDayRecordSize, kDayRecordSize, EncodeDay(r));
    }
    return bytes;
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
    const CalendarFill fill = FillCalendar(season, 5u);
    for (int d = 1; d <= LastDay(n); ++d) {
        EXPECT_EQ(fill.kept.contains(d), written.count(d) == 1) << d;
        EXPECT_EQ(fill.filled.contains(d), written.count(d) == 0) << d;
        EXPECT_EQ(fill.records.count(d), written.count(d) ? 0u : 1u) << d;
    }
    // A filled day holds the calendar's pairings, as the sheet would save a
    // new day: an empty date of ten blanks, blank scores.
    const auto calendar = RoundRobin(n, 5u);
    for (const auto& [d, record] : fill.records) {
        EXPECT_EQ(record.Date, QString(10, QLatin1Char(' ')));
        for (int m = 1; m <= n / 2; ++m) {
            EXPECT_EQ(record.Teams(2 * m - 1), calendar[size_t(d - 1)][size_t(m - 1)].first);
            EXPECT_EQ(record.Teams(2 * m), calendar[size_t(d - 1)][size_t(m - 1)].second);
        }
        for (int k = 1; k <= n; ++k)
            EXPECT_EQ(record.Scores(k), QStringLiteral("  "));
        // The slots beyond the league's teams stay as the file held them.
        for (int k = n + 1; k <= kMaxTeams; ++k)
            EXPECT_EQ(record.Teams(k), 0);
    }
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

TEST(Calendar, AFilledDayKeepsItsDateAndReservedFieldADayWithScoresOnlyIsKept)
{
    // Day 1: a date but no team and no score, only its pairings change.
    // Day 2: a score left after its teams were erased; pairings beside it
    // would turn it into a result, so the day stays as it is.
    QList<int> none(10, -1);
    DayRecord dated = MakeDay(QStringLiteral("12/09/2026"), none, QStringList(10, QStringLiteral("  ")));
    dated.Reserved = 77;
    QStringList scores(10, QStringLiteral("  "));
    scores[4] = QStringLiteral("3 ");
    const DayRecord scored = MakeDay(QStringLiteral("19/09/2026"), none, scores);
    QByteArray bytes(LastDay(10) * kDayRecordSize, '\0');
    bytes.replace(0, kDayRecordSize, EncodeDay(dated));
    bytes.replace(kDayRecordSize, kDayRecordSize, EncodeDay(scored));
    const CalendarFill fill = FillCalendar(DaySeason(bytes, 10), std::nullopt);
    ASSERT_EQ(fill.records.count(1), 1u);
    const DayRecord& filled = fill.records.at(1);
    EXPECT_EQ(filled.Date, QStringLiteral("12/09/2026"));
    EXPECT_EQ(filled.Reserved, 77);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_GE(filled.Teams(k), 0) << k;
        EXPECT_EQ(filled.Scores(k), QStringLiteral("  ")) << k;
    }
    EXPECT_EQ(fill.records.count(2), 0u);
    EXPECT_EQ(fill.kept, QList<int>({2}));
    EXPECT_FALSE(fill.filled.contains(2));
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

// The match-day format, read both ways: the decoded view (records, texts,
// the sheet's slots) and the bytes read in place (the tally's fast path).
// Every case is a record written byte by byte from the format table, and
// runs through both readers; they must see the same teams and count the
// same results.
#include "reports/tally.h"
#include "store/dayfile.h"
#include "store/matchdays.h"
#include "store/recordfile.h"
#include "support/corefixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// One slot as stored: its team index and its two score bytes.
struct StoredSlot {
    int slot;
    int team;
    QByteArray score; // two bytes, zeros included
};

// A record from the format table: date at 0 (10 characters), team of slot k
// at 10 + 2(k - 1) (signed 16-bit, little-endian), score of slot k at
// 46 + 2(k - 1) (2 characters), reserved at 82 (signed 32-bit).
QByteArray RecordOf(const std::vector<StoredSlot>& stored)
{
    QByteArray r(86, '\0');
    r.replace(0, 10, "01/09/2026");
    for (const StoredSlot& s : stored) {
        const int at = 2 * (s.slot - 1);
        r[10 + at] = char(s.team & 0xFF);
        r[11 + at] = char((s.team >> 8) & 0xFF);
        r[46 + at] = s.score.at(0);
        r[47 + at] = s.score.at(1);
    }
    return r;
}

QByteArray Score(const char (&text)[3])
{
    return QByteArray(text, 2);
}

// What one team should hold after the day.
struct Expected {
    int team;
    int played, won, drawn, lost, goalsFor, goalsAgainst, dayPoints;
};

struct DayCase {
    const char* name;
    QByteArray file;                            // the whole file: day 1, possibly cut short
    std::vector<std::pair<int, int>> slotTeams; // slot -> team the league reads
    std::vector<Expected> teams;
};

void PrintTo(const DayCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr int kTeams = 10;

std::vector<DayCase> Cases()
{
    const QByteArray zero(2, '\0');
    return {
        {"HomeWinsThreeToOne",
         RecordOf({{1, 2, Score("3 ")}, {2, 5, Score("1 ")}}),
         {{1, 2}, {2, 5}},
         {{2, 1, 1, 0, 0, 3, 1, 3}, {5, 1, 0, 0, 1, 1, 3, 0}}},
        {"TenAgainstNine",
         RecordOf({{1, 0, Score("10")}, {2, 1, Score("9 ")}}),
         {{1, 0}, {2, 1}},
         {{0, 1, 1, 0, 0, 10, 9, 3}, {1, 1, 0, 0, 1, 9, 10, 0}}},
        {"HomeForfeits",
         RecordOf({{1, 3, Score("F ")}, {2, 4, Score("3 ")}}),
         {{1, 3}, {2, 4}},
         {{3, 1, 0, 0, 0, 0, 3, 0}, {4, 1, 1, 0, 0, 3, 0, 3}}},
        {"ForfeitAgainstBlank",
         RecordOf({{1, 3, Score("F ")}, {2, 4, Score("  ")}}),
         {{1, 3}, {2, 4}},
         {{3, 1, 0, 0, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0, 0, 0}}},
        {"BothForfeit",
         RecordOf({{1, 3, Score("F ")}, {2, 4, Score(" F")}}),
         {{1, 3}, {2, 4}},
         {{3, 1, 1, 0, 0, 0, 0, 3}, {4, 1, 1, 0, 0, 0, 0, 3}}},
        {"SmallLetterMarkLosesOnTheGreenTable",
         RecordOf({{1, 3, Score("t ")}, {2, 4, Score("2 ")}}),
         {{1, 3}, {2, 4}},
         {{3, 1, 0, 0, 0, 0, 2, 0}, {4, 1, 1, 0, 0, 2, 0, 3}}},
        {"TwoAgainstBlank",
         RecordOf({{1, 6, Score("2 ")}, {2, 7, Score("  ")}}),
         {{1, 6}, {2, 7}},
         {{6, 1, 1, 0, 0, 2, 0, 3}, {7, 0, 0, 0, 0, 0, 0, 0}}},
        {"NilAgainstBlank",
         RecordOf({{1, 6, Score("0 ")}, {2, 7, Score("  ")}}),
         {{1, 6}, {2, 7}},
         {{6, 1, 0, 1, 0, 0, 0, 1}, {7, 0, 0, 0, 0, 0, 0, 0}}},
        {"NeverWrittenSlotHasNoTeam",
         RecordOf({{1, 0, zero}, {2, 1, Score("2 ")}}),
         {{1, -1}, {2, 1}},
         {{0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 2, 0, 3}}},
        {"FirstTeamWithoutScoreIsStillThere",
         RecordOf({{1, 0, Score("  ")}, {2, 1, Score("  ")}}),
         {{1, 0}, {2, 1}},
         {{0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}}},
        {"IndexOfAnotherLeagueHasNoTeam",
         RecordOf({{1, 14, Score("3 ")}, {2, 2, Score("1 ")}}),
         {{1, -1}, {2, 2}},
         {{2, 1, 0, 0, 1, 1, 3, 0}}},
        {"NegativeIndexHasNoTeam",
         RecordOf({{1, -7, Score("3 ")}, {2, -1, Score("1 ")}}),
         {{1, -1}, {2, -1}},
         {{0, 0, 0, 0, 0, 0, 0, 0}}},
        {"FileCutInsideTheScores",
         RecordOf({{1, 2, Score("3 ")}, {2, 5, Score("1 ")}}).left(47),
         {{1, 2}, {2, 5}},
         {{2, 1, 1, 0, 0, 3, 0, 3}, {5, 0, 0, 0, 0, 0, 0, 0}}},
        {"EmptyFile", QByteArray(), {{1, -1}, {2, -1}}, {{0, 0, 0, 0, 0, 0, 0, 0}}},
    };
}

QStringList Clubs()
{
    QStringList clubs;
    for (int j = 0; j < kTeams; ++j)
        clubs << QStringLiteral("CLUB %1").arg(QChar('A' + j));
    return clubs;
}

// The two ways of reading the file.
enum class Reader { Decoded, Bytes };
void PrintTo(Reader reader, std::ostream* os)
{
    *os << (reader == Reader::Decoded ? "decoded" : "bytes");
}

int TeamOfSlot(Reader reader, const DaySeason& season, int slot)
{
    if (reader == Reader::Decoded)
        return SlotsOf(season.Day(1), season.TeamCount()).at(size_t(slot - 1)).team;
    return season.Raw(1).Team(slot, season.TeamCount());
}

std::vector<TeamTally> TallyOf(Reader reader, const DaySeason& season, DayPointsTable& points)
{
    const PointsScheme scheme{3, 1, 0};
    if (reader == Reader::Decoded)
        return TallySeason(SeasonDaysOf(season), scheme, Clubs(), points);
    return TallyDayFile(season, scheme, Clubs(), points);
}

class DayFormat : public ::testing::TestWithParam<std::tuple<Reader, DayCase>> {};

TEST_P(DayFormat, BothReadersSeeTheSameTeamsAndCountTheSameResults)
{
    const auto& [reader, c] = GetParam();
    const DaySeason season(c.file, kTeams);
    ASSERT_EQ(season.DayCount(), 18);
    for (const auto& [slot, team] : c.slotTeams)
        EXPECT_EQ(TeamOfSlot(reader, season, slot), team) << "slot " << slot;

    DayPointsTable points{};
    for (auto& row : points)
        row.fill(99); // every cell of the league is rewritten
    const std::vector<TeamTally> tally = TallyOf(reader, season, points);
    ASSERT_EQ(int(tally.size()), kTeams);
    for (const Expected& e : c.teams) {
        const TeamTally& t = tally[size_t(e.team)];
        EXPECT_EQ(t.Played, e.played) << "team " << e.team;
        EXPECT_EQ(t.Won, e.won) << "team " << e.team;
        EXPECT_EQ(t.Drawn, e.drawn) << "team " << e.team;
        EXPECT_EQ(t.Lost, e.lost) << "team " << e.team;
        EXPECT_EQ(t.GoalsFor, e.goalsFor) << "team " << e.team;
        EXPECT_EQ(t.GoalsAgainst, e.goalsAgainst) << "team " << e.team;
        EXPECT_EQ(points[size_t(e.team)][1], e.dayPoints) << "team " << e.team;
    }
    for (int j = 0; j < kTeams; ++j)
        for (int d = 2; d <= 18; ++d)
            EXPECT_EQ(points[size_t(j)][size_t(d)], 0) << j << " " << d;
    EXPECT_EQ(points[kTeams][1], 99); // a team the league does not have
    EXPECT_EQ(points[0][19], 99);     // a day it does not have
}

INSTANTIATE_TEST_SUITE_P(Cases, DayFormat,
                         ::testing::Combine(::testing::Values(Reader::Decoded, Reader::Bytes),
                                            ::testing::ValuesIn(Cases())),
                         [](const ::testing::TestParamInfo<DayFormat::ParamType>& info) {
                             return std::string(std::get<0>(info.param) == Reader::Decoded ? "Decoded_" : "Bytes_") +
                                    std::get<1>(info.param).name;
                         });

// The codec against the same table: every field where the table puts it,
// and every byte kept through a decode and an encode.
TEST(DayRecordCodec, ReadsTheFieldsWhereTheFormatTablePutsThem)
{
    const QByteArray bytes =
        RecordOf({{1, 2, Score("3 ")}, {2, -1, Score("F ")}, {18, 300, Score("12")}}) + QByteArray();
    QByteArray withReserved = bytes;
    withReserved.replace(82, 4, Hex("78 56 34 12"));
    const DayRecord r = DecodeDay(withReserved);
    EXPECT_EQ(r.Date, QStringLiteral("01/09/2026"));
    EXPECT_EQ(r.Teams(1), 2);
    EXPECT_EQ(r.Scores(1), QStringLiteral("3 "));
    EXPECT_EQ(r.Teams(2), -1);
    EXPECT_EQ(r.Scores(2), QStringLiteral("F "));
    EXPECT_EQ(r.Teams(18), 300);
    EXPECT_EQ(r.Scores(18), QStringLiteral("12"));
    EXPECT_EQ(r.Reserved, 0x12345678);
    EXPECT_EQ(EncodeDay(r), withReserved);
    const DayRecordBytes raw(withReserved.constData());
    EXPECT_EQ(raw.StoredTeam(18), 300);
    EXPECT_EQ(raw.ScoreByte(18, 1), '2');
    for (const DayCase& c : Cases())
        EXPECT_EQ(EncodeDay(DecodeDay(c.file)), c.file + QByteArray(86 - c.file.size(), '\0')) << c.name;
}

// The days of a file come whole from one read, never more than the league
// has, and a file that cannot be read says so.
TEST(DayFileRead, TakesTheLeaguesDaysAndSaysWhenTheFileCannotBeRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ETE.zrj"));
    const ReadResult<DaySeason> missing = DayFile::ReadSeason(path, kTeams);
    EXPECT_TRUE(missing.readable);
    EXPECT_EQ(missing.value.DayCount(), 18);
    EXPECT_FALSE(QFileInfo::exists(path));

    ASSERT_TRUE(DayFile::WriteDay(path, 3, DecodeDay(RecordOf({{1, 4, Score("2 ")}, {2, 5, Score("2 ")}}))));
    EXPECT_EQ(DayFile::ReadSeason(path, kTeams).value.Day(3).Teams(1), 4);
    EXPECT_EQ(DayFile::ReadSeason(path, kTeams, 2).value.Day(3).Teams(1), -1); // days after 2 not read
    EXPECT_EQ(DayFile::ReadDay(path, 3).value.Teams(2), 5);
    EXPECT_EQ(DayFile::ReadSeason(path, 30).value.DayCount(), 34); // never more than 18 teams

    ASSERT_TRUE(QDir().mkdir(dir.filePath(QStringLiteral("DOSSIER.zrj"))));
    EXPECT_FALSE(DayFile::ReadSeason(dir.filePath(QStringLiteral("DOSSIER.zrj")), kTeams).readable);
    EXPECT_FALSE(DayFile::ReadDay(dir.filePath(QStringLiteral("DOSSIER.zrj")), 1).readable);
}

// Whatever the texts, a record is 86 bytes with every field in its place:
// a character Windows-1252 lacks is one "?" byte, whether it is one UTF-16
// unit or two, and a text too long is cut to its field.
TEST(DayRecordCodec, EveryTextGivesARecordOfItsSizeWithTheFieldsInPlace)
{
    const struct {
        QString text;
        QByteArray date; // the date field as written
    } cases[] = {
        {QStringLiteral("😀😀"), QByteArray("??") + Blanks(8)},
        {QString(10, QChar(0xD83D)) + QStringLiteral("😀"), QByteArray(10, '?')},
        {QStringLiteral("😀").repeated(12), QByteArray(10, '?')},
        {QStringLiteral("日本"), QByteArray("??") + Blanks(8)},
        {QStringLiteral("a😀b😀c😀d😀e😀f"), QByteArray("a?b?c?d?e?")},
        {QStringLiteral("\x1b\u00e9\u20ac"), QByteArray("\x1b\xe9\x80") + Blanks(7)},
        {QStringLiteral("12/09/2026 et plus"), QByteArray("12/09/2026")},
        {QString(), Blanks(10)},
    };
    for (const auto& c : cases) {
        DayRecord r = DecodeDay(RecordOf({{1, 5, Score("1 ")}, {18, 300, Score("2 ")}}));
        r.Date = c.text;
        r.Scores(2) = c.text;
        r.Reserved = 0x01020304;
        const QByteArray bytes = EncodeDay(r);
        ASSERT_EQ(bytes.size(), kDayRecordSize) << c.text.toStdString();
        EXPECT_EQ(bytes.left(10), c.date) << c.text.toStdString();
        EXPECT_EQ(bytes.mid(48, 2), c.date.left(2)) << c.text.toStdString();
        const DayRecord back = DecodeDay(bytes);
        EXPECT_EQ(back.Teams(1), 5);
        EXPECT_EQ(back.Teams(18), 300);
        EXPECT_EQ(back.Scores(1), QStringLiteral("1 "));
        EXPECT_EQ(back.Scores(18), QStringLiteral("2 "));
        EXPECT_EQ(back.Reserved, 0x01020304);
    }
}

// Several days saved at once with texts no code page holds: the file keeps
// its size and every other day its bytes.
TEST(DayFileWriteDays, TextsOutsideTheCodePageNeverMoveTheDays)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ETE.zrj"));
    for (int d = 1; d <= 6; ++d)
        ASSERT_TRUE(DayFile::WriteDay(path, d, DecodeDay(RecordOf({{1, d, Score("1 ")}, {2, d + 1, Score("0 ")}}))));
    const QByteArray before = FileBytes(path);
    ASSERT_EQ(before.size(), 516);
    DayRecord two = DecodeDay(before.mid(kDayRecordSize, kDayRecordSize));
    two.Date = QStringLiteral("😀😀");
    DayRecord four = DecodeDay(before.mid(3 * kDayRecordSize, kDayRecordSize));
    four.Scores(1) = QStringLiteral("😀");
    ASSERT_TRUE(DayFile::WriteDays(path, {{2, two}, {4, four}}));
    const QByteArray after = FileBytes(path);
    ASSERT_EQ(after.size(), 516);
    for (int d : {1, 3, 5, 6})
        EXPECT_EQ(after.mid((d - 1) * kDayRecordSize, kDayRecordSize),
                  before.mid((d - 1) * kDayRecordSize, kDayRecordSize))
            << d;
    EXPECT_EQ(after.mid(kDayRecordSize, 10), QByteArray("??") + Blanks(8));
    EXPECT_EQ(DecodeDay(after.mid(kDayRecordSize, kDayRecordSize)).Teams(2), 3);
    EXPECT_EQ(after.mid(3 * kDayRecordSize + 46, 2), QByteArray("? "));
}

// A file whose read stops early, on an error or short of its size, is
// never saved over: saved, the days not read would be lost. /proc gives
// the system's own faults: its "mem" fails to read at its start, its
// "status" reads more than the size it announces.
TEST(DayFileWriteDays, AFileThatCannotBeReadToItsEndIsNeverSaved)
{
    const DayRecord day = DecodeDay(RecordOf({{1, 2, Score("1 ")}}));
    for (const char* file : {"/proc/self/mem", "/proc/self/status"}) {
        const QString path = QString::fromLatin1(file);
        if (RecordFile::KindOf(path) != RecordFile::Kind::Regular)
            GTEST_SKIP() << file << " is not there";
        std::vector<RecordFile::SaveStep> steps;
        RecordFile::SetFaultHook([&steps](RecordFile::SaveStep step, const QString&) {
            steps.push_back(step);
            return false; // nothing is ever written there
        });
        EXPECT_FALSE(DayFile::WriteDays(path, {{1, day}})) << file;
        RecordFile::SetFaultHook({});
        EXPECT_TRUE(steps.empty()) << file << ": a save was started";
    }
}

} // namespace

#include "diary/diaryrecord.h"
#include "support/corefixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A match with every field set, written byte by byte from the record table.
QByteArray FullMatchBytes()
{
    QByteArray b = Hex("01 00  00 00")                                      // Championnat, won
                   + Hex("50 61 72 69 73 20 73 67") + Blanks(4)             // Paris sg
                   + Hex("4C 79 6F 6E") + Blanks(8)                         // Lyon
                   + Hex("00 00")                                           // spare
                   + Hex("33 20  31 30")                                    // "3 " "10"
                   + Hex("30 36 2F 30 39 2F 32 30 32 36")                   // 06/09/2026
                   + Hex("02 00  01 00  FF FF")                             // atmosphere 2, stabilisé, no weather
                   + Hex("54 72 E8 73 20 62 65 61 75 20 6D 61 74 63 68 65") // Très beau matche
                   + Blanks(84);
    b += Hex("44 55 50 4F 4E 54") + Blanks(6);       // DUPONT
    b += Hex("41 42 43 44 45 46 47 48 49 4A 4B 4C"); // ABCDEFGHIJKL (13 typed)
    b += Blanks(18 * 12);
    b += Hex("32 20") + Blanks(2) + Blanks(18 * 2); // goals: 2 for DUPONT
    b += Hex("01 00 01 00") + QByteArray(36, '\0'); // played: both
    b += Hex("00 00 01 00") + QByteArray(36, '\0'); // yellow: slot 1
    b += Hex("01 00 00 00") + QByteArray(36, '\0'); // red: slot 0
    b += Hex("00 00 01 00") + QByteArray(36, '\0'); // injured: slot 1
    b += Hex("31 20");                              // own goals "1 "
    return b;
}

DiaryRecord FullMatch()
{
    DiaryRecord r;
    r.MatchKind = 1;
    r.MatchResult = 0;
    r.HomeTeam = CapitalisedTeam(QStringLiteral("  paris SG"));
    r.AwayTeam = CapitalisedTeam(QStringLiteral("LYON "));
    r.HomeScore = QStringLiteral("3");
    r.AwayScore = QStringLiteral("10");
    r.DateOfMatch = QStringLiteral("06/09/2026");
    r.Atmosphere = 2;
    r.Pitch = 1;
    r.Weather = -1;
    r.Comments = QStringLiteral("Très beau matche");
    r.PlayerName[0] = QStringLiteral("DUPONT");
    r.PlayerName[1] = QStringLiteral("ABCDEFGHIJKLM");
    r.PlayerGoals[0] = QStringLiteral("2");
    r.PlayerPlayed[0] = r.PlayerPlayed[1] = 1;
    r.YellowCard[1] = 1;
    r.RedCard[0] = 1;
    r.Injured[1] = 1;
    r.OwnGoals = QStringLiteral("1");
    return r;
}

class DiaryFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir_;
};

} // namespace

TEST(DiaryRecord, EveryFieldAtItsOffset)
{
    const QByteArray expected = FullMatchBytes();
    ASSERT_EQ(expected.size(), kDiaryRecordSize);
    EXPECT_EQ(EncodeDiary(FullMatch()), expected);
    const DiaryRecord back = DecodeDiary(expected);
    EXPECT_EQ(back.HomeTeam, QStringLiteral("Paris sg    "));
    EXPECT_EQ(back.PlayerName[1], QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(back.Weather, -1);
    EXPECT_EQ(back.Comments.left(16), QStringLiteral("Très beau matche"));
    EXPECT_FALSE(IsEmptyDiaryRecord(back));
    // Read and written again, the bytes stay, the spare field included.
    QByteArray withSpare = expected;
    withSpare[28] = char(0xAB);
    withSpare[29] = char(0xCD);
    EXPECT_EQ(EncodeDiary(DecodeDiary(withSpare)), withSpare);
}

TEST(DiaryRecord, TeamNamesAreCapitalisedAndTheEmptyRuleLooksAtTheSixthByte)
{
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"  paris SG", "Paris sg"}, {"PARIS SG", "Paris sg"}, {"étoile", "Étoile"}, {"   ", ""}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CapitalisedTeam(QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored)) << c.typed;

    EXPECT_TRUE(IsEmptyDiaryRecord(DecodeDiary(QByteArray())));
    EXPECT_TRUE(IsEmptyDiaryRecord(DecodeDiary(QByteArray(1, ' ')))); // a new file's blank byte
    DiaryRecord blankNames = FullMatch();
    blankNames.HomeTeam = QString(12, QLatin1Char(' '));
    blankNames.AwayTeam = QString(12, QLatin1Char(' '));
    EXPECT_FALSE(IsEmptyDiaryRecord(DecodeDiary(EncodeDiary(blankNames)))); // an erased match is written
    // A short name is still padded with blanks up to its 6th byte.
    DiaryRecord shortNames;
    shortNames.HomeTeam = QStringLiteral("A");
    EXPECT_FALSE(IsEmptyDiaryRecord(DecodeDiary(EncodeDiary(shortNames))));
}

TEST_F(DiaryFileTest, WritesAndReadsRecordsOfTheFile)
{
    // The first write into a new diary: exactly one record.
    const QString diary = Path("ETE.zrd");
    ASSERT_TRUE(WriteDiaryRecord(diary, 0, FullMatch())); // match 0 is match 1
    EXPECT_EQ(FileBytes(diary), FullMatchBytes());
    EXPECT_EQ(ReadDiaryRecord(diary, 0).value, DecodeDiary(FullMatchBytes()));
    // A record never written reads as zeros, and is empty.
    EXPECT_EQ(EncodeDiary(ReadDiaryRecord(diary, 7).value), QByteArray(kDiaryRecordSize, '\0'));

    // Record 3 first into an empty file: the blank byte stays at its start,
    // records 1 and 2 read as empty.
    const QString other = Path("HIVER.zrd");
    QFile(other).open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteDiaryRecord(other, 3, FullMatch()));
    const QByteArray bytes = FileBytes(other);
    ASSERT_EQ(bytes.size(), 3 * kDiaryRecordSize);
    EXPECT_EQ(bytes.left(1), QByteArray(" "));
    EXPECT_EQ(bytes.mid(1, 2 * kDiaryRecordSize - 1), QByteArray(2 * kDiaryRecordSize - 1, '\0'));
    EXPECT_TRUE(IsEmptyDiaryRecord(ReadDiaryRecord(other, 1).value));
    EXPECT_TRUE(IsEmptyDiaryRecord(ReadDiaryRecord(other, 2).value));
    EXPECT_FALSE(IsEmptyDiaryRecord(ReadDiaryRecord(other, 3).value));

    // A damaged diary (a length that is no multiple of 592) reads what is
    // there and zeros after it.
    const QString cut = Path("COURT.zrd");
    QFile f(cut);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(FullMatchBytes().left(300));
    f.close();
    EXPECT_EQ(EncodeDiary(ReadDiaryRecord(cut, 1).value), FullMatchBytes().left(300) + QByteArray(292, '\0'));

    // A folder in the diary's place: unreadable, and no save.
    ASSERT_TRUE(QDir().mkdir(Path("DOSSIER.zrd")));
    EXPECT_FALSE(ReadDiaryRecord(Path("DOSSIER.zrd"), 1).readable);
    EXPECT_FALSE(WriteDiaryRecord(Path("DOSSIER.zrd"), 1, FullMatch()));
}

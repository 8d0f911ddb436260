/*
 * Checks the binary codecs for league and match-day records against hand-written bytes, the league
 * validity rules, and the file helpers built on them. TenTeamLeagueBytes and TenTeamLeague
 * describe the same league twice, as raw bytes and through MakeLeague, so encoding one must give
 * the other; DayBytes plays that role for a day record. The LeagueFiles test goes through the
 * shared League() state, so it resets that state before and after use.
 */
#include "store/global.h"
#include "store/records.h"
#include "support/corefixtures.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A 10-team league, 3-1-0, 2 relegated, written byte by byte from the format:
// 18 names of 20 bytes, three points, title, category, division, two counts.
QByteArray TenTeamLeagueBytes()
{
    // The lengths add up to the 445-byte record: 18 names of 20 bytes make 360, the points take 6,
    // the title, category and division 25 each, and the two counts 4, so the title starts at byte
    // 366.
    return Hex("56 61 69 6C 6C 61 6E 74 65") + Blanks(11)               // Vaillante
           + Hex("C9 74 6F 69 6C 65") + Blanks(14)                      // Étoile
           + Hex("5A E8 62 72 65 73") + Blanks(14)                      // Zèbres
           + Hex("53 61 69 6E 74 2D 44 65 6E 69 73") + Blanks(9)        // Saint-Denis
           + Hex("4C 69 6F 6E 73") + Blanks(15)                         // Lions
           + Hex("43 61 73 74 6F 72 73") + Blanks(13)                   // Castors
           + Hex("4F 6C 79 6D 70 69 63") + Blanks(13)                   // Olympic
           + Hex("44 72 61 67 6F 6E 73") + Blanks(13)                   // Dragons
           + Hex("4D 6F 75 65 74 74 65 73") + Blanks(12)                // Mouettes
           + Hex("41 6C 6F 75 65 74 74 65 73") + Blanks(11)             // Alouettes
           + Blanks(8 * 20)                                             // slots 11..18
           + Hex("03 00 01 00 00 00")                                   // 3, 1, 0 points
           + Hex("43 6F 75 70 65 20 64 27 65 73 73 61 69") + Blanks(12) // Coupe d'essai
           + Hex("53 65 6E 69 6F 72") + Blanks(19)                      // Senior
           + Hex("48 6F 6E 6E 65 75 72") + Blanks(18)                   // Honneur
           + Hex("0A 00 02 00");                                        // 10 teams, 2 down
}

LeagueRecord TenTeamLeague()
{
    // The trailing 3, 1, 0, 2 match the points and relegated count in the bytes; the encoding test
    // shows MakeLeague leaves slots 11 to 18 as blanks.
    return MakeLeague({QStringLiteral("Vaillante"), QStringLiteral("Étoile"), QStringLiteral("Zèbres"),
                       QStringLiteral("Saint-Denis"), QStringLiteral("Lions"), QStringLiteral("Castors"),
                       QStringLiteral("Olympic"), QStringLiteral("Dragons"), QStringLiteral("Mouettes"),
                       QStringLiteral("Alouettes")},
                      3, 1, 0, 2);
}

// Day 1: date, slot 1 team 3 "3", slot 2 team 0 with no score, slot 3 no team
// "F", slot 4 team 9 "12", slots 5..18 never written, reserved 0x12345678.
QByteArray DayBytes()
{
    // The 86 bytes split as a 10-byte date, 18 two-byte team numbers from byte 10, 18
    // two-character scores from byte 46 and a 4-byte reserved field at byte 82; numbers are stored
    // low byte first, as 03 00 for team 3 shows.
    return Hex("30 35 2F 30 33 2F 32 30 30 30") // 05/03/2000
           + Hex("03 00 00 00 FF FF 09 00") + QByteArray(14 * 2, '\0') + Hex("33 20 20 20 46 20 31 32") +
           QByteArray(14 * 2, '\0') + Hex("78 56 34 12");
}

} // namespace

TEST(LeagueRecordCodec, MatchesTheHandWrittenBytes)
{
    const QByteArray expected = TenTeamLeagueBytes();
    ASSERT_EQ(expected.size(), 445);
    // Comparing spaced hex dumps makes a failure show which byte differs.
    EXPECT_EQ(EncodeLeague(TenTeamLeague()).toHex(' '), expected.toHex(' '));

    const LeagueRecord decoded = DecodeLeague(expected);
    // Decoding keeps the blank padding of a fixed-width text; only the Category and Division
    // checks trim it.
    EXPECT_EQ(decoded.Names(2), QStringLiteral("Étoile") + Blanks(14));
    EXPECT_EQ(decoded.Title, QStringLiteral("Coupe d'essai") + Blanks(12));
    EXPECT_EQ(decoded.Category.trimmed(), QStringLiteral("Senior"));
    EXPECT_EQ(decoded.Division.trimmed(), QStringLiteral("Honneur"));
    EXPECT_EQ(decoded.TeamCount, 10);
    EXPECT_EQ(decoded.RelegatedCount, 2);
    // Re-encoding the decoded record must give the input back byte for byte, so no field is lost
    // or normalised on the way through.
    EXPECT_EQ(EncodeLeague(decoded), expected);
}

TEST(LeagueRecordCodec, LongTextsAreCutAndShortFilesReadAsZeros)
{
    LeagueRecord r = TenTeamLeague();
    // A name longer than its 20-byte box is cut, not spilled: slot 2 still starts at byte 20 with
    // a one-byte É.
    r.Names(1) = QStringLiteral("Association Sportive X"); // 22 characters
    r.Title = QStringLiteral("Championnat départemental de Paris");
    const QByteArray bytes = EncodeLeague(r);
    EXPECT_EQ(bytes.mid(0, 20), QByteArray("Association Sportive"));
    EXPECT_EQ(bytes.mid(20, 6), QByteArray("\xC9toile"));
    // The title at 18 × 20 + 6 = 366 keeps only its first 25 characters, with é again one byte.
    EXPECT_EQ(bytes.mid(366, 25), QByteArray("Championnat d\xE9partemental"));

    // A one-byte input decodes as if the missing 444 bytes were zeros, so the count is 0, the
    // first name is the space plus 19 zero characters, and validation fails.
    const LeagueRecord empty = DecodeLeague(QByteArray(1, ' '));
    EXPECT_EQ(empty.TeamCount, 0);
    EXPECT_EQ(empty.Names(1), QStringLiteral(" ") + QString(19, QChar(0)));
    EXPECT_FALSE(IsValidLeague(empty));
}

TEST(LeagueRecordCodec, ValidTeamAndRelegatedCounts)
{
    struct Case {
        int teams;
        int relegated;
        bool valid;
    };
    // Accepted pairs are even team counts from 10 to 18 with 1 to 4 relegated; 11, 8, 20, 0 or
    // negative teams, and 0 or 5 relegated, are refused.
    const Case cases[] = {{10, 1, true},  {12, 4, true}, {18, 2, true},  {16, 3, true},  {0, 0, false},  {11, 2, false},
                          {20, 2, false}, {8, 2, false}, {10, 0, false}, {10, 5, false}, {-10, 2, false}};
    for (const Case& c : cases) {
        LeagueRecord r;
        r.TeamCount = qint16(c.teams);
        r.RelegatedCount = qint16(c.relegated);
        EXPECT_EQ(IsValidLeague(r), c.valid) << c.teams << "/" << c.relegated;
    }
}

TEST(DayRecordCodec, DecodesTheHandWrittenBytesAndKeepsThemAcrossAWrite)
{
    const QByteArray bytes = DayBytes();
    ASSERT_EQ(bytes.size(), 86);
    const DayRecord r = DecodeDay(bytes);
    EXPECT_EQ(r.Date, QStringLiteral("05/03/2000"));
    EXPECT_EQ(r.Teams(1), 3);
    EXPECT_EQ(r.Scores(1), QStringLiteral("3 "));
    // FF FF reads as a signed 16-bit -1, the mark for a slot with no team.
    EXPECT_EQ(r.Teams(3), -1);
    EXPECT_EQ(r.Scores(3), QStringLiteral("F "));
    EXPECT_EQ(r.Scores(4), QStringLiteral("12"));
    EXPECT_EQ(r.Reserved, 0x12345678);
    EXPECT_EQ(EncodeDay(r), bytes); // reserved field and zero slots kept
}

TEST(DayRecordCodec, NeverWrittenSlotsBecomeEmptyButTeamZeroStays)
{
    DayRecord r = DecodeDay(DayBytes());
    // With 10 teams, slots 1 to 10 are checked: an all-zero slot (5 to 10 here) becomes team -1
    // with a score that starts with a zero character, which ControlText reads as empty.
    ClearNeverWrittenSlots(r, 10);
    // Slot 2 holds team 0 with a blank score: a written slot.
    EXPECT_EQ(r.Teams(2), 0);
    EXPECT_EQ(r.Scores(2), QStringLiteral("  "));
    for (int k = 5; k <= 10; ++k) {
        EXPECT_EQ(r.Teams(k), -1) << k;
        EXPECT_EQ(r.Scores(k), QString(QChar(0)) + QLatin1Char(' ')) << k;
    }
    // Slots beyond the league's teams are left alone.
    EXPECT_EQ(r.Teams(11), 0);
    // Slot 11 keeps its raw zeros because it lies beyond the team count passed in.
    EXPECT_EQ(r.Scores(11), QString(2, QChar(0)));
}

TEST(DayRecordCodec, EncodesDateAndScoresPadded)
{
    DayRecord r = DecodeDay(QByteArray());
    r.Date = QString();
    r.Teams(1) = 17;
    r.Scores(1) = QStringLiteral("F");
    r.Reserved = -1;
    const QByteArray bytes = EncodeDay(r);
    EXPECT_EQ(bytes.size(), 86);
    // A null date is written as 10 blanks, not zeros.
    EXPECT_EQ(bytes.left(10), Blanks(10));
    // Team 17 lands in the first team slot at byte 10, low byte first.
    EXPECT_EQ(bytes.mid(10, 2), Hex("11 00"));
    EXPECT_EQ(bytes.mid(46, 2), QByteArray("F "));
    // -1 in the reserved field is written as four FF bytes at byte 82.
    EXPECT_EQ(bytes.mid(82, 4), Hex("FF FF FF FF"));
}

TEST(LeagueFiles, ReadLeagueCutsNamesToTheirBoxAndKeepsTextPadding)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray bytes = TenTeamLeagueBytes();
    // The non-ASCII last byte of this 20-character name lies past the 15 characters ReadLeague
    // keeps.
    bytes.replace(0, 20, QByteArray("Association Sportiv\xE9"));
    const QString path = dir.filePath(QStringLiteral("ETE.zrv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    // League() is shared; resetting it here and at the end keeps other tests from seeing this
    // league.
    League() = LeagueState{};
    League().LeagueFileName = path;
    EXPECT_TRUE(ReadLeague());
    const LeagueState& s = League();
    // ReadLeague cuts each name to 15 characters but keeps trailing blanks, so Lions stays padded
    // and empty slot 11 reads as 15 spaces, while the title keeps all 25.
    EXPECT_EQ(s.Record.Names(1), QStringLiteral("Association Spo"));
    EXPECT_EQ(s.Record.Names(5), QStringLiteral("Lions          "));
    EXPECT_EQ(s.Record.Names(11), QString(15, QLatin1Char(' ')));
    EXPECT_EQ(s.Record.Title.size(), 25);
    EXPECT_EQ(s.Record.WinPoints, 3);
    EXPECT_EQ(s.Record.TeamCount, 10);
    EXPECT_EQ(s.Record.RelegatedCount, 2);
    League() = LeagueState{};
}

TEST(LeagueFiles, FileNamesDropTheLastCharacter)
{
    // Each helper replaces the last character of the league name with j or d; a name that is only
    // an extension works too.
    EXPECT_EQ(DayFileNameOf(QStringLiteral("ETE.zrv")), QStringLiteral("ETE.zrj"));
    EXPECT_EQ(DiaryFileNameOf(QStringLiteral("ETE.zrv")), QStringLiteral("ETE.zrd"));
    EXPECT_EQ(DayFileNameOf(QStringLiteral(".zrv")), QStringLiteral(".zrj"));
    EXPECT_EQ(DiaryFileNameOf(QStringLiteral(".zrv")), QStringLiteral(".zrd"));
}

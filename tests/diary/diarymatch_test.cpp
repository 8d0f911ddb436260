#include "diary/diarymatch.h"
#include "store/texts.h"
#include "support/corefixtures.h"

#include <gtest/gtest.h>

namespace {

// A match as the window would show it after typing.
MatchShown TypedMatch()
{
    MatchShown s;
    s.kind = 2;
    s.result = 1;
    s.home = QStringLiteral("  paris SG");
    s.away = QStringLiteral("LYON");
    s.homeScore = QStringLiteral("2");
    s.awayScore = QStringLiteral("2");
    s.date = QStringLiteral("05/03/2000");
    s.atmosphere = 3;
    s.pitch = 5;
    s.weather = 0;
    s.comments = QStringLiteral("Sous la pluie\nmais content");
    s.ownGoals = QStringLiteral("1");
    s.names[0] = QStringLiteral("MOI");
    s.names[1] = QStringLiteral("ABCDEFGHIJKLM"); // the roster box takes 13
    s.goals[0] = QStringLiteral("2");
    s.played[0] = s.played[1] = true;
    s.yellow[1] = true;
    s.red[0] = true;
    s.injured[1] = true;
    return s;
}

} // namespace

TEST(DiaryMatch, AWriteStoresWhatTheWindowShowsFittedToTheFields)
{
    DiaryRecord buffer;
    buffer.Spare = QByteArray("\x12\x34", 2);
    const QByteArray bytes = EncodeDiary(RecordFromShown(TypedMatch(), buffer));
    ASSERT_EQ(bytes.size(), kDiaryRecordSize);
    EXPECT_EQ(bytes.mid(0, 4), Hex("02 00 01 00"));
    EXPECT_EQ(bytes.mid(4, 12), QByteArray("Paris sg    ")); // leading blanks gone, 4 blanks after
    EXPECT_EQ(bytes.mid(16, 12), QByteArray("Lyon        "));
    EXPECT_EQ(bytes.mid(28, 2), QByteArray("\x12\x34", 2)); // the spare bytes of the buffer
    EXPECT_EQ(bytes.mid(30, 14), QByteArray("2 2 05/03/2000"));
    EXPECT_EQ(bytes.mid(44, 6), Hex("03 00 05 00 00 00"));
    // A line break is kept as CR LF.
    EXPECT_EQ(bytes.mid(50, 27), QByteArray("Sous la pluie\r\nmais content"));
    EXPECT_EQ(bytes.mid(150, 24), QByteArray("MOI         ABCDEFGHIJKL")); // 13 typed, 12 kept
    EXPECT_EQ(bytes.mid(390, 4), QByteArray("2   "));
    EXPECT_EQ(bytes.mid(430, 4), Hex("01 00 01 00"));
    EXPECT_EQ(bytes.mid(470, 4), Hex("00 00 01 00"));
    EXPECT_EQ(bytes.mid(510, 4), Hex("01 00 00 00"));
    EXPECT_EQ(bytes.mid(550, 4), Hex("00 00 01 00"));
    EXPECT_EQ(bytes.mid(590, 2), QByteArray("1 "));
}

TEST(DiaryMatch, ABlankTeamBoxKeepsTheNameTheBufferHolds)
{
    DiaryRecord buffer;
    buffer.HomeTeam = QStringLiteral("Nantes      ");
    buffer.AwayTeam = QStringLiteral("Brest       ");
    const struct {
        const char* home;
        const char* away;
        const char* storedHome;
        const char* storedAway;
    } cases[] = {
        {"", "Lyon", "Nantes      ", "Lyon        "},
        {"            ", "", "Nantes      ", "Brest       "}, // an erased match read back
        {"vAnnes", "  ", "Vannes      ", "Brest       "},
    };
    for (const auto& c : cases) {
        MatchShown s;
        s.home = QString::fromLatin1(c.home);
        s.away = QString::fromLatin1(c.away);
        const DiaryRecord r = RecordFromShown(s, buffer);
        EXPECT_EQ(r.HomeTeam, QString::fromLatin1(c.storedHome)) << c.home << "/" << c.away;
        EXPECT_EQ(r.AwayTeam, QString::fromLatin1(c.storedAway)) << c.home << "/" << c.away;
    }
}

TEST(DiaryMatch, AReadShowsTheRecordCutToEachBox)
{
    DiaryRecord r = RecordFromShown(TypedMatch(), DiaryRecord());
    r.PlayerGoals[1] = QStringLiteral("  ");
    r.Comments = QString(100, QLatin1Char('x'));
    MatchShown before;
    before.names[0] = QStringLiteral("MOI");
    before.names[1] = QStringLiteral("ABCDEFGHIJKLM");
    before.goals[5] = QStringLiteral("9"); // a slot without a player keeps its row

    const MatchShown shown = ShownAfterRead(before, r, 2);
    EXPECT_EQ(shown.home, QStringLiteral("Paris sg    ")); // all 12 characters
    EXPECT_EQ(shown.away, QStringLiteral("Lyon        "));
    EXPECT_EQ(shown.kind, 2);
    EXPECT_EQ(shown.homeScore, QStringLiteral("2 "));
    EXPECT_EQ(shown.date, QStringLiteral("05/03/2000"));
    EXPECT_EQ(shown.comments, QString(99, QLatin1Char('x'))); // the box takes 99
    EXPECT_EQ(shown.ownGoals, QStringLiteral("1"));
    EXPECT_EQ(shown.goals[0], QStringLiteral("2")); // "2 " in a one-character box
    EXPECT_EQ(shown.goals[1], QStringLiteral(" "));
    EXPECT_EQ(shown.goals[5], QStringLiteral("9"));
    EXPECT_TRUE(shown.red[0]);
    EXPECT_TRUE(shown.injured[1]);
    // Only record 1 brings the roster: the 13-character name stays here.
    EXPECT_EQ(shown.names[1], QStringLiteral("ABCDEFGHIJKLM"));
    EXPECT_EQ(ShownAfterRead(before, r, 1).names[1], QStringLiteral("ABCDEFGHIJKL"));

    // A comment comes back as typed, line breaks included, without the
    // blanks that pad its field.
    EXPECT_EQ(ShownAfterRead(before, RecordFromShown(TypedMatch(), DiaryRecord()), 2).comments,
              QStringLiteral("Sous la pluie\nmais content"));
}

TEST(DiaryMatch, EmptyRecordsAndDamagedIndexes)
{
    MatchShown before = TypedMatch();
    // A never-written record changes nothing, not even the roster.
    EXPECT_EQ(ShownAfterRead(before, DecodeDiary(QByteArray()), 1), before);
    EXPECT_EQ(ShownAfterRead(before, DecodeDiary(QByteArray()), 3), before);

    // Record 1 empty but holding a roster (stored by the roster window):
    // the names come from it, the match shown stays.
    std::array<QString, kRosterSize> roster;
    roster[0] = QStringLiteral("Dupont");
    roster[2] = QStringLiteral("MARTIN");
    const DiaryRecord rosterOnly = DecodeDiary(EncodeDiary(WithRoster(DecodeDiary(QByteArray()), roster)));
    ASSERT_TRUE(IsEmptyDiaryRecord(rosterOnly));
    ASSERT_TRUE(HoldsRoster(rosterOnly));
    const MatchShown withRoster = ShownAfterRead(before, rosterOnly, 1);
    EXPECT_EQ(withRoster.names[0], QStringLiteral("DUPONT"));
    EXPECT_EQ(withRoster.names[1], QString());
    EXPECT_EQ(withRoster.names[2], QStringLiteral("MARTIN"));
    EXPECT_EQ(withRoster.home, before.home);
    EXPECT_FALSE(HoldsRoster(DecodeDiary(QByteArray(1, ' '))));

    // Indexes outside their lists select nothing rather than keeping the
    // previous match's choice.
    DiaryRecord damaged = RecordFromShown(TypedMatch(), DiaryRecord());
    damaged.MatchKind = 3;
    damaged.MatchResult = -2;
    damaged.Atmosphere = 4;
    damaged.Pitch = 6;
    damaged.Weather = 32767;
    const MatchShown shown = ShownAfterRead(before, damaged, 2);
    EXPECT_EQ(shown.kind, -1);
    EXPECT_EQ(shown.result, -1);
    EXPECT_EQ(shown.atmosphere, -1);
    EXPECT_EQ(shown.pitch, -1);
    EXPECT_EQ(shown.weather, -1);
}

TEST(DiaryMatch, RosterNamesAndErasedMatches)
{
    EXPECT_EQ(RosterName(QStringLiteral("  paul ")), QStringLiteral("PAUL"));
    EXPECT_EQ(RosterName(QStringLiteral("abcdefghijklm")), QStringLiteral("ABCDEFGHIJKLM"));
    EXPECT_EQ(RosterCaption(QStringLiteral("abcdefghijklm")), QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(RosterCaption(QString(12, QChar(0))), QString());

    DiaryRecord erased = RecordFromShown(TypedMatch(), DiaryRecord());
    erased.HomeTeam = erased.AwayTeam = QString(12, QLatin1Char(' '));
    EXPECT_TRUE(IsErasedMatch(erased));
    EXPECT_FALSE(IsErasedMatch(DecodeDiary(QByteArray())));
    EXPECT_FALSE(IsErasedMatch(RecordFromShown(TypedMatch(), DiaryRecord())));

    // Clearing keeps only the names.
    const MatchShown cleared = ClearedMatch(TypedMatch());
    MatchShown expected;
    expected.names = TypedMatch().names;
    EXPECT_EQ(cleared, expected);
}

TEST(DiaryMatch, TheReportsCountWhatTheBoxesShow)
{
    // A player's goals field as files hold it: padded, typed over two
    // characters by another program, cut by a zero byte, never written.
    const struct {
        QString stored;
        int goals;
    } goals[] = {
        {QStringLiteral("3 "), 3},
        {QStringLiteral(" 3"), 0},
        {QStringLiteral("12"), 1},
        {QString(2, QChar(0)), 0},
        {QStringLiteral("9") + QChar(0), 9},
        {QChar(0) + QStringLiteral("4"), 0},
        {QString(), 0},
        {QStringLiteral("  "), 0},
    };
    MatchShown named;
    named.names[0] = QStringLiteral("MOI");
    for (const auto& g : goals) {
        DiaryRecord r = RecordFromShown(TypedMatch(), DiaryRecord());
        r.PlayerGoals[0] = g.stored;
        EXPECT_EQ(PlayerGoalsValue(g.stored), g.goals) << g.stored.toStdString();
        // The count is that of the box the match window fills from it.
        EXPECT_EQ(PlayerGoalsValue(g.stored), ScoreValue(ShownAfterRead(named, r, 2).goals[0]))
            << g.stored.toStdString();
    }

    // Team fields: an erased match holds blanks before any zero byte, and
    // has a sixth character (else it is a record never written).
    const QString zeros(6, QChar(0));
    const struct {
        QString home, away;
        bool erased;
    } teams[] = {
        {QString(12, QLatin1Char(' ')), QString(12, QLatin1Char(' ')), true},
        {QString(6, QLatin1Char(' ')) + zeros, QString(12, QLatin1Char(' ')), true},
        {QChar(0) + QString(11, QLatin1Char(' ')), QString(12, QLatin1Char(' ')), true},
        {QStringLiteral("  a") + QString(9, QLatin1Char(' ')), QString(12, QLatin1Char(' ')), false},
        {QString(12, QLatin1Char(' ')), QStringLiteral("Lyon        "), false},
        {QString(12, QChar(0)), QString(12, QChar(0)), false},
        {QString(5, QLatin1Char(' ')) + QChar(0) + QString(6, QLatin1Char(' ')),
         QString(5, QLatin1Char(' ')) + QChar(0) + QString(6, QLatin1Char(' ')), false},
    };
    for (const auto& t : teams) {
        DiaryRecord r = RecordFromShown(TypedMatch(), DiaryRecord());
        r.HomeTeam = t.home;
        r.AwayTeam = t.away;
        EXPECT_EQ(IsErasedMatch(r), t.erased) << t.home.toStdString() << "|" << t.away.toStdString();
    }
}

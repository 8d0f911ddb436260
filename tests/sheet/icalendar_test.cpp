// The season as an iCalendar file, checked against RFC 5545's rules for
// lines, folding and escaping; the file read back by a real parser is
// checked by the command-line tests.
#include "sheet/icalendar.h"
#include "store/matchdays.h"
#include "support/corefixtures.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The content lines of a file, unfolded (a CR LF followed by a blank joins
// the next line).
QStringList Unfolded(const QByteArray& bytes)
{
    QByteArray joined = bytes;
    // Removing each CR LF that is followed by one blank undoes folding. This must come before the
    // split, because a folded content line spans a CR LF.
    joined.replace("\r\n ", "");
    QStringList lines = QString::fromUtf8(joined).split(QStringLiteral("\r\n"));
    // A well-formed file ends with CR LF, so the split leaves an empty last element. Dropping it
    // keeps first() and last() on real content lines: "A\r\nB\r\n" gives ["A","B",""], then
    // ["A","B"].
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList ValuesOf(const QByteArray& bytes, const QString& name)
{
    QStringList values;
    // A line matches only when the whole name is followed by a colon, so callers pass parameters
    // as part of the name, such as "DTSTART;VALUE=DATE". The value is what follows that colon.
    for (const QString& line : Unfolded(bytes))
        if (line.startsWith(name + QLatin1Char(':')))
            values << line.mid(name.size() + 1);
    return values;
}

// Ten teams, days 1 and 2 written: day 1 played on 06/09/2026, day 2 not
// yet, dated 13/09/2026; day 3 written with "reporté" as its date.
DaySeason TenTeams(const QString& dayTwoDate = QStringLiteral("13/09/2026"))
{
    // Days 4 onward stay all zero bytes, and the tests below expect no event from them.
    QByteArray bytes(LastDay(10) * kDayRecordSize, '\0');
    const auto put = [&bytes](int day, const DayRecord& r) {
        // Days are numbered from 1: day 1 occupies the first kDayRecordSize bytes.
        bytes.replace((day - 1) * kDayRecordSize, kDayRecordSize, EncodeDay(r));
    };
    // Consecutive slots form a match, home then away. Slots 0 and 1 with scores "2 " and "1 " give
    // "ALPHA 2 - 1 BRAVO\, FILS". Slots 6 and 7, with blank scores, give a summary without a
    // score.
    put(1, MakeDay(QStringLiteral("06/09/2026"), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                   {"2 ", "1 ", "F ", "3 ", "0 ", "0 ", "  ", "  ", "T ", "1 "}));
    put(2, MakeDay(dayTwoDate, {1, 0, 3, 2, 5, 4, 7, 6, 9, 8}, QStringList(10, QStringLiteral("  "))));
    // "reporté" is not a date, so day 3 yields no event and is listed as undated. Its -1 slots
    // leave matches without teams.
    put(3, MakeDay(QStringLiteral("reporté"), {2, 0, 1, 3, -1, -1, 7, 5, 9, 4}, QStringList(10, QStringLiteral("  "))));
    return DaySeason(bytes, 10);
}

QStringList Clubs()
{
    return {QStringLiteral("ALPHA"),       QStringLiteral("BRAVO, FILS"), QStringLiteral("C;D"),
            QStringLiteral("BACK\\SLASH"), QStringLiteral("\"QUOTE\""),   QStringLiteral("<B>"),
            QStringLiteral("ÉTOILE"),      QStringLiteral("GOLF"),        QStringLiteral("HOTEL"),
            QStringLiteral("INDIA")};
}

// The UID test below shows that both fileName and title change every UID.
const IcsLeague kLeague{QStringLiteral("ETE.zrv"), QStringLiteral("COUPE D'ÉTÉ - SENIORS"),
                        QStringLiteral("Division 1")};

} // namespace

TEST(IcsLine, FoldsAt75OctetsNeverInsideACharacter)
{
    // ASCII, then two-byte letters that straddle every possible cut.
    for (const QString& text : {QStringLiteral("DESCRIPTION:") + QString(200, QLatin1Char('x')),
                                QStringLiteral("SUMMARY:a") + QString(100, QChar(0xE9)),
                                QStringLiteral("SUMMARY:") + QString(100, QChar(0x20AC))}) {
        const QByteArray folded = IcsLine(text);
        ASSERT_TRUE(folded.endsWith("\r\n"));
        // Dropping the final CR LF and splitting on LF leaves a CR on every physical line but the
        // last.
        const QList<QByteArray> lines = folded.left(folded.size() - 2).split('\n');
        ASSERT_GT(lines.size(), 1);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QByteArray line = lines.at(i);
            if (i + 1 < lines.size()) {
                ASSERT_TRUE(line.endsWith('\r'));
                line.chop(1);
            }
            EXPECT_LE(line.size(), 75) << i;
            if (i + 1 < lines.size()) {
                // Requiring more than 70 octets shows the fold backs off only the few bytes of a
                // multibyte character. "SUMMARY:" (8) plus 22 euro signs of 3 octets each makes
                // 74.
                EXPECT_GT(line.size(), 70) << i << " (coupé trop tôt)";
            }
            if (i > 0) {
                EXPECT_TRUE(line.startsWith(' '));
            }
            // Each physical line is valid UTF-8 on its own.
            EXPECT_EQ(QString::fromUtf8(line).toUtf8(), line) << i;
        }
        EXPECT_EQ(Unfolded(folded), QStringList{text});
    }
    // The limit counts octets without the CR LF: 75 letters fit on one line, and a 76th moves to
    // the continuation " y".
    EXPECT_EQ(IcsLine(QString(75, QLatin1Char('y'))), QByteArray(75, 'y') + "\r\n");
    EXPECT_EQ(IcsLine(QString(76, QLatin1Char('y'))), QByteArray(75, 'y') + "\r\n y\r\n");
}

TEST(IcsText, EscapesWhatRfc5545Escapes)
{
    // Comma, semicolon, backslash and newline are escaped, the newline as backslash-n; the quote
    // and "<" pass through unchanged.
    EXPECT_EQ(IcsText(QStringLiteral("a,b;c\\d\"e<f\ng")), QStringLiteral("a\\,b\\;c\\\\d\"e<f\\ng"));
}

TEST(FixturesIcs, OneEventPerMatchOfADatedDay)
{
    const SeasonIcs ics = FixturesIcs(TenTeams(), Clubs(), kLeague);
    EXPECT_EQ(ics.undated, QList<int>({3}));
    const QStringList lines = Unfolded(ics.bytes);
    EXPECT_EQ(lines.first(), QStringLiteral("BEGIN:VCALENDAR"));
    EXPECT_EQ(lines.last(), QStringLiteral("END:VCALENDAR"));
    EXPECT_TRUE(lines.contains(QStringLiteral("VERSION:2.0")));
    // Five matches on each of days 1 and 2 make ten events; day 3 adds none.
    EXPECT_EQ(ValuesOf(ics.bytes, QStringLiteral("BEGIN")).count(QStringLiteral("VEVENT")), 10);
    // Every physical line ends with CR LF and holds at most 75 octets.
    for (const QByteArray& line : ics.bytes.split('\n')) {
        if (line.isEmpty())
            continue;
        EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
        // The size minus one discounts the CR left by splitting on LF.
        EXPECT_LE(line.size() - 1, 75) << line.toStdString();
    }
    // Equal counts mean no bare LF appears anywhere.
    EXPECT_EQ(ics.bytes.count("\n"), ics.bytes.count("\r\n"));
    const QStringList summaries = ValuesOf(ics.bytes, QStringLiteral("SUMMARY"));
    ASSERT_EQ(summaries.size(), 10);
    EXPECT_EQ(summaries.at(0), QStringLiteral("ALPHA 2 - 1 BRAVO\\, FILS"));
    EXPECT_EQ(summaries.at(1), QStringLiteral("C\\;D F - 3 BACK\\\\SLASH"));
    EXPECT_EQ(summaries.at(2), QStringLiteral("\"QUOTE\" 0 - 0 <B>"));
    EXPECT_EQ(summaries.at(3), QStringLiteral("ÉTOILE - GOLF")); // not played
    // Index 5 is day 2's first match, teams 1 and 0, so BRAVO is at home.
    EXPECT_EQ(summaries.at(5), QStringLiteral("BRAVO\\, FILS - ALPHA"));
    const QStringList starts = ValuesOf(ics.bytes, QStringLiteral("DTSTART;VALUE=DATE"));
    EXPECT_EQ(starts.count(QStringLiteral("20260906")), 5);
    EXPECT_EQ(starts.count(QStringLiteral("20260913")), 5);
    // An all-day event ends the day after it starts: 20260906 gives 20260907.
    EXPECT_EQ(ValuesOf(ics.bytes, QStringLiteral("DTEND;VALUE=DATE")).count(QStringLiteral("20260907")), 5);
    EXPECT_EQ(ValuesOf(ics.bytes, QStringLiteral("DESCRIPTION")).at(0),
              QStringLiteral("COUPE D'ÉTÉ - SENIORS\\, Division 1\\nJournée 1\\nScore : 2 - 1"));
    // The stamp: the last day played, whatever the clock says.
    const QStringList stamps = ValuesOf(ics.bytes, QStringLiteral("DTSTAMP"));
    // Only day 1 holds a score; day 2's scores are blank, so the stamp is midnight UTC of
    // 06/09/2026.
    EXPECT_EQ(stamps, QStringList(10, QStringLiteral("20260906T000000Z")));
    const QStringList uids = ValuesOf(ics.bytes, QStringLiteral("UID"));
    EXPECT_EQ(QSet<QString>(uids.begin(), uids.end()).size(), 10);
}

TEST(FixturesIcs, TheSameMatchKeepsItsUidWhereverTheLeagueIs)
{
    const SeasonIcs first = FixturesIcs(TenTeams(), Clubs(), kLeague);
    // The same inputs give the same bytes, so nothing depends on the clock.
    EXPECT_EQ(FixturesIcs(TenTeams(), Clubs(), kLeague).bytes, first.bytes);
    // A new date for day 2: the same events, moved.
    const SeasonIcs moved = FixturesIcs(TenTeams(QStringLiteral("20/09/2026")), Clubs(), kLeague);
    // The UID ignores the date: day 2 moves, its events keep their UIDs, and only the bytes
    // change.
    EXPECT_EQ(ValuesOf(moved.bytes, QStringLiteral("UID")), ValuesOf(first.bytes, QStringLiteral("UID")));
    EXPECT_NE(moved.bytes, first.bytes);
    // Another league (another file name or title): other events.
    IcsLeague other = kLeague;
    other.fileName = QStringLiteral("HIVER.zrv");
    const QStringList otherUids = ValuesOf(FixturesIcs(TenTeams(), Clubs(), other).bytes, QStringLiteral("UID"));
    other = kLeague;
    other.title = QStringLiteral("COUPE D'HIVER - SENIORS");
    const QStringList titledUids = ValuesOf(FixturesIcs(TenTeams(), Clubs(), other).bytes, QStringLiteral("UID"));
    for (const QString& uid : ValuesOf(first.bytes, QStringLiteral("UID"))) {
        EXPECT_FALSE(otherUids.contains(uid));
        EXPECT_FALSE(titledUids.contains(uid));
        // Each UID is 32 lowercase hex digits followed by "@zorvane".
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}@zorvane$")).match(uid).hasMatch());
    }
}

TEST(FixturesIcs, OneTeamsCalendarHoldsItsMatchesOnly)
{
    // With team 3 given, only its matches appear: day 1 (2 against 3) and day 2 (3 against 2).
    const SeasonIcs ics = FixturesIcs(TenTeams(), Clubs(), kLeague, 3);
    const QStringList summaries = ValuesOf(ics.bytes, QStringLiteral("SUMMARY"));
    EXPECT_EQ(summaries,
              QStringList({QStringLiteral("C\\;D F - 3 BACK\\\\SLASH"), QStringLiteral("BACK\\\\SLASH - C\\;D")}));
    EXPECT_EQ(ics.undated, QList<int>({3}));
    // The calendar name is the title followed by the escaped team name.
    EXPECT_EQ(ValuesOf(ics.bytes, QStringLiteral("X-WR-CALNAME")),
              QStringList({QStringLiteral("COUPE D'ÉTÉ - SENIORS - BACK\\\\SLASH")}));
    // Team 6 plays no match on day 3: that day is not named for it.
    EXPECT_TRUE(FixturesIcs(TenTeams(), Clubs(), kLeague, 6).undated.isEmpty());
}

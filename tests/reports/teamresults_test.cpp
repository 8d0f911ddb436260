/*
 * Checks the team results report against a fixed ten-club season. Season builds the match days,
 * and TeamMatches picks the matches of one team under a result filter. ResultLineText then lays
 * each match out as a fixed-width line, in the compact or the spaced layout. Whole lines are
 * compared, including the result letter, which changes with the side a team is seen from. A last
 * test checks that DaySeason keeps only as many days as a league of n teams plays.
 */
#include "reports/teamresults.h"
#include "store/matchdays.h"
#include "support/corefixtures.h"

#include <gtest/gtest.h>

namespace {

// Ten clubs in club order; index 7 has exactly 14 characters, index 8 more.
const QStringList kClubs = {
    QStringLiteral("ALPHA"), QStringLiteral("BRAVO"),          QStringLiteral("CHARLIE"),
    QStringLiteral("DELTA"), QStringLiteral("ECHO"),           QStringLiteral("FOXTROT"),
    QStringLiteral("GOLF"),  QStringLiteral("QUATORZE LETTR"), QStringLiteral("UN NOM TROP LONG"),
    QStringLiteral("ZULU")};

// Every day, written or not, goes through ClearNeverWrittenSlots for ten clubs, the same step
// Season applies to its blank padding days.
DayRecord Day(const char* date, const QList<int>& teams, const QStringList& scores)
{
    DayRecord r = MakeDay(QString::fromLatin1(date), teams, scores);
    ClearNeverWrittenSlots(r, 10);
    return r;
}

// Day 1: a pairing without scores; day 2: 10 against 9; day 3: F against 3;
// day 4: F against 0; day 5: the long names; day 6 never written.
std::vector<DayRecord> Season()
{
    // Indices point into kClubs, and scores are two-character fields. Day 2 puts CHARLIE (2) at
    // home against ALPHA (0) with 10 against 9.
    std::vector<DayRecord> days = {
        Day("06/09/2026", {0, 1}, {QStringLiteral("  "), QStringLiteral("  ")}),
        Day("13/09/2026", {2, 0}, {QStringLiteral("10"), QStringLiteral("9 ")}),
        Day("20/09/2026", {4, 5, 0, 3},
            {QStringLiteral("1 "), QStringLiteral("1 "), QStringLiteral("F "), QStringLiteral("3 ")}),
        Day("27/09/2026", {4, 0}, {QStringLiteral("F "), QStringLiteral("0 ")}),
        Day("04/10/2026", {7, 8, 9, 0},
            {QStringLiteral("2 "), QStringLiteral("1 "), QStringLiteral("1 "), QStringLiteral("1 ")}),
    };
    // Pads the season to 18 days with records decoded from an empty buffer. None of them may give
    // a line, since All expects only days 1 to 5.
    while (days.size() < 18) {
        DayRecord never = DecodeDay(QByteArray());
        ClearNeverWrittenSlots(never, 10);
        days.push_back(never);
    }
    return days;
}

// Season is rebuilt on every call, so no test sees days left over from another one.
QStringList Lines(const QString& team, ResultFilter filter, ResultLayout layout)
{
    QStringList lines;
    for (const TeamMatch& m : TeamMatches(Season(), kClubs, team, filter))
        lines << ResultLineText(m, layout);
    return lines;
}

} // namespace

TEST(TeamResults, CompactLinesUnderEveryFilter)
{
    // Compact columns: 5 for the day, 12 for the date, then 14 for the name and 5 for the score on
    // each side, and 2 for the result. That gives 5 + 12 + 19 + 19 + 2 = 57. Day 1 has blank
    // scores, so everything after BRAVO is blank.
    const QString d1 =
        QStringLiteral("1    06/09/2026  ALPHA") + QString(14, ' ') + QStringLiteral("BRAVO") + QString(16, ' ');
    // ALPHA is away and loses 9 against 10, which gives the letter P. Day 3 (F against 3) is also
    // a P for ALPHA, while days 4 (F against 0) and 5 (1 against 1) give N.
    const QString d2 = QStringLiteral("2    13/09/2026  CHARLIE       10   ALPHA         9    P ");
    const QString d3 = QStringLiteral("3    20/09/2026  ALPHA         F    DELTA         3    P ");
    const QString d4 = QStringLiteral("4    27/09/2026  ECHO          F    ALPHA         0    N ");
    const QString d5 = QStringLiteral("5    04/10/2026  ZULU          1    ALPHA         1    N ");
    const struct {
        ResultFilter filter;
        QStringList lines;
    } cases[] = {
        {ResultFilter::All, {d1, d2, d3, d4, d5}},
        {ResultFilter::Wins, {}},
        {ResultFilter::Draws, {d4, d5}},
        {ResultFilter::Defeats, {d2, d3}},
    };
    for (const auto& c : cases) {
        // ALPHA is found although the team is given in lower case with surrounding blanks.
        const QStringList lines = Lines(QStringLiteral(" alpha "), c.filter, ResultLayout::Compact);
        // The filter's number is streamed so that a failure shows which case went wrong.
        EXPECT_EQ(lines, c.lines) << int(c.filter);
        for (const QString& line : lines)
            EXPECT_EQ(line.size(), 57);
    }
    // Seen from the other side: 10 against 9 and F against 3 are won.
    QString won2 = d2, won3 = d3;
    // Index 55 is the first of the two result characters (57 - 2). Only the letter changes when
    // the winner's side is shown.
    won2.replace(55, 1, QLatin1Char('G'));
    won3.replace(55, 1, QLatin1Char('G'));
    EXPECT_EQ(Lines(QStringLiteral("CHARLIE"), ResultFilter::Wins, ResultLayout::Compact), QStringList{won2});
    EXPECT_EQ(Lines(QStringLiteral("DELTA"), ResultFilter::Wins, ResultLayout::Compact), QStringList{won3});
    // A name that is not among the clubs gives no line, even under All.
    EXPECT_TRUE(Lines(QStringLiteral("INCONNU"), ResultFilter::All, ResultLayout::Compact).isEmpty());
}

TEST(TeamResults, NamesFillOrAreCutToTheirColumnAndTheSpacedLayoutsDiffer)
{
    // QUATORZE LETTR fills its 14-character column exactly, and UN NOM TROP LONG is cut to UN NOM
    // TROP LO. A home match gets 8 blanks before the date, before the first name, before the
    // second name and before the result.
    const QStringList home = Lines(QStringLiteral("QUATORZE LETTR"), ResultFilter::All, ResultLayout::Spaced);
    ASSERT_EQ(home.size(), 1);
    EXPECT_EQ(home[0], QStringLiteral("5    ") + QString(8, ' ') + QStringLiteral("04/10/2026  ") + QString(8, ' ') +
                           QStringLiteral("QUATORZE LETTR2    ") + QString(8, ' ') +
                           QStringLiteral("UN NOM TROP LO1    ") + QString(8, ' ') + QStringLiteral("G "));
    // Day 2 is an away match for ALPHA, and its gaps are 6 and 7 blanks before the date and before
    // the first name. That is how the spaced layout differs from the home lines.
    const QStringList away = Lines(QStringLiteral("ALPHA"), ResultFilter::Defeats, ResultLayout::Spaced);
    ASSERT_EQ(away.size(), 2);
    EXPECT_EQ(away[0], QStringLiteral("2    ") + QString(6, ' ') + QStringLiteral("13/09/2026  ") + QString(7, ' ') +
                           QStringLiteral("CHARLIE       10   ") + QString(8, ' ') +
                           QStringLiteral("ALPHA         9    ") + QString(8, ' ') + QStringLiteral("P "));
    // The home match of day 3 in the spaced layout.
    EXPECT_TRUE(away[1].startsWith(QStringLiteral("3    ") + QString(8, ' ')));
}

TEST(TeamResults, TheDaysReadAreThoseOfTheLeague)
{
    // For each size the file holds 40 encoded days, more than the 2n - 2 a league plays: 18 days
    // for 10 teams, 34 for 18.
    for (int n : {10, 18}) {
        QByteArray file;
        for (int d = 1; d <= 40; ++d)
            file +=
                EncodeDay(MakeDay(QStringLiteral("01/01/2026"), {0, 1}, {QStringLiteral("1 "), QStringLiteral("0 ")}));
        QStringList clubs;
        for (int j = 0; j < n; ++j)
            clubs << QStringLiteral("CLUB %1").arg(QChar('A' + j));
        // DaySeason is given the team count and must stop at 2n - 2 days, even though more days
        // are present.
        const std::vector<DayRecord> days = DaySeason(file, n).Days();
        EXPECT_EQ(int(days.size()), 2 * n - 2);
        // Every day pairs clubs 0 and 1, so CLUB A plays once a day, and its last match carries
        // day number 2n - 2.
        const std::vector<TeamMatch> matches = TeamMatches(days, clubs, clubs.first(), ResultFilter::All);
        ASSERT_EQ(int(matches.size()), 2 * n - 2);
        EXPECT_EQ(matches.back().day, 2 * n - 2);
    }
}

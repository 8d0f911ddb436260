// The dates of a season's match days: from a first date, an interval and
// breaks, around the dates already typed.
#include "sheet/seasondates.h"
#include "store/matchdays.h"
#include "support/corefixtures.h"

#include <gtest/gtest.h>

namespace {

// Reads a day date through ReadDayDate; text that does not parse gives a null QDate instead of
// failing, so a mistyped date in a table below becomes a null bound rather than stopping the test.
QDate D(const char* text)
{
    const std::optional<QDate> date = ReadDayDate(QString::fromLatin1(text));
    return date.value_or(QDate());
}

// Turns dates into the sheet's text form so expected lists are written as plain strings and a
// failing comparison prints readable dates.
QStringList Texts(const QList<QDate>& dates)
{
    QStringList texts;
    for (const QDate& d : dates)
        texts << DayDateText(d);
    return texts;
}

// A season of `teams` teams whose days hold the dates of `dates` (day 1
// first; a null entry: a day never written, "" a day written with a blank
// date box).
DaySeason SeasonWithDates(int teams, const QList<const char*>& dates)
{
    // Every day of the season starts as zero bytes, LastDay(teams) records in all; a day left this
    // way is what the tests call never written.
    QByteArray bytes(LastDay(teams) * kDayRecordSize, '\0');
    for (qsizetype i = 0; i < dates.size(); ++i) {
        // A null entry leaves its record zeroed.
        if (!dates.at(i))
            continue;
        // Rotates team indexes by the day's position, so each written day has its own pairing:
        // with ten teams, dates[1] gives 1, 2, …, 9, 0.
        QList<int> pairing;
        for (int k = 0; k < teams; ++k)
            pairing << (k + int(i)) % teams;
        // Every written day carries the score "1 " in each of its boxes.
        DayRecord r = MakeDay(QString::fromLatin1(dates.at(i)), pairing, QStringList(teams, QStringLiteral("1 ")));
        // A non-zero reserved value lets the FillDates tests tell a written day, whose record must
        // come back unchanged, from a never-written one, which comes back with zero.
        r.Reserved = 99;
        // Entry i lands at offset i × kDayRecordSize, so dates[0] is day 1.
        bytes.replace(i * kDayRecordSize, kDayRecordSize, EncodeDay(r));
    }
    return DaySeason(bytes, teams);
}

// One CandidateDates call: what labels a failure, start goes through D, count is how many dates
// are asked for. The last case shows expected can hold fewer than count.
struct CandidateCase {
    const char* what;
    const char* start;
    int interval;
    QList<DateBreak> breaks;
    int count;
    QStringList expected;
};

class CandidateDatesTest : public ::testing::TestWithParam<CandidateCase> {};

TEST_P(CandidateDatesTest, GivesTheDatesOutsideTheBreaks)
{
    const CandidateCase& c = GetParam();
    // Compared as text, so a null date and a wrong date both show up in the failure message.
    EXPECT_EQ(Texts(CandidateDates(D(c.start), c.interval, c.breaks, c.count)), c.expected) << c.what;
}

// Breaks hold both of their ends. For "several breaks": 13/09 falls in the first break, 27/09 and
// 04/10 in 25/09–05/10, leaving 20/09, 11/10, 18/10. A break over the start drops the start
// itself. The last case asks for three dates but gets two, since 31/12/9999 is the last one
// reached.
INSTANTIATE_TEST_SUITE_P(
    Dates, CandidateDatesTest,
    ::testing::Values(
        CandidateCase{"across the end of a month and of a year",
                      "17/12/2026",
                      7,
                      {},
                      4,
                      {"17/12/2026", "24/12/2026", "31/12/2026", "07/01/2027"}},
        CandidateCase{"through 29 February of a leap year",
                      "15/02/2028",
                      7,
                      {},
                      4,
                      {"15/02/2028", "22/02/2028", "29/02/2028", "07/03/2028"}},
        CandidateCase{"no 29 February in a common year", "22/02/2027", 7, {}, 2, {"22/02/2027", "01/03/2027"}},
        CandidateCase{"every 28 days, every day", "31/01/2026", 28, {}, 3, {"31/01/2026", "28/02/2026", "28/03/2026"}},
        CandidateCase{"a one-day break",
                      "06/09/2026",
                      7,
                      {{D("13/09/2026"), D("13/09/2026")}},
                      3,
                      {"06/09/2026", "20/09/2026", "27/09/2026"}},
        CandidateCase{"several breaks",
                      "06/09/2026",
                      7,
                      {{D("13/09/2026"), D("13/09/2026")}, {D("25/09/2026"), D("05/10/2026")}},
                      4,
                      {"06/09/2026", "20/09/2026", "11/10/2026", "18/10/2026"}},
        CandidateCase{"overlapping breaks",
                      "06/09/2026",
                      7,
                      {{D("10/09/2026"), D("21/09/2026")}, {D("19/09/2026"), D("30/09/2026")}},
                      3,
                      {"06/09/2026", "04/10/2026", "11/10/2026"}},
        CandidateCase{"a break covering the start",
                      "06/09/2026",
                      7,
                      {{D("01/09/2026"), D("14/09/2026")}},
                      2,
                      {"20/09/2026", "27/09/2026"}},
        CandidateCase{"a break of centuries is jumped, not walked",
                      "01/01/2000",
                      1,
                      {{D("02/01/2000"), D("30/12/9999")}},
                      3,
                      {"01/01/2000", "31/12/9999"}}));

// Day and month may drop their leading zero and trailing spaces are accepted. Blank text, dates
// that do not exist, a two-digit year, other separators, trailing text, day 0 and month 13 all
// give no date.
TEST(ReadDayDate, ReadsTheSheetsFormAndNothingElse)
{
    EXPECT_EQ(ReadDayDate(QStringLiteral("06/09/2026")), QDate(2026, 9, 6));
    EXPECT_EQ(ReadDayDate(QStringLiteral("6/9/2026  ")), QDate(2026, 9, 6));
    EXPECT_EQ(ReadDayDate(QStringLiteral("29/02/2028")), QDate(2028, 2, 29));
    for (const char* bad : {"", "          ", "29/02/2027", "31/04/2026", "reporté", "06/09/26", "06-09-2026",
                            "06/09/2026x", "0/09/2026", "06/13/2026"})
        EXPECT_EQ(ReadDayDate(QString::fromUtf8(bad)), std::nullopt) << bad;
}

// An interval of nullopt means none was given. An empty refusal means the request is accepted.
struct RefusalCase {
    const char* start;
    std::optional<QString> interval;
    QStringList breaks;
    const char* refusal;
};

class DatesRequestTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DatesRequestTest, BadWordsAreRefusedInFrench)
{
    const RefusalCase& c = GetParam();
    // Only the refusal text is checked, and every case passes false as the last argument.
    EXPECT_EQ(ReadDatesRequest(QString::fromUtf8(c.start), c.interval, c.breaks, false).refusal,
              QString::fromUtf8(c.refusal));
}

// The refused word is quoted after " : ". The interval must be a number from 1 to 28, so 0, 29 and
// "sept" fail and 28 passes. A break is two dates joined by '-'; one that ends before it starts is
// refused, while a one-day break with equal ends is accepted.
INSTANTIATE_TEST_SUITE_P(
    Refusals, DatesRequestTest,
    ::testing::Values(
        RefusalCase{
            "31/02/2026", std::nullopt, {}, "La date de début doit être une date écrite JJ/MM/AAAA : 31/02/2026"},
        RefusalCase{"demain", std::nullopt, {}, "La date de début doit être une date écrite JJ/MM/AAAA : demain"},
        RefusalCase{"06/09/2026",
                    QStringLiteral("0"),
                    {},
                    "L'intervalle doit être un nombre de jours compris entre 1 et 28 : 0"},
        RefusalCase{"06/09/2026",
                    QStringLiteral("29"),
                    {},
                    "L'intervalle doit être un nombre de jours compris entre 1 et 28 : 29"},
        RefusalCase{"06/09/2026",
                    QStringLiteral("sept"),
                    {},
                    "L'intervalle doit être un nombre de jours compris entre 1 et 28 : sept"},
        RefusalCase{"06/09/2026",
                    std::nullopt,
                    {QStringLiteral("20/12/2026")},
                    "Une pause doit s'écrire JJ/MM/AAAA-JJ/MM/AAAA : 20/12/2026"},
        RefusalCase{"06/09/2026",
                    std::nullopt,
                    {QStringLiteral("03/01/2027-20/12/2026")},
                    "La pause du 03/01/2027 au 20/12/2026 finit avant de commencer."},
        RefusalCase{"06/09/2026", QStringLiteral("28"), {QStringLiteral("20/12/2026-20/12/2026")}, ""}));

TEST(FillDates, EmptyDaysTakeTheDatesInOrderTypedOnesAreKeptAndTakeNone)
{
    // Ten teams, 18 days: day 2 typed, day 3 written with a blank date box,
    // day 5 typed with a text that is no date, the others never written.
    const DaySeason season = SeasonWithDates(10, {nullptr, "01/01/2030", "", nullptr, "reporté"});
    // No interval is set; the comparison with CandidateDates(…, 7, …) below shows the default
    // gives weekly dates.
    DatesRequest request;
    request.start = QDate(2026, 12, 20);
    // 20/12 is before the break, while 27/12 and 03/01 fall inside 21/12–09/01, so the second date
    // is 10/01/2027.
    request.breaks = {{QDate(2026, 12, 21), QDate(2027, 1, 9)}};
    const DatesFill fill = FillDates(season, request);
    ASSERT_TRUE(fill.refusal.isEmpty()) << fill.refusal.toStdString();
    // Day 2 has a valid date and day 5 has non-blank text that is no date; both are kept. Day 3's
    // blank box counts as empty.
    EXPECT_EQ(fill.kept, QList<int>({2, 5}));
    // Eighteen days less the two kept ones: 1, 3, 4 and 6 to 18, sixteen in all.
    QList<int> dated = {1, 3, 4};
    for (int d = 6; d <= 18; ++d)
        dated << d;
    EXPECT_EQ(fill.dated, dated);
    // Kept days use up no date, so the sixteen dated days take the first sixteen candidates in
    // order, and day 3 takes the second.
    EXPECT_EQ(Texts(fill.dates), Texts(CandidateDates(request.start, 7, request.breaks, 16)));
    EXPECT_EQ(DayDateText(fill.dates.at(0)), QStringLiteral("20/12/2026"));
    EXPECT_EQ(DayDateText(fill.dates.at(1)), QStringLiteral("10/01/2027")); // day 3, after the break
    // records is looked up by day number, not by position: at(1) is day 1 and at(3) is day 3.
    ASSERT_EQ(fill.records.size(), size_t(16));
    // A day written keeps its teams, scores and reserved field; a day never
    // written is saved as the sheet saves a day with only a date.
    const DayRecord three = fill.records.at(3);
    // Day 3 was written with a blank date, so everything but its date, including Reserved 99 and
    // its "1 " scores, must match what was stored.
    DayRecord expected = season.Day(3);
    expected.Date = QStringLiteral("10/01/2027");
    EXPECT_EQ(three, expected);
    // Day 1 was never written, so its record comes back with reserved 0, every team -1 and every
    // score two spaces.
    const DayRecord one = fill.records.at(1);
    EXPECT_EQ(one.Date, QStringLiteral("20/12/2026"));
    EXPECT_EQ(one.Reserved, 0);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(one.Teams(k), -1);
        EXPECT_EQ(one.Scores(k), QStringLiteral("  "));
    }
    // Days are listed as "day (date)" joined by ", "; only the first 40 characters are checked.
    EXPECT_EQ(DatedDaysText(fill).left(40), QStringLiteral("1 (20/12/2026), 3 (10/01/2027), 4 (17/01"));
}

TEST(FillDates, FollowRestartsFromEachTypedDate)
{
    const DaySeason season = SeasonWithDates(10, {nullptr, nullptr, "28/02/2028", nullptr, "pas de date", nullptr});
    DatesRequest request;
    request.start = QDate(2027, 9, 5);
    request.interval = 14;
    request.breaks = {{QDate(2028, 3, 27), QDate(2028, 3, 27)}};
    request.follow = true;
    // With follow on, a typed date restarts the series. 28/02/2028 + 14 days counts 29/02 and
    // gives 13/03 for day 4. Then 13/03 + 14 = 27/03 is the break, so day 6 takes 10/04 and day 7
    // takes 24/04.
    const DatesFill fill = FillDates(season, request);
    ASSERT_GE(fill.dated.size(), 5);
    EXPECT_EQ(fill.dated.mid(0, 5), QList<int>({1, 2, 4, 6, 7}));
    // Days 1 and 2 from the start; day 4 from day 3's date, past 29
    // February; day 5 is not a date and starts nothing; day 6 after the
    // one-day break.
    EXPECT_EQ(Texts(fill.dates.mid(0, 5)),
              QStringList({"05/09/2027", "19/09/2027", "13/03/2028", "10/04/2028", "24/04/2028"}));
    // Not following, the typed dates change nothing.
    request.follow = false;
    // Without the break and without following, the third dated day, day 4, just continues the
    // series from the start: 05/09 + 28 = 03/10/2027.
    request.breaks.clear();
    EXPECT_EQ(Texts(FillDates(season, request).dates.mid(0, 3)),
              QStringList({"05/09/2027", "19/09/2027", "03/10/2027"}));
}

TEST(FillDates, ASeasonPastTheYear9999IsRefusedWhole)
{
    // An empty list leaves all eighteen days of a ten-team season never written, so every one
    // needs a date.
    const DaySeason season = SeasonWithDates(10, {});
    DatesRequest request;
    request.start = QDate(9999, 10, 1);
    request.interval = 7;
    // From 01/10/9999 weekly, day 14 is 91 days on, exactly 31/12/9999, and day 15 at 98 days
    // falls past it. That is the day the refusal names.
    DatesFill fill = FillDates(season, request);
    // A refusal writes nothing: no records and no dated days, even for the days that would have
    // fitted.
    EXPECT_TRUE(fill.records.empty());
    EXPECT_TRUE(fill.dated.isEmpty());
    EXPECT_EQ(fill.refusal, QStringLiteral("Les dates dépasseraient le 31/12/9999 : la journée 15 n'aurait pas de "
                                           "date. Aucune date n'a été écrite."));
    // Seventeen weeks after 29 August fit before the year's end.
    request.start = QDate(9999, 8, 29);
    // Day 18 is 17 × 7 = 119 days after 29/08/9999, which is 26/12/9999.
    fill = FillDates(season, request);
    EXPECT_TRUE(fill.refusal.isEmpty());
    EXPECT_EQ(DayDateText(fill.dates.last()), QStringLiteral("26/12/9999"));
}

TEST(FillDates, ASeasonWhoseDaysAllHaveADateGetsNothing)
{
    QList<const char*> all;
    for (int d = 1; d <= 18; ++d)
        all << "01/01/2026";
    DatesRequest request;
    request.start = QDate(2026, 9, 6);
    // Every day already has a date, so all eighteen are kept and nothing is dated or written.
    const DatesFill fill = FillDates(SeasonWithDates(10, all), request);
    EXPECT_TRUE(fill.dated.isEmpty());
    EXPECT_TRUE(fill.records.empty());
    EXPECT_EQ(fill.kept.size(), 18);
}

} // namespace

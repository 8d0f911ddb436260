#include "sheet/resultscsv.h"
#include "store/global.h"
#include "support/corefixtures.h"

#include <gtest/gtest.h>

namespace {

// A league of ten teams, its club list and a season with days 1 and 3
// written (day 3 with marks and a pairing of one team), the rest never.
struct SmallSeason {
    QStringList clubs;
    QByteArray bytes;
    DaySeason Season() const { return DaySeason(bytes, 10); }
};

SmallSeason MakeSmallSeason()
{
    SmallSeason s;
    s.clubs = ClubListOf(MakeLeague(TeamsOf(10)));
    s.bytes = QByteArray(LastDay(10) * kDayRecordSize, '\0');
    DayRecord one = MakeDay(QStringLiteral("12/09/2026"), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                            {QStringLiteral("2 "), QStringLiteral("1 "), QStringLiteral("0 "), QStringLiteral("0 "),
                             QStringLiteral("10"), QStringLiteral("3 "), QStringLiteral("  "), QStringLiteral("  "),
                             QStringLiteral("4 "), QStringLiteral("4 ")});
    one.Reserved = 99;
    DayRecord three = MakeDay(QStringLiteral("26/09/2026"), {9, 8, -1, -1, 7, -1, 5, 4, 3, 2},
                              {QStringLiteral("F "), QStringLiteral("3 "), QStringLiteral("  "), QStringLiteral("  "),
                               QStringLiteral("1 "), QStringLiteral("  "), QStringLiteral("T "), QStringLiteral("2 "),
                               QStringLiteral("1F"), QStringLiteral("  ")});
    s.bytes.replace(0, kDayRecordSize, EncodeDay(one));
    s.bytes.replace(2 * kDayRecordSize, kDayRecordSize, EncodeDay(three));
    return s;
}

} // namespace

TEST(ResultsCsv, ExportsEveryMatchOfTheDaysWrittenWithTheMarksAsStored)
{
    const SmallSeason s = MakeSmallSeason();
    const QStringList lines = ResultsCsv(s.Season(), s.clubs).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 1 + 2 * 5 + 1); // heading, two days of 5 matches, the last line end
    EXPECT_EQ(lines.at(0), QStringLiteral("journee,date,domicile,exterieur,score_domicile,score_exterieur"));
    EXPECT_EQ(lines.at(1), QStringLiteral("1,12/09/2026,EQUIPE A,EQUIPE B,2,1"));
    EXPECT_EQ(lines.at(3), QStringLiteral("1,12/09/2026,EQUIPE E,EQUIPE F,10,3"));
    EXPECT_EQ(lines.at(4), QStringLiteral("1,12/09/2026,EQUIPE G,EQUIPE H,,"));
    EXPECT_EQ(lines.at(6), QStringLiteral("3,26/09/2026,EQUIPE J,EQUIPE I,F,3"));
    EXPECT_EQ(lines.at(7), QStringLiteral("3,26/09/2026,,,,"));
    EXPECT_EQ(lines.at(8), QStringLiteral("3,26/09/2026,EQUIPE H,,1,"));
    EXPECT_EQ(lines.at(9), QStringLiteral("3,26/09/2026,EQUIPE F,EQUIPE E,T,2"));
    EXPECT_EQ(lines.at(10), QStringLiteral("3,26/09/2026,EQUIPE D,EQUIPE C,1F,"));
    EXPECT_EQ(lines.at(11), QString());
}

TEST(ResultsCsv, ImportingTheExportIntoAnEmptySeasonGivesTheSameDays)
{
    const SmallSeason s = MakeSmallSeason();
    const DaySeason original = s.Season();
    const ImportPlan plan = PlanImport(ResultsCsv(original, s.clubs), DaySeason({}, 10), s.clubs);
    ASSERT_TRUE(plan.faults.isEmpty()) << FaultText(plan.faults.value(0)).toStdString();
    ASSERT_EQ(plan.records.size(), 2u);
    for (int d : {1, 3}) {
        DayRecord expected = original.Day(d);
        expected.Reserved = 0; // not part of the results
        EXPECT_EQ(plan.records.at(d), expected) << d;
    }
}

TEST(ResultsCsv, ImportMatchesTeamsAsTheCommandsDoAndKeepsWhatTheResultsDoNotHold)
{
    const SmallSeason s = MakeSmallSeason();
    // Lower case, blanks around the names (after the day, date and scores),
    // a semicolon file with a byte-order mark and
    // CR LF line ends, no heading.
    const QString csv = QStringLiteral("\uFEFF1 ;05/09/2026 ; equipe c ;Equipe D;f ;t\r\n\r\n1;05/09/2026;;;;\r\n"
                                       "1;05/09/2026;EQUIPE A;\"EQUIPE B\";0;0\r\n");
    const ImportPlan plan = PlanImport(csv, s.Season(), s.clubs);
    ASSERT_TRUE(plan.faults.isEmpty()) << FaultText(plan.faults.value(0)).toStdString();
    const DayRecord& day = plan.records.at(1);
    EXPECT_EQ(day.Date, QStringLiteral("05/09/2026"));
    EXPECT_EQ(day.Teams(1), 2);
    EXPECT_EQ(day.Teams(2), 3);
    EXPECT_EQ(day.Scores(1), QStringLiteral("f "));
    EXPECT_EQ(day.Scores(2), QStringLiteral("t "));
    EXPECT_EQ(day.Teams(3), -1);
    EXPECT_EQ(day.Teams(5), 0);
    EXPECT_EQ(day.Teams(6), 1);
    // The matches the file does not name are emptied; the reserved field of
    // the day stays as stored.
    for (int k = 7; k <= 10; ++k) {
        EXPECT_EQ(day.Teams(k), -1) << k;
        EXPECT_EQ(day.Scores(k), QStringLiteral("  ")) << k;
    }
    EXPECT_EQ(day.Reserved, 99);
}

TEST(ResultsCsv, BadFilesAreRefusedWithTheLineOfEachFault)
{
    const SmallSeason s = MakeSmallSeason();
    const QString head = QStringLiteral("journee,date,domicile,exterieur,score_domicile,score_exterieur\n");
    const QString good = QStringLiteral("2,19/09/2026,EQUIPE A,EQUIPE B,1,0\n");
    struct Case {
        QString csv;
        int line;
        QString says;
    };
    const Case cases[] = {
        {head + good + QStringLiteral("2,19/09/2026,EQUIPE Z,EQUIPE C,1,0\n"), 3,
         QStringLiteral("équipe inconnue : EQUIPE Z")},
        {head + good + QStringLiteral("2,19/09/2026,EQUIPE C,EQUIPE A,1,0\n"), 3,
         QStringLiteral("l'équipe EQUIPE A joue deux fois la journée 2")},
        {head + QStringLiteral("2,19/09/2026,EQUIPE C,equipe c,1,0\n"), 2,
         QStringLiteral("l'équipe EQUIPE C joue deux fois la journée 2")},
        {head + QStringLiteral("19,19/09/2026,EQUIPE A,EQUIPE B,1,0\n"), 2,
         QStringLiteral("la journée 19 n'existe pas (journées 1 à 18)")},
        {head + QStringLiteral("0,19/09/2026,EQUIPE A,EQUIPE B,1,0\n"), 2, QStringLiteral("la journée 0 n'existe pas")},
        {head + QStringLiteral("deux,19/09/2026,EQUIPE A,EQUIPE B,1,0\n"), 2,
         QStringLiteral("numéro de journée illisible : deux")},
        {head + good + QStringLiteral("2,19/09/2026,EQUIPE C,EQUIPE D,1-0,\n"), 3,
         QStringLiteral("score refusé : 1-0")},
        {head + good + QStringLiteral("2,19/09/2026,EQUIPE C,EQUIPE D,123,\n"), 3,
         QStringLiteral("score refusé : 123")},
        {head + good + QStringLiteral("2,19/09/2026,EQUIPE C,EQUIPE D,X,\n"), 3, QStringLiteral("score refusé : X")},
        {head + good + QStringLiteral("2,19/09/2026,EQUIPE C,EQUIPE D,1\n"), 3,
         QStringLiteral("5 colonnes au lieu de 6")},
        {head + good + QStringLiteral("2,19/09/2026,\"EQUIPE C,EQUIPE D,1,0\n"), 3,
         QStringLiteral("guillemets mal fermés")},
        {head + good + QStringLiteral("2,20/09/2026,EQUIPE C,EQUIPE D,1,0\n"), 3,
         QStringLiteral("la journée 2 a déjà la date « 19/09/2026 » (ligne 2)")},
        {head + QStringLiteral("2,19/09/20266,EQUIPE C,EQUIPE D,1,0\n"), 2, QStringLiteral("date trop longue")},
        {head + QStringLiteral("2,x,,,,\n").repeated(5) + QStringLiteral("2,x,EQUIPE A,EQUIPE B,,\n"), 7,
         QStringLiteral("la journée 2 a déjà ses 5 matches")},
        {QStringLiteral("journee,date,exterieur,domicile,score_exterieur,score_domicile\n") + good, 1,
         QStringLiteral("colonnes inattendues : journee,date,exterieur,domicile,")},
        {good + QStringLiteral("JOURNEE,date,domicile,exterieur,buts,score_exterieur\n"), 2,
         QStringLiteral("colonnes inattendues : JOURNEE,date,domicile,exterieur,buts,")},
    };
    for (const Case& c : cases) {
        const ImportPlan plan = PlanImport(c.csv, s.Season(), s.clubs);
        EXPECT_TRUE(plan.records.empty()) << c.csv.toStdString();
        ASSERT_EQ(plan.faults.size(), 1) << c.csv.toStdString();
        EXPECT_EQ(plan.faults.at(0).line, c.line) << c.csv.toStdString();
        EXPECT_TRUE(plan.faults.at(0).text.startsWith(c.says)) << plan.faults.at(0).text.toStdString();
        EXPECT_TRUE(FaultText(plan.faults.at(0)).startsWith(QStringLiteral("Ligne %1 : ").arg(c.line)));
    }
}

TEST(ResultsCsv, EveryFaultOfAFileIsReportedAndNothingPlanned)
{
    const SmallSeason s = MakeSmallSeason();
    const QString csv = QStringLiteral("1,d,EQUIPE A,EQUIPE B,1,0\n1,d,NOBODY,EQUIPE C,,\n4,d,EQUIPE A,EQUIPE B,?,\n");
    const ImportPlan plan = PlanImport(csv, s.Season(), s.clubs);
    EXPECT_TRUE(plan.records.empty());
    ASSERT_EQ(plan.faults.size(), 2);
    EXPECT_EQ(plan.faults.at(0).line, 2);
    EXPECT_EQ(plan.faults.at(1).line, 3);
}

TEST(ResultsCsv, TheHeadingLineIsReadWhateverTheCaseOfItsLettersAndItsBlanks)
{
    const SmallSeason s = MakeSmallSeason();
    const ImportPlan plan = PlanImport(
        QStringLiteral("JOURNEE, Date ,Domicile,EXTERIEUR,Score_Domicile,score_exterieur\n2,d,EQUIPE A,EQUIPE B,1,0\n"),
        s.Season(), s.clubs);
    ASSERT_TRUE(plan.faults.isEmpty()) << FaultText(plan.faults.value(0)).toStdString();
    ASSERT_EQ(plan.records.size(), 1u);
    EXPECT_EQ(plan.records.at(2).Teams(1), 0);
    EXPECT_EQ(plan.records.at(2).Scores(1), QStringLiteral("1 "));
}

// A new league's match-day file is one blank byte: no day is written yet.
TEST(ResultsCsv, ANewLeaguesDayFileHoldsNoDayAndItsExportImportsNothing)
{
    const SmallSeason s = MakeSmallSeason();
    const DaySeason fresh(QByteArray(" "), 10);
    for (int d = 1; d <= fresh.DayCount(); ++d)
        EXPECT_FALSE(DayWasWritten(fresh, d)) << d;
    const QString csv = ResultsCsv(fresh, s.clubs);
    EXPECT_EQ(csv, QStringLiteral("journee,date,domicile,exterieur,score_domicile,score_exterieur\n"));
    EXPECT_TRUE(ListedDays(fresh, s.clubs).isEmpty());
    // Into another new league, or into a league with results: nothing to write.
    for (const DaySeason& into : {fresh, s.Season()}) {
        const ImportPlan plan = PlanImport(csv, into, s.clubs);
        EXPECT_TRUE(plan.faults.isEmpty());
        EXPECT_TRUE(plan.records.empty());
    }
    // A day saved with a date only is a day written.
    QByteArray dated = s.bytes;
    dated.replace(
        kDayRecordSize, kDayRecordSize,
        EncodeDay(MakeDay(QStringLiteral("19/09/2026"), QList<int>(10, -1), QStringList(10, QStringLiteral("  ")))));
    EXPECT_TRUE(DayWasWritten(DaySeason(dated, 10), 2));
    EXPECT_TRUE(ResultsCsv(DaySeason(dated, 10), s.clubs).contains(QStringLiteral("\n2,19/09/2026,,,,\n")));
}

// The sheet can hold a score with a leading blank (" 2" counts no goal) and a
// date typed after a blank: both come back as they were.
TEST(ResultsCsv, LeadingBlanksOfDatesAndScoresComeBackAsStored)
{
    const SmallSeason s = MakeSmallSeason();
    QByteArray bytes = s.bytes;
    QStringList scores(10, QStringLiteral("  "));
    scores[0] = QStringLiteral(" 2");
    scores[1] = QStringLiteral("1 ");
    scores[2] = QStringLiteral(" F");
    const DayRecord two = MakeDay(QStringLiteral(" 1/09/2026"), {0, 1, 2, 3, -1, -1, -1, -1, -1, -1}, scores);
    bytes.replace(kDayRecordSize, kDayRecordSize, EncodeDay(two));
    const DaySeason original(bytes, 10);
    const QString csv = ResultsCsv(original, s.clubs);
    EXPECT_TRUE(csv.contains(QStringLiteral("\n2, 1/09/2026,EQUIPE A,EQUIPE B, 2,1\n"))) << csv.toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral("\n2, 1/09/2026,EQUIPE C,EQUIPE D, F,\n"))) << csv.toStdString();
    const ImportPlan plan = PlanImport(csv, DaySeason({}, 10), s.clubs);
    ASSERT_TRUE(plan.faults.isEmpty()) << FaultText(plan.faults.value(0)).toStdString();
    ASSERT_EQ(plan.records.size(), 3u);
    for (int d : {1, 2, 3}) {
        DayRecord expected = original.Day(d);
        expected.Reserved = 0;
        EXPECT_EQ(plan.records.at(d), expected) << d;
    }
    EXPECT_EQ(plan.records.at(2).Scores(1), QStringLiteral(" 2"));
    EXPECT_EQ(plan.records.at(2).Date, QStringLiteral(" 1/09/2026"));
}

// A CSV saved by a spreadsheet on Windows is in its code page, not UTF-8.
TEST(ResultsCsv, TheFileIsReadAsUtf8WhenItIsElseAsWindowsText)
{
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArray("1,d,N\xC3\xAEmes,\xC3\x89vian,1,0"), QStringLiteral("1,d,Nîmes,Évian,1,0")},
        {QByteArray("1,d,N\xEEmes,\xC9vian,1,0"), QStringLiteral("1,d,Nîmes,Évian,1,0")},
        {QByteArray("\x80uro \x9C"), QStringLiteral("€uro œ")},
        {QByteArray("1,d,A,B,1,0"), QStringLiteral("1,d,A,B,1,0")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResultsCsvText(c.bytes), c.text) << c.bytes.toStdString();
}

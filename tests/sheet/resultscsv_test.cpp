#include "sheet/resultscsv.h"
#include "store/ansi.h"
#include "store/global.h"
#include "store/texts.h"
#include "support/corefixtures.h"

#include <QFile>
#include <QTemporaryDir>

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
        {head + QStringLiteral("2,😀😀,EQUIPE A,EQUIPE B,4,3\n"), 2,
         QStringLiteral("la date contient un caractère que la feuille n'accepte pas (U+1F600) : 😀😀")},
        {head + QStringLiteral("2,日本,EQUIPE A,EQUIPE B,4,3\n"), 2,
         QStringLiteral("la date contient un caractère que la feuille n'accepte pas (U+65E5) : 日本")},
        {head + QStringLiteral("2,\"19/09\n2026\",EQUIPE A,EQUIPE B,1,0\n"), 2,
         QStringLiteral("la date contient un caractère que la feuille n'accepte pas (U+000A) : 19/09?2026")},
        {head + good + QStringLiteral("2,19/09/2026,\"EQUIPE\x1b\",EQUIPE D,1,0\n"), 3,
         QStringLiteral("le nom d'équipe contient un caractère que la feuille n'accepte pas (U+001B) : EQUIPE?")},
        {head + good + QStringLiteral("2,19/09/2026,EQUIPE C,\u0081,1,0\n"), 3,
         QStringLiteral("le nom d'équipe contient un caractère que la feuille n'accepte pas (U+0081) : ?")},
        {head + good + QStringLiteral("2,19/09/2026,\"EQUIPE \"C,EQUIPE D,1,0\n"), 3,
         QStringLiteral("guillemets mal fermés")},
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

namespace {

// Texts a user, a spreadsheet or an old file may bring: characters outside
// Windows-1252, control characters, CSV's own characters, what a
// spreadsheet takes for a formula, accents and blanks.
const QStringList& HostileTexts()
{
    static const QStringList texts = {
        QStringLiteral("😀😀"),
        QStringLiteral("日本"),
        QStringLiteral("\x1b[2J"),
        QStringLiteral("ligne\nsuite"),
        QStringLiteral("a\r\nb"),
        QStringLiteral("\"cité\""),
        QStringLiteral("Cap, Nord"),
        QStringLiteral("Moi; fc"),
        QStringLiteral("=1+1"),
        QStringLiteral("+33"),
        QStringLiteral("-3"),
        QStringLiteral("@SUM(A1)"),
        QStringLiteral("'=A"),
        QStringLiteral("''-x"),
        QStringLiteral("=CMD|' /C CALC'!A0"),
        QStringLiteral("Élan été"),
        QStringLiteral("  avant"),
        QStringLiteral("après  "),
        QStringLiteral("\t"),
        QStringLiteral("\u00A0nbsp"),
        QStringLiteral("€œ\u0081"),
        QStringLiteral("?"),
        QStringLiteral(" "),
        QStringLiteral("x\x7f"),
        QStringLiteral("nbsp\u00A0"),
    };
    return texts;
}

// A ten-team season whose file holds `text` (as the file can hold it) in a
// team name and in dates, as the sheet saves them and as an old file may
// leave them: day 1 saved by the sheet, day 2 with bytes no box writes (a
// control character in a score, a zero inside the date, a team index of
// another league, two slots never written, a reserved field), day 3 never
// written, day 4 saved with the text as its scores.
struct HostileSeason {
    QStringList clubs;
    QByteArray bytes;
    DaySeason Season() const { return DaySeason(bytes, 10); }
};

HostileSeason MakeHostileSeason(const QString& text)
{
    const QString stored = FromAnsi(ToAnsi(text)); // what a file can hold
    HostileSeason h;
    QStringList teams = TeamsOf(10);
    if (!stored.trimmed().isEmpty())
        teams[4] = stored;
    h.clubs = ClubListOf(MakeLeague(teams));
    h.bytes = QByteArray(4 * kDayRecordSize, '\0');
    const QStringList scores = {QStringLiteral(" 2"), QStringLiteral("1 "), QStringLiteral("F "), QStringLiteral("  "),
                                QStringLiteral("10"), QStringLiteral("T "), QStringLiteral("1F"), QStringLiteral("  "),
                                QStringLiteral(" 3"), QStringLiteral("0 ")};
    h.bytes.replace(0, kDayRecordSize,
                    EncodeDay(MakeDay(FitText(stored, kDateFieldWidth), {4, 1, 2, 3, 0, 5, 6, 7, 8, 9}, scores)));
    DayRecord two = MakeDay(QStringLiteral("12") + QChar(0) + stored, {9, 4, 40, 3, 0, 0, -1, -1, 2, 1},
                            {QStringLiteral("\x1b"
                                            "1"),
                             QStringLiteral("2 "), QStringLiteral("3 "), QStringLiteral("  "), QString(2, QChar(0)),
                             QString(2, QChar(0)), QStringLiteral("  "), QStringLiteral(" F"), stored.left(2),
                             QStringLiteral("4 ")});
    two.Reserved = 1234;
    h.bytes.replace(kDayRecordSize, kDayRecordSize, EncodeDay(two));
    h.bytes.replace(3 * kDayRecordSize, kDayRecordSize,
                    EncodeDay(MakeDay(stored, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, QStringList(10, stored.left(2)))));
    return h;
}

// The file `bytes` after the plan's days are saved into it.
QByteArray Saved(const QByteArray& bytes, const ImportPlan& plan)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ETE.zrj"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    file.close();
    if (!DayFile::WriteDays(path, plan.records))
        return {};
    return FileBytes(path);
}

} // namespace

// Whatever a day file holds, its export imported again (as CSV or in the
// spreadsheet's form) gives the same file, byte for byte.
TEST(ResultsCsvRoundTrip, AnExportImportedAgainGivesTheSameDayFile)
{
    for (const QString& text : HostileTexts()) {
        const HostileSeason h = MakeHostileSeason(text);
        const QString csv = ResultsCsv(h.Season(), h.clubs);
        for (const QString& form : {csv, SpreadsheetCsv(csv)}) {
            const ImportPlan plan = PlanImport(form, h.Season(), h.clubs);
            ASSERT_TRUE(plan.faults.isEmpty())
                << text.toStdString() << ": " << FaultText(plan.faults.value(0)).toStdString() << "\n"
                << form.toStdString();
            ASSERT_EQ(plan.records.size(), 3u) << text.toStdString();
            EXPECT_EQ(Saved(h.bytes, plan), h.bytes) << text.toStdString() << "\n" << form.toStdString();
        }
        // The export never cuts a line inside a field and never carries a
        // control character: one line per match and the heading.
        EXPECT_EQ(csv.count(QLatin1Char('\n')), 1 + 3 * 5) << text.toStdString();
        EXPECT_EQ(PrintableText(csv.split(QLatin1Char('\n')).join(QString())),
                  csv.split(QLatin1Char('\n')).join(QString()))
            << text.toStdString();
    }
}

// Typed into a file of one's own, a text the sheet could hold comes in as
// the sheet would save it, and goes out again as it came in; one it could
// not hold is refused at the line where its record starts.
TEST(ResultsCsvRoundTrip, TypedTextsComeInAsTheSheetSavesThemOrAreRefused)
{
    const auto quoted = [](QString f) {
        return QLatin1Char('"') + f.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    };
    const auto withoutBlanksOnTheRight = [](QString f) {
        while (f.endsWith(QLatin1Char(' ')))
            f.chop(1);
        return f;
    };
    for (const QString& text : HostileTexts()) {
        const HostileSeason h = MakeHostileSeason(text);
        const QString date = text.left(kDateFieldWidth);
        const QString name = text.trimmed().isEmpty() ? QStringLiteral("EQUIPE A") : text.left(15);
        for (const bool inDate : {true, false}) {
            const QString& field = inDate ? date : name;
            // Every field quoted, as a spreadsheet may write them: a line
            // break, a separator or a control character goes through as typed.
            const QString csv = QStringLiteral("journee,date,domicile,exterieur,score_domicile,score_exterieur\n") +
                                QStringList{quoted(QStringLiteral("5")),
                                            quoted(inDate ? date : QStringLiteral("d")),
                                            quoted(inDate ? QStringLiteral("EQUIPE A") : name),
                                            quoted(QStringLiteral("EQUIPE B")),
                                            quoted(QStringLiteral("1")),
                                            quoted(QStringLiteral("0"))}
                                    .join(QLatin1Char(',')) +
                                QStringLiteral("\n6,d,EQUIPE Z,,,\n");
            const ImportPlan plan = PlanImport(csv, h.Season(), h.clubs);
            if (!FitsAnsi(field) || PrintableText(field) != field) {
                const int nextLine = 3 + int(field.count(QLatin1Char('\n')));
                ASSERT_EQ(plan.faults.size(), 2) << field.toStdString();
                EXPECT_EQ(plan.faults.at(0).line, 2) << field.toStdString();
                EXPECT_TRUE(plan.faults.at(0).text.startsWith(
                    inDate ? QStringLiteral("la date contient un caractère que la feuille n'accepte pas (U+")
                           : QStringLiteral("le nom d'équipe contient un caractère que la feuille n'accepte pas (U+")))
                    << plan.faults.at(0).text.toStdString();
                EXPECT_EQ(plan.faults.at(1).line, nextLine) << field.toStdString();
                EXPECT_EQ(plan.faults.at(1).text, QStringLiteral("équipe inconnue : EQUIPE Z"));
                EXPECT_TRUE(plan.records.empty());
                continue;
            }
            ASSERT_EQ(plan.faults.size(), 1)
                << field.toStdString() << ": " << FaultText(plan.faults.value(0)).toStdString();
            const ImportPlan good = PlanImport(csv.left(csv.lastIndexOf(QStringLiteral("6,d"))), h.Season(), h.clubs);
            ASSERT_TRUE(good.faults.isEmpty()) << FaultText(good.faults.value(0)).toStdString();
            const DayRecord& day = good.records.at(5);
            if (inDate) {
                EXPECT_EQ(day.Date, FitText(date, kDateFieldWidth)) << text.toStdString();
            } else {
                EXPECT_EQ(h.clubs.value(day.Teams(1)).trimmed(), UpperAnsi(name.trimmed())) << text.toStdString();
            }
            const DaySeason after(Saved(h.bytes, good), 10);
            const QString line =
                QStringLiteral("\n5,") + CsvField(withoutBlanksOnTheRight(inDate ? date : QStringLiteral("d"))) +
                QLatin1Char(',') + CsvField(inDate ? QStringLiteral("EQUIPE A") : UpperAnsi(name.trimmed())) +
                QStringLiteral(",EQUIPE B,1,0\n");
            EXPECT_TRUE(ResultsCsv(after, h.clubs).contains(line)) << line.toStdString();
        }
    }
}

// A line changed in an export is read as typed; the others keep the day's
// bytes. A team typed into one match and kept in another plays twice.
TEST(ResultsCsvRoundTrip, ALineChangedIsReadAsTypedAndMayNotRepeatAKeptTeam)
{
    const HostileSeason h = MakeHostileSeason(QStringLiteral("\x1b"));
    const QStringList lines = ResultsCsv(h.Season(), h.clubs).split(QLatin1Char('\n'));
    // Line 7 is day 2's first match, whose home score holds an escape.
    QStringList fields = lines.at(6).split(QLatin1Char(','));
    ASSERT_EQ(fields.size(), 6);
    ASSERT_EQ(fields.at(4), QStringLiteral("?1"));
    fields[4] = QStringLiteral("3");
    QStringList changed = lines;
    changed[6] = fields.join(QLatin1Char(','));
    ImportPlan plan = PlanImport(changed.join(QLatin1Char('\n')), h.Season(), h.clubs);
    ASSERT_TRUE(plan.faults.isEmpty()) << FaultText(plan.faults.value(0)).toStdString();
    DayRecord expected = h.Season().Stored(2);
    expected.Scores(1) = QStringLiteral("3 ");
    EXPECT_EQ(plan.records.at(2), expected);

    // The home team of day 2's last match, kept, typed into its first.
    const QString kept = PrintableText(h.clubs.at(2).trimmed());
    fields[2] = kept;
    changed[6] = fields.join(QLatin1Char(','));
    plan = PlanImport(changed.join(QLatin1Char('\n')), h.Season(), h.clubs);
    ASSERT_EQ(plan.faults.size(), 1);
    EXPECT_EQ(FaultText(plan.faults.at(0)),
              QStringLiteral("Ligne 11 : l'équipe %1 joue deux fois la journée 2").arg(kept));
    EXPECT_TRUE(plan.records.empty());
}

// Past twenty faults, the lines are only counted: the report stays short
// and the memory small whatever the file.
TEST(ResultsCsv, TwentyFaultsAreToldAndTheOtherFaultyLinesCounted)
{
    const SmallSeason s = MakeSmallSeason();
    const struct {
        QString line; // repeated
        int times;
        int faultsPerLine;
        int more;
    } cases[] = {
        {QStringLiteral("1,d,EQUIPE A,EQUIPE B,1,0\n"), 1, 0, 0},
        {QStringLiteral("x\n"), 20, 1, 0},
        {QStringLiteral("x\n"), 21, 1, 1},
        {QStringLiteral("2,d,NOBODY,EQUIPE C,X,\n"), 25, 2, 15},
        {QStringLiteral("1,d,EQUIPE A,EQUIPE Z,1,0\n\n"), 2000, 1, 1980},
    };
    for (const auto& c : cases) {
        const ImportPlan plan = PlanImport(c.line.repeated(c.times), s.Season(), s.clubs);
        const int told = qMin(20, c.times * c.faultsPerLine);
        ASSERT_EQ(plan.faults.size(), told) << c.line.toStdString();
        EXPECT_EQ(plan.moreFaultyLines, c.more) << c.line.toStdString();
        const QStringList lines = FaultLines(plan);
        ASSERT_EQ(lines.size(), told + (c.more > 0 ? 1 : 0));
        if (c.more > 0) {
            EXPECT_EQ(lines.last(), c.more == 1 ? QStringLiteral("… et 1 autre ligne fautive")
                                                : QStringLiteral("… et %1 autres lignes fautives").arg(c.more));
        }
    }
    // Two million wrong lines: the twenty first, then their count.
    const ImportPlan flood = PlanImport(QStringLiteral("x\n").repeated(2000000), s.Season(), s.clubs);
    ASSERT_EQ(flood.faults.size(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(flood.faults.at(i).line, i + 1);
    EXPECT_EQ(FaultLines(flood).last(), QStringLiteral("… et 1999980 autres lignes fautives"));
    // A field of megabytes is quoted in part only.
    const ImportPlan wide = PlanImport(
        QStringLiteral("2,") + QString(4000000, QLatin1Char('9')) + QStringLiteral(",A,B,1,0\n"), s.Season(), s.clubs);
    ASSERT_EQ(wide.faults.size(), 1);
    EXPECT_LT(wide.faults.at(0).text.size(), 200);
    EXPECT_TRUE(wide.faults.at(0).text.startsWith(QStringLiteral("date trop longue (10 caractères au plus) : 999")));
}

// The separator comes from the first record read as its quotes say: a
// spreadsheet's file without its heading, whose first line has a comma in a
// quoted name or a date, is still a semicolon file; and a line of a great
// many fields is one fault that counts them all.
TEST(ResultsCsv, TheSeparatorIsTheOneThatGivesTheFirstRecordItsColumns)
{
    const SmallSeason s = MakeSmallSeason();
    const struct {
        const char* csv;
        const char* date; // of day 2, once imported
    } cases[] = {
        {"2;\"12,09\";EQUIPE A;EQUIPE B;1;0\n", "12,09"},
        {"2;\"x\";\"EQUIPE A\";EQUIPE B;1;0\n", "x"},
        {"2;12,09;EQUIPE A;EQUIPE B;1;0\n", "12,09"},
        {"2,\"12;09\",EQUIPE A,EQUIPE B,1,0\n", "12;09"},
        {"journee,date,domicile,exterieur,score_domicile,score_exterieur\n2,d;e,EQUIPE A,EQUIPE B,1,0\n", "d;e"},
    };
    for (const auto& c : cases) {
        const ImportPlan plan = PlanImport(QString::fromUtf8(c.csv), s.Season(), s.clubs);
        ASSERT_TRUE(plan.faults.isEmpty()) << c.csv << FaultText(plan.faults.value(0)).toStdString();
        ASSERT_EQ(plan.records.count(2), 1u) << c.csv;
        EXPECT_EQ(plan.records.at(2).Date.trimmed(), QString::fromUtf8(c.date)) << c.csv;
    }
    const ImportPlan wide = PlanImport(QString(100000, QLatin1Char(',')) + QLatin1Char('\n'), s.Season(), s.clubs);
    ASSERT_EQ(wide.faults.size(), 1);
    EXPECT_TRUE(FaultText(wide.faults.at(0)).startsWith(QStringLiteral("Ligne 1 : 100001 colonnes au lieu de 6")))
        << FaultText(wide.faults.at(0)).toStdString();
}

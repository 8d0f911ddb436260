// zorvane-cli's calendar, listing and import, run as the user runs them.
#include "calendar_season.h"
#include "reports/season.h"
#include "sheet/calendar.h"
#include "sheet/dayrules.h"
#include "store/global.h"
#include "store/matchdays.h"
#include "support/childtest.h"
#include "support/cli.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Fixture for running the command-line program: each test gets its own temporary directory, with
// the league file ETE.zrv and the match-day file ETE.zrj side by side. The commands find a
// league's day file under the same name with the other extension, so a league copied elsewhere
// reads and writes the ETE.zrj next to the copy.
class CalendarCliTest : public ::testing::Test {
protected:
    // ASSERT in SetUp stops the test before its body, so no test writes into a directory that
    // could not be created.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QString League() const { return Path(QStringLiteral("ETE.zrv")); }
    QString Days() const { return Path(QStringLiteral("ETE.zrj")); }
    // WriteOnly truncates, so the loop over bad files can rewrite the same CSV name for each case.
    // The text goes out as UTF-8, and the file is flushed and closed when f leaves scope.
    void WriteCsv(const QString& name, const QString& text)
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    // Reads the whole day file and views it as a season of `teams` teams; Day(d) is 1-based.
    DaySeason SeasonOf(const QString& dayFile, int teams) const { return DaySeason(FileBytes(dayFile), teams); }

    // Removed with everything in it when the fixture is destroyed, so files the commands create do
    // not outlive the test.
    QTemporaryDir dir_;
};

// A -1 in the list is a slot with no team; PairingsOf leaves such a pair out.
QList<int> Teams(std::initializer_list<int> teams)
{
    return QList<int>(teams);
}

// Days 1 and 4 of a ten-team league, with marks, an empty match and a
// reserved field; the other days never written.
void WriteTwoDays(const QString& dayFile)
{
    WriteDayFile(dayFile, 1,
                 MakeDay(QStringLiteral("12/09/2026"), Teams({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
                         {QStringLiteral("2 "), QStringLiteral("1 "), QStringLiteral("F "), QStringLiteral("3 "),
                          QStringLiteral("0 "), QStringLiteral("0 "), QStringLiteral("  "), QStringLiteral("  "),
                          QStringLiteral("T "), QStringLiteral("1 ")}));
    // Day 4 plays J v I 1-1, leaves slots 3-4 empty, then H v G 10-0, F v E without a score and D
    // v C "1F" against nothing. The export test reads these back as "EQUIPE D,EQUIPE C,1F,".
    DayRecord four = MakeDay(QStringLiteral("03/10/2026"), Teams({9, 8, -1, -1, 7, 6, 5, 4, 3, 2}),
                             {QStringLiteral("1 "), QStringLiteral("1 "), QStringLiteral("  "), QStringLiteral("  "),
                              QStringLiteral("10"), QStringLiteral("0 "), QStringLiteral("  "), QStringLiteral("  "),
                              QStringLiteral("1F"), QStringLiteral("  ")});
    // A non-zero reserved field, so the round trip can show the import zeroes it: the export never
    // carries it.
    four.Reserved = 7;
    // Writing day 4 with days 2 and 3 never written still makes the file four records long; the
    // size limit test checks exactly that.
    WriteDayFile(dayFile, 4, four);
}

} // namespace

// Twelve teams give a season of 2 × 12 − 2 = 22 days. Days 2 and 5 are typed and must come out
// byte for byte, and the other twenty are filled.
TEST_F(CalendarCliTest, TheCalendarFillsTheEmptyDaysAndNamesTheOnesLeftAlone)
{
    WriteLeagueFile(League(), MakeLeague(TeamsOf(12)));
    // Days 2 and 5 of a calendar typed, with a few scores.
    const auto typed = RoundRobin(12, 9u);
    // Flattens day d (1-based) into slot order, home team then away team, which is the order
    // MakeDay expects.
    const auto teamsOf = [&](int d) {
        QList<int> teams;
        for (const Pairing& p : typed[size_t(d - 1)])
            teams << p.first << p.second;
        return teams;
    };
    // Only the first match of day 2 has a score (2-0). Day 5 has none, yet it still counts as kept
    // because it holds teams.
    QStringList scores(12, QStringLiteral("  "));
    scores[0] = QStringLiteral("2 ");
    scores[1] = QStringLiteral("0 ");
    const DayRecord two = MakeDay(QStringLiteral("20/09/2026"), teamsOf(2), scores);
    WriteDayFile(Days(), 2, two);
    WriteDayFile(Days(), 5, MakeDay(QStringLiteral("11/10/2026"), teamsOf(5), QStringList(12, QStringLiteral("  "))));
    // Record d starts at (d − 1) × kDayRecordSize, so day 2 is at one record and day 5 at four.
    const QByteArray dayTwo = FileBytes(Days()).mid(kDayRecordSize, kDayRecordSize);
    const QByteArray dayFive = FileBytes(Days()).mid(4 * kDayRecordSize, kDayRecordSize);

    // The --graine option takes a number. A fixed value keeps the run repeatable; the fault check
    // below accepts any valid fill.
    const CliRun run = Cli({QStringLiteral("calendrier"), League(), QStringLiteral("--graine"), QStringLiteral("3")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Filled days are listed in ascending order, then the kept days with the reason they were left
    // alone.
    EXPECT_EQ(
        run.out,
        QStringLiteral("Journées remplies : 1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, "
                       "18, 19, 20, 21, 22\n"
                       "Journées laissées telles quelles (elles contiennent déjà des équipes ou des scores) : 2, 5\n"));
    const QByteArray after = FileBytes(Days());
    ASSERT_EQ(after.size(), 22 * kDayRecordSize);
    EXPECT_EQ(after.mid(kDayRecordSize, kDayRecordSize), dayTwo);
    EXPECT_EQ(after.mid(4 * kDayRecordSize, kDayRecordSize), dayFive);
    // With kept {2, 5} and no runs allowed, any run of three at one end that takes in a filled day
    // is a fault. Lines gives "" when SeasonFaults finds nothing.
    EXPECT_EQ(Lines(SeasonFaults(12, PairingsOf(DaySeason(after, 12)), {2, 5})), std::string());

    // Once every day holds teams there is nothing left to fill.
    const CliRun again = Cli({QStringLiteral("calendrier"), League()});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.out.startsWith(QStringLiteral("Aucune journée à remplir.\n")));
    EXPECT_EQ(FileBytes(Days()), after);
}

// The sample league shipped with the program, days 1 to 6 typed: the days
// left get exactly the pairings not yet played.
TEST_F(CalendarCliTest, TheSampleLeagueIsCompletedToAWholeSeason)
{
    // The sample program sits next to the CLI binary and writes EXEMPLE.zrv and EXEMPLE.zrj into
    // the directory it is given.
    QProcess sample;
    sample.start(QFileInfo(QStringLiteral(ZORVANE_CLI)).dir().filePath(QStringLiteral("zorvane-sample")),
                 {dir_.path()});
    ASSERT_TRUE(sample.waitForFinished(30000));
    ASSERT_EQ(sample.exitCode(), 0);
    const QString league = Path(QStringLiteral("EXEMPLE.zrv"));
    const QString days = Path(QStringLiteral("EXEMPLE.zrj"));
    const QByteArray before = FileBytes(days);
    LeagueRecord record;
    ASSERT_EQ(ReadLeagueFile(league, record), LeagueFileCheck::Valid);
    const int n = int(ClubListOf(record).size());
    ASSERT_EQ(n, 10);
    std::set<int> typed;
    // For ten teams LastDay reaches day 18, as the filled list 7 to 18 shows. A day is typed when
    // DayHoldsSomething finds a team or a score in its slots.
    for (int d = 1; d <= LastDay(n); ++d)
        if (DayHoldsSomething(SlotsOf(DaySeason(before, n).Day(d), n)))
            typed.insert(d);
    ASSERT_EQ(typed, std::set<int>({1, 2, 3, 4, 5, 6}));

    // Some teams played six days running at one end: their counts left
    // force a run of three on them, and only on them.
    const std::vector<int> forced = FewestRuns(n, PairingsOf(DaySeason(before, n)), typed);
    ASSERT_GT(std::count(forced.begin(), forced.end(), 1), 0);

    const CliRun run = Cli({QStringLiteral("calendrier"), league});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // After the split, the lines are: the filled days, the heading, one line per team that is
    // forced into a run, the kept days, and an empty string after the last newline. So size − 4 is
    // the number of teams named.
    QStringList lines = run.out.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.first(), QStringLiteral("Journées remplies : 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18"));
    EXPECT_EQ(lines.at(1), QStringLiteral("Les journées déjà saisies obligent ces équipes à jouer trois fois de suite "
                                          "au même endroit :"));
    EXPECT_EQ(lines.at(lines.size() - 2),
              QStringLiteral("Journées laissées telles quelles (elles contiennent déjà des équipes ou des scores) : "
                             "1, 2, 3, 4, 5, 6"));
    EXPECT_EQ(lines.size() - 4, std::count_if(forced.begin(), forced.end(), [](int r) { return r > 0; }));
    const QByteArray after = FileBytes(days);
    EXPECT_EQ(after.left(6 * kDayRecordSize), before.left(6 * kDayRecordSize));
    // With `forced` as the allowance, each team must have exactly its forced number of runs; a
    // filled day may add none.
    EXPECT_EQ(Lines(SeasonFaults(n, PairingsOf(DaySeason(after, n)), typed, forced)), std::string());
}

// Kept days that leave no season: the command says which, writes nothing,
// and ends in failure.
TEST_F(CalendarCliTest, KeptDaysThatLeaveNoSeasonAreNamedAndNothingIsWritten)
{
    WriteLeagueFile(League(), MakeLeague(TeamsOf(10)));
    // circle[0] is the day that both day 1 and day 3 repeat. Each of its home teams then receives
    // the same visitor twice, and no fill can repair that.
    const auto circle = RoundRobin(10, std::nullopt);
    QList<int> first;
    for (const Pairing& p : circle[0])
        first << p.first << p.second;
    // Day 3 plays day 1 again.
    WriteDayFile(Days(), 1, MakeDay(QStringLiteral("06/09/2026"), first, QStringList(10, QStringLiteral("  "))));
    WriteDayFile(Days(), 3, MakeDay(QStringLiteral("20/09/2026"), first, QStringList(10, QStringLiteral("  "))));
    const QByteArray before = FileBytes(Days());
    const CliRun run = Cli({QStringLiteral("calendrier"), League()});
    // The failure goes to standard error only, and the file stays exactly as it was.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    const QStringList clubs = ClubListOf(MakeLeague(TeamsOf(10)));
    // Each repeated pairing gets a line ending in " ;\n". chop(3) removes the last of those so
    // that the list can close with ".", and club names are trimmed of their padding.
    QString expected = QStringLiteral("Le calendrier ne peut pas être complété autour des journées déjà saisies :\n");
    for (const Pairing& p : circle[0])
        expected += QStringLiteral("- journées 1 et 3 : %1 reçoit %2 les deux fois ;\n")
                        .arg(clubs.at(p.first).trimmed(), clubs.at(p.second).trimmed());
    expected.chop(3);
    expected += QStringLiteral(".\nAucune journée n'a été écrite.\n");
    EXPECT_EQ(run.err, expected);
    EXPECT_EQ(FileBytes(Days()), before);
}

// A bad --graine value is a usage error (exit 2); a league file that does not exist is a failure
// (exit 1).
TEST_F(CalendarCliTest, TheCalendarRefusesABadSeedAndALeagueThatIsNone)
{
    WriteLeagueFile(League(), MakeLeague(TeamsOf(10)));
    const CliRun bad = Cli({QStringLiteral("calendrier"), League(), QStringLiteral("--graine"), QStringLiteral("x")});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.startsWith(QStringLiteral("La graine doit être un nombre entier positif : x")));
    const CliRun missing = Cli({QStringLiteral("calendrier"), Path(QStringLiteral("AUTRE.zrv"))});
    EXPECT_EQ(missing.exitCode, 1);
    // Neither run may create a day file: not the missing league's own, and not ETE.zrj from the
    // refused seed.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("AUTRE.zrj"))));
    EXPECT_FALSE(QFile::exists(Days()));
}

TEST_F(CalendarCliTest, ExportThenImportIntoAnEmptyCopyGivesTheSameDays)
{
    WriteLeagueFile(League(), MakeLeague(TeamsOf(10)));
    WriteTwoDays(Days());
    const CliRun listing = Cli({QStringLiteral("journees"), League()});
    ASSERT_EQ(listing.exitCode, 0) << listing.err.toStdString();
    // The home score is right-aligned in two characters: " 2 - 1" for day 1 lines up with "10 - 0"
    // for day 4.
    EXPECT_TRUE(listing.out.startsWith(QStringLiteral("Journée 1 : 12/09/2026\n  EQUIPE A  2 - 1  EQUIPE B\n")))
        << listing.out.toStdString();
    EXPECT_TRUE(listing.out.contains(QStringLiteral("Journée 4 : 03/10/2026\n  EQUIPE J  1 - 1  EQUIPE I\n"
                                                    "  EQUIPE H 10 - 0  EQUIPE G\n")))
        << listing.out.toStdString();

    const CliRun csv = Cli({QStringLiteral("journees"), League(), QStringLiteral("--csv")});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    // CSV scores are trimmed. "F" and "3" stay as typed, and the empty away score of day 4's last
    // match becomes an empty field.
    EXPECT_TRUE(csv.out.contains(QStringLiteral("\n1,12/09/2026,EQUIPE C,EQUIPE D,F,3\n")));
    EXPECT_TRUE(csv.out.contains(QStringLiteral("\n4,03/10/2026,EQUIPE D,EQUIPE C,1F,\n")));
    WriteCsv(QStringLiteral("saison.csv"), csv.out);

    // A copy of the league with no day file beside it, so the import has to create ETE.zrj from
    // nothing.
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    const QString copyLeague = copy.filePath(QStringLiteral("ETE.zrv"));
    ASSERT_TRUE(QFile::copy(League(), copyLeague));
    const CliRun import = Cli({QStringLiteral("importer"), copyLeague, Path(QStringLiteral("saison.csv"))});
    ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();
    // Only days 1 and 4 come from the CSV, yet the new file has the original's size: days 2 and 3
    // are present as never-written records.
    EXPECT_EQ(import.out, QStringLiteral("Journées importées : 1, 4\n"));

    const QByteArray original = FileBytes(Days());
    const QByteArray imported = FileBytes(copy.filePath(QStringLiteral("ETE.zrj")));
    ASSERT_EQ(imported.size(), original.size());
    // Byte for byte, but for the reserved field of day 4, which the results
    // leave out; days 2 and 3 are still never written.
    QByteArray expected = original;
    // Day 4 is record index 3. Its reserved field, the four bytes at offset 82 in the record, is
    // the only difference the import may leave.
    expected.replace(3 * kDayRecordSize + 82, 4, QByteArray(4, '\0'));
    EXPECT_EQ(imported, expected);
    // The copy exports as the original does.
    const CliRun again = Cli({QStringLiteral("journees"), copyLeague, QStringLiteral("--csv")});
    // Exporting again gives the same text as the first export, so the round trip is stable.
    EXPECT_EQ(again.out, csv.out);

    // The spreadsheet's form (semicolons, byte-order mark, CR LF) reads back
    // the same.
    QProcess excel;
    // Started directly rather than through Cli so that the raw bytes can be checked for the
    // byte-order mark and the CR LF line ends.
    excel.start(QStringLiteral(ZORVANE_CLI), {QStringLiteral("journees"), League(), QStringLiteral("--excel")});
    ASSERT_TRUE(excel.waitForFinished(30000));
    ASSERT_EQ(excel.exitCode(), 0);
    const QByteArray sheetBytes = excel.readAllStandardOutput();
    ASSERT_TRUE(sheetBytes.startsWith("\xEF\xBB\xBF"
                                      "journee;date;") &&
                sheetBytes.contains("\r\n"));
    QFile sheetFile(Path(QStringLiteral("saison-tableur.csv")));
    ASSERT_TRUE(sheetFile.open(QIODevice::WriteOnly));
    sheetFile.write(sheetBytes);
    sheetFile.close();
    // A third league with no day file, so this import starts as the plain CSV one did and must
    // produce the same bytes.
    QTemporaryDir third;
    ASSERT_TRUE(third.isValid());
    const QString thirdLeague = third.filePath(QStringLiteral("ETE.zrv"));
    ASSERT_TRUE(QFile::copy(League(), thirdLeague));
    const CliRun fromExcel = Cli({QStringLiteral("importer"), thirdLeague, Path(QStringLiteral("saison-tableur.csv"))});
    ASSERT_EQ(fromExcel.exitCode, 0) << fromExcel.err.toStdString();
    EXPECT_EQ(FileBytes(third.filePath(QStringLiteral("ETE.zrj"))), expected);
}

// A league just created: its match-day file is one blank byte, no day.
TEST_F(CalendarCliTest, ANewLeagueListsNoDayAndItsExportImportsNothing)
{
    // The day file is one space byte and holds no whole record.
    WriteLeagueFile(League(), MakeLeague(TeamsOf(10)));
    QFile days(Days());
    ASSERT_TRUE(days.open(QIODevice::WriteOnly));
    days.write(" ");
    days.close();
    EXPECT_EQ(Cli({QStringLiteral("journees"), League()}).out,
              QStringLiteral("Aucune journée n'a encore été saisie.\n"));
    const CliRun csv = Cli({QStringLiteral("journees"), League(), QStringLiteral("--csv")});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    // With no day to export, the CSV is the header line alone.
    EXPECT_EQ(csv.out, QStringLiteral("journee,date,domicile,exterieur,score_domicile,score_exterieur\n"));
    WriteCsv(QStringLiteral("vide.csv"), csv.out);
    // A header-only import succeeds and leaves the one-byte file exactly as it was.
    const CliRun import = Cli({QStringLiteral("importer"), League(), Path(QStringLiteral("vide.csv"))});
    EXPECT_EQ(import.exitCode, 0) << import.err.toStdString();
    EXPECT_EQ(FileBytes(Days()), QByteArray(" "));
    // Into a league with results: its day 1 stays.
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    const QString otherLeague = other.filePath(QStringLiteral("ETE.zrv"));
    ASSERT_TRUE(QFile::copy(League(), otherLeague));
    WriteTwoDays(other.filePath(QStringLiteral("ETE.zrj")));
    const QByteArray results = FileBytes(other.filePath(QStringLiteral("ETE.zrj")));
    EXPECT_EQ(Cli({QStringLiteral("importer"), otherLeague, Path(QStringLiteral("vide.csv"))}).exitCode, 0);
    EXPECT_EQ(FileBytes(other.filePath(QStringLiteral("ETE.zrj"))), results);
}

// A spreadsheet on Windows saves its CSV in the Windows code page.
TEST_F(CalendarCliTest, AWindowsCsvWithAccentedNamesIsImported)
{
    QStringList teams = TeamsOf(10);
    teams[0] = QStringLiteral("Nîmes");
    teams[1] = QStringLiteral("Évian");
    const LeagueRecord league = MakeLeague(teams);
    WriteLeagueFile(League(), league);
    QFile csv(Path(QStringLiteral("windows.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    // The names are written as single bytes in the page the comment above names, not as UTF-8.
    // Semicolons and CR LF follow the spreadsheet form.
    csv.write(QByteArray("journee;date;domicile;exterieur;score_domicile;score_exterieur\r\n"
                         "1;12/09/2026;N\xEEmes;\xC9vian;2;1\r\n"));
    csv.close();
    const CliRun import = Cli({QStringLiteral("importer"), League(), Path(QStringLiteral("windows.csv"))});
    ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();
    EXPECT_EQ(import.out, QStringLiteral("Journées importées : 1\n"));
    const QStringList clubs = ClubListOf(league);
    // Club names are stored in upper case (the listing shows "EQUIPE A"), so they are compared
    // with the typed names case-insensitively.
    const DayRecord day = SeasonOf(Days(), 10).Day(1);
    ASSERT_GE(day.Teams(1), 0);
    ASSERT_GE(day.Teams(2), 0);
    EXPECT_EQ(clubs.at(day.Teams(1)).trimmed().compare(QStringLiteral("Nîmes"), Qt::CaseInsensitive), 0);
    EXPECT_EQ(clubs.at(day.Teams(2)).trimmed().compare(QStringLiteral("Évian"), Qt::CaseInsensitive), 0);
    // Each one-digit score is stored left-aligned in two characters.
    EXPECT_EQ(day.Scores(1), QStringLiteral("2 "));
    EXPECT_EQ(day.Scores(2), QStringLiteral("1 "));
}

TEST_F(CalendarCliTest, ABadFileIsRefusedWithItsLineAndNothingIsWritten)
{
    WriteLeagueFile(League(), MakeLeague(TeamsOf(10)));
    WriteTwoDays(Days());
    const QByteArray before = FileBytes(Days());
    const QString head = QStringLiteral("journee,date,domicile,exterieur,score_domicile,score_exterieur\n");
    const QString good = QStringLiteral("2,19/09/2026,Equipe A,Equipe B,1,0\n");
    // In order: an unknown team; team B twice on day 2 (which also shows empty scores are
    // accepted); day 19 of an 18-day season; the score "-". The last case has no header, and after
    // a comma-separated line the semicolon line is read as one column.
    const struct {
        QString csv;
        QString error;
    } cases[] = {
        {head + good + QStringLiteral("2,19/09/2026,Equipe Z,Equipe C,1,0\n"),
         QStringLiteral("Ligne 3 : équipe inconnue : Equipe Z\n")},
        {head + good + QStringLiteral("2,19/09/2026,Equipe C,Equipe B,,\n"),
         QStringLiteral("Ligne 3 : l'équipe EQUIPE B joue deux fois la journée 2\n")},
        {head + QStringLiteral("19,19/09/2026,Equipe A,Equipe B,1,0\n"),
         QStringLiteral("Ligne 2 : la journée 19 n'existe pas (journées 1 à 18)\n")},
        {head + good + QStringLiteral("3,26/09/2026,Equipe A,Equipe B,1,-\n"),
         QStringLiteral("Ligne 3 : score refusé : - (deux caractères au plus, des chiffres ou les lettres F et T)\n")},
        {good + QStringLiteral("3;26/09/2026;Equipe A;Equipe B;1;0\n"),
         QStringLiteral("Ligne 2 : 1 colonnes au lieu de 6")},
    };
    for (const auto& c : cases) {
        WriteCsv(QStringLiteral("mauvais.csv"), c.csv);
        const CliRun run = Cli({QStringLiteral("importer"), League(), Path(QStringLiteral("mauvais.csv"))});
        EXPECT_EQ(run.exitCode, 1) << c.csv.toStdString();
        EXPECT_TRUE(run.err.startsWith(c.error)) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(QStringLiteral("Rien n'a été importé.\n"))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(FileBytes(Days()), before) << c.csv.toStdString();
    }
    // A CSV path that does not exist also ends in exit 1 and leaves the day file alone.
    const CliRun missing = Cli({QStringLiteral("importer"), League(), Path(QStringLiteral("absent.csv"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(FileBytes(Days()), before);
}

// Run by the test below in a child process: the import, and the command it
// starts, may not grow any file beyond 600 bytes.
TEST_F(CalendarCliTest, DISABLED_ImportUnderAFileSizeLimit)
{
    WriteLeagueFile(League(), MakeLeague(TeamsOf(10)));
    WriteTwoDays(Days());
    const QByteArray before = FileBytes(Days());
    // Day 4 was the last one written, so the file holds exactly four records.
    ASSERT_EQ(before.size(), 4 * kDayRecordSize);
    WriteCsv(QStringLiteral("fin.csv"), QStringLiteral("18,30/05/2027,Equipe A,Equipe B,1,0\n"));
    // Hidden files are listed too, so a temporary file left behind by the refused save would show
    // up in the comparison.
    const QStringList files = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
    // The import writes day 18, which would take the file past 600 bytes. The save must fail
    // without touching the day file and leave no new file in the directory.
    LimitFileSize(600);
    const CliRun run = Cli({QStringLiteral("importer"), League(), Path(QStringLiteral("fin.csv"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("Impossible d'écrire dans le fichier ") + Days() +
                           QStringLiteral(" : rien n'a été importé.\n"));
    EXPECT_EQ(FileBytes(Days()), before);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), files);
    // The same import where the system lets it.
    LimitFileSize(1 << 20);
    EXPECT_EQ(Cli({QStringLiteral("importer"), League(), Path(QStringLiteral("fin.csv"))}).exitCode, 0);
    EXPECT_EQ(FileBytes(Days()).size(), 18 * kDayRecordSize);
    EXPECT_EQ(FileBytes(Days()).left(before.size()), before);
}

TEST(CalendarCli, AnImportTheSystemRefusesToSaveLeavesTheFileAsItWas)
{
    // Passes only if the disabled test passes in a child process under its own file-size limits.
    EXPECT_TRUE(ChildTestPasses("CalendarCliTest.DISABLED_ImportUnderAFileSizeLimit"));
}

// The 306 results of the 2011-12 Bundesliga (openfootball, public domain),
// imported into an 18-team league with three points for a win: the final
// table is the published one.
TEST_F(CalendarCliTest, APublishedSeasonImportedGivesThePublishedTable)
{
    // Eighteen teams give 2 × 18 − 2 = 34 days and 18 × 17 = 306 matches.
    const QStringList teams = {
        QStringLiteral("Dortmund"),        QStringLiteral("Bayern München"), QStringLiteral("Schalke 04"),
        QStringLiteral("Mönchengladbach"), QStringLiteral("Leverkusen"),     QStringLiteral("VfB Stuttgart"),
        QStringLiteral("Hannover 96"),     QStringLiteral("VfL Wolfsburg"),  QStringLiteral("Werder Bremen"),
        QStringLiteral("1. FC Nürnberg"),  QStringLiteral("Hoffenheim"),     QStringLiteral("SC Freiburg"),
        QStringLiteral("Mainz 05"),        QStringLiteral("FC Augsburg"),    QStringLiteral("Hamburger SV"),
        QStringLiteral("Hertha BSC"),      QStringLiteral("1. FC Köln"),     QStringLiteral("Kaiserslautern")};
    const LeagueRecord league = MakeLeague(teams, 3, 1, 0, 3);
    WriteLeagueFile(League(), league);
    const CliRun run =
        Cli({QStringLiteral("importer"), League(), QStringLiteral(ZORVANE_DATA_DIR "/bundesliga-2011-12.csv")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The file reaches day 34 and so holds 34 records.
    EXPECT_EQ(FileBytes(Days()).size(), 34 * kDayRecordSize);

    // Final table 2011-12: won, drawn, lost, goals for and against, points.
    const struct {
        const char* team;
        int won, drawn, lost, goalsFor, goalsAgainst, points;
    } table[] = {
        {"DORTMUND", 25, 6, 3, 80, 25, 81},       {"BAYERN MÜNCHEN", 23, 4, 7, 77, 22, 73},
        {"SCHALKE 04", 20, 4, 10, 74, 44, 64},    {"MÖNCHENGLADBACH", 17, 9, 8, 49, 24, 60},
        {"LEVERKUSEN", 15, 9, 10, 52, 44, 54},    {"VFB STUTTGART", 15, 8, 11, 63, 46, 53},
        {"HANNOVER 96", 12, 12, 10, 41, 45, 48},  {"VFL WOLFSBURG", 13, 5, 16, 47, 60, 44},
        {"WERDER BREMEN", 11, 9, 14, 49, 58, 42}, {"1. FC NÜRNBERG", 12, 6, 16, 38, 49, 42},
        {"HOFFENHEIM", 10, 11, 13, 41, 47, 41},   {"SC FREIBURG", 10, 10, 14, 45, 61, 40},
        {"MAINZ 05", 9, 12, 13, 47, 51, 39},      {"FC AUGSBURG", 8, 14, 12, 36, 49, 38},
        {"HAMBURGER SV", 8, 12, 14, 35, 57, 36},  {"HERTHA BSC", 7, 10, 17, 38, 64, 31},
        {"1. FC KÖLN", 8, 6, 20, 39, 75, 30},     {"KAISERSLAUTERN", 4, 11, 19, 24, 54, 23},
    };
    // BoxedNames(league) and the day file are all ComputeSeason needs. In the result, order holds
    // team indices from first place down, and tally is indexed by team.
    const ReadResult<Season> read = ComputeSeason(BoxedNames(league), Days());
    ASSERT_TRUE(read.readable);
    const Season& season = read.value;
    ASSERT_EQ(season.order.size(), std::size(table));
    // Places are checked in order, so ties must come out as published. Werder Bremen (49 − 58 =
    // −9) sits above Nürnberg (38 − 49 = −11), both on 42 points.
    for (size_t place = 0; place < std::size(table); ++place) {
        const int team = season.order[place];
        const TeamTally& t = season.tally[size_t(team)];
        // Stored names are upper case ("Dortmund" is kept as "DORTMUND") and padded, hence trimmed
        // before comparing.
        EXPECT_EQ(season.clubs.at(team).trimmed(), QString::fromUtf8(table[place].team)) << "place " << place + 1;
        EXPECT_EQ(t.Played, 34) << table[place].team;
        EXPECT_EQ(t.Won, table[place].won) << table[place].team;
        EXPECT_EQ(t.Drawn, table[place].drawn) << table[place].team;
        EXPECT_EQ(t.Lost, table[place].lost) << table[place].team;
        EXPECT_EQ(t.GoalsFor, table[place].goalsFor) << table[place].team;
        EXPECT_EQ(t.GoalsAgainst, table[place].goalsAgainst) << table[place].team;
        EXPECT_EQ(t.Points, table[place].points) << table[place].team;
    }
}

// The calendar and the import write the days, then say so on standard
// output. When that says nothing (a full disk, a closed output), the error
// says that the days are written all the same, and which.
TEST_F(CalendarCliTest, AnOutputThatFailsAfterTheDaysAreWrittenSaysTheyAre)
{
    WriteLeagueFile(League(), MakeLeague(TeamsOf(10)));
    WriteCsv(QStringLiteral("deux.csv"), QStringLiteral("2,19/09/2026,Equipe A,Equipe B,1,0\n"
                                                        "5,10/10/2026,Equipe C,Equipe D,2,2\n"));
    // Writes to /dev/full fail with "no space left on device". The other case closes the child's
    // standard output before the command starts.
    const struct {
        const char* output;
        QString why;
    } outputs[] = {{"plein", QStringLiteral("le disque est plein")},
                   {"ferme", QStringLiteral("la sortie a été fermée")}};
    const struct {
        QStringList args;
        QString days;
        // The import reaches day 5, so five records. The calendar, starting from no day file,
        // fills all 18 days of ten teams.
        int records; // in the day file afterwards
    } commands[] = {
        {{QStringLiteral("importer"), League(), Path(QStringLiteral("deux.csv"))}, QStringLiteral("2, 5"), 5},
        {{QStringLiteral("calendrier"), League()},
         QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18"),
         18},
    };
    for (const auto& output : outputs) {
        for (const auto& command : commands) {
            SCOPED_TRACE(output.output + (QLatin1Char(' ') + command.args.first()).toStdString());
            // Each run starts without a day file, so the record count reflects only that command.
            QFile::remove(Days());
            QProcess p;
            if (qstrcmp(output.output, "plein") == 0)
                p.setStandardOutputFile(QStringLiteral("/dev/full"));
            else
                p.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
            p.start(QStringLiteral(ZORVANE_CLI), command.args);
            ASSERT_TRUE(p.waitForFinished(30000));
            // The command must exit by itself with code 1 and not die on the failed write; its
            // error must name the days that are already on disk.
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p.exitCode(), 1);
            EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()),
                      QStringLiteral("Impossible d'écrire la sortie standard : ") + output.why +
                          QStringLiteral("\nLes journées ont bien été écrites dans le fichier ") + Days() +
                          QStringLiteral(" : ") + command.days + QStringLiteral(".\n"));
            EXPECT_EQ(FileBytes(Days()).size(), command.records * kDayRecordSize);
        }
    }
}

// What saves of the match days killed before their rename left beside the
// file goes when the calendar or the import next writes them; the user's
// files that only look like it stay.
TEST_F(CalendarCliTest, TheWritingCommandsRemoveTheLeftoversOfKilledSaves)
{
    WriteLeagueFile(League(), MakeLeague(TeamsOf(10)));
    WriteCsv(QStringLiteral("un.csv"), QStringLiteral("2,19/09/2026,Equipe A,Equipe B,1,0\n"));
    // Kept are: a leftover-like name with a five-character suffix, another suffix, another
    // league's leftover, and the CSV. Only the six-character suffix beside this league's day file
    // is taken for a leftover.
    const QStringList kept = {QStringLiteral("ETE.zrj.zorvane-tmp-AbC12"), QStringLiteral("ETE.zrj.sauvegarde"),
                              QStringLiteral("AUTRE.zrj.zorvane-tmp-AbC123"), QStringLiteral("un.csv")};
    for (const QStringList& args :
         {QStringList{QStringLiteral("calendrier"), League()},
          QStringList{QStringLiteral("importer"), League(), Path(QStringLiteral("un.csv"))}}) {
        SCOPED_TRACE(args.first().toStdString());
        // Written again in each round because the first command removes the leftover. The CSV
        // already exists and needs no rewriting.
        for (const QString& name : kept.mid(0, 3) + QStringList{QStringLiteral("ETE.zrj.zorvane-tmp-x1Y2z3")}) {
            QFile f(Path(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("à moi");
        }
        const CliRun run = Cli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("ETE.zrj.zorvane-tmp-x1Y2z3"))));
        for (const QString& name : kept)
            EXPECT_TRUE(QFile::exists(Path(name))) << name.toStdString();
    }
}

// A day file that is a link: the league's lock keeps away only the saves of
// the day file beside the league's real file. Another league's day file,
// reached by a link, may be under a save of the program that holds that
// league: its temporary file stays. A league that is itself a link, with
// its day file linked beside the real one, holds the lock of that file:
// the leftovers there go.
TEST_F(CalendarCliTest, LeftoversAreRemovedOnlyBesideTheDayFileWhoseLeagueIsLocked)
{
    // L.zrv is a league of its own whose day file is a link to ETE.zrj. M.zrv is a link to
    // ETE.zrv, and its day file M.zrj is a link to ETE.zrj.
    WriteLeagueFile(League(), MakeLeague(TeamsOf(10)));
    WriteLeagueFile(Path(QStringLiteral("L.zrv")), MakeLeague(TeamsOf(10)));
    ASSERT_TRUE(QFile::link(Days(), Path(QStringLiteral("L.zrj"))));
    ASSERT_TRUE(QFile::link(League(), Path(QStringLiteral("M.zrv"))));
    ASSERT_TRUE(QFile::link(Days(), Path(QStringLiteral("M.zrj"))));
    WriteCsv(QStringLiteral("un.csv"), QStringLiteral("2,19/09/2026,Equipe A,Equipe B,1,0\n"));
    // The leftover sits beside the real day file ETE.zrj, not beside either link.
    const QString other = Path(QStringLiteral("ETE.zrj.zorvane-tmp-x1Y2z3"));
    const struct {
        const char* command;
        const char* league;
        bool removed;
    } cases[] = {{"calendrier", "L.zrv", false},
                 {"importer", "L.zrv", false},
                 {"calendrier", "M.zrv", true},
                 {"importer", "M.zrv", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + ' ' + c.league);
        // Recreated for each case because the previous command rewrote it; day 1 holds teams and
        // no scores.
        QFile::remove(Days());
        WriteDayFile(Days(), 1, MakeDay(QStringLiteral("12/09/2026"), Teams({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), {}));
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("en cours");
        f.close();
        QStringList args = {QString::fromLatin1(c.command), Path(QString::fromLatin1(c.league))};
        if (qstrcmp(c.command, "importer") == 0)
            args << Path(QStringLiteral("un.csv"));
        const CliRun run = Cli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Through M the lock is taken on ETE.zrv itself, so the leftover beside its day file goes.
        // Through L the lock is L.zrv's, and the leftover may belong to a save by whoever holds
        // ETE.zrv, so it stays.
        EXPECT_EQ(QFile::exists(other), !c.removed);
    }
}

/*
 * Runs the command-line program's diary commands "matches", "joueurs" and "bilan" against a league
 * file in a temporary folder, and checks their text, CSV and web-page output, their exit codes and
 * their error messages. The fixture writes a league of ten clubs, and WriteTwoMatches adds a
 * two-match diary whose roster leaves slot 2 empty. Web pages are read back as XML into a Page and
 * compared cell for cell with the CSV of the same command, so the two formats must stay in step.
 * Exit code 0 is success, 1 a league or diary that is missing, damaged or unreadable, and 2 a
 * usage error.
 */
#include "diary_fixture.h"
#include "support/cli.h"
#include "support/csvrows.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary folder, so no diary carries over from one test to the next.
class DiaryCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp stops the test here; without it every Path below would point into a
        // folder that does not exist.
        ASSERT_TRUE(dir_.isValid());
        WriteLeagueFile(Path("ETE.zrv"),
                        MakeLeague({QStringLiteral("Moi fc"), QStringLiteral("Alpha"), QStringLiteral("Beta"),
                                    QStringLiteral("Gamma"), QStringLiteral("Delta"), QStringLiteral("Epsilon"),
                                    QStringLiteral("Zeta"), QStringLiteral("Eta"), QStringLiteral("Theta"),
                                    QStringLiteral("Iota")}));
    }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // The two matches give the counts the tests expect: MOI (slot 0) plays 1, scores 2 and gets 1
    // yellow; PAUL (slot 1) plays both, scores 1 and is injured once; JEAN (slot 3) plays none.
    void WriteTwoMatches()
    {
        // Home win 3-1, kind 1, result 0 ("G" in the listing); slot 0 scores 2 with a yellow card,
        // slot 1 scores 1, and there is one own goal.
        DiaryRecord first = Match("Moi fc", "Alpha", "3", "1", 1, 0, {{0, "2", true, true}, {1, "1"}}, "1");
        first.DateOfMatch = QStringLiteral("05/09/2026");
        // Away draw 2-2, kind 2 (the cup, as the "--coupe" sheet shows), result 1 ("N"); slot 1
        // played and was injured.
        DiaryRecord second = Match("Beta", "Moi fc", "2", "2", 2, 1, {{1, "", true, false, false, true}});
        second.DateOfMatch = QStringLiteral("12/09/2026");
        WriteDiary(Path("ETE.zrd"), {first, second}, RosterOf({"MOI", "PAUL", "", "JEAN"}));
    }
    QTemporaryDir dir_;
};

} // namespace

TEST_F(DiaryCliTest, MatchesPrintsTheWindowsLinesAndCsv)
{
    WriteTwoMatches();
    const CliRun text = Cli({QStringLiteral("matches"), Path("ETE.zrv")});
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    // Splitting on the line break leaves an empty last item after the final break, which is why
    // two matches give three items.
    const QStringList lines = text.out.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3); // two lines and the final line break
    EXPECT_EQ(lines[0], QStringLiteral(" 1   05/09/2026  MOI FC        3    ALPHA         1    G "));
    // Every line is padded to the same width, so the second line is checked by its length and its
    // tail.
    EXPECT_EQ(lines[1].size(), 57);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("2    N "))); // trailing blank kept

    const CliRun csv = Cli({QStringLiteral("matches"), Path("ETE.zrv"), QStringLiteral("--csv")});
    EXPECT_EQ(csv.out, QStringLiteral("numero,date,domicile,score_domicile,exterieur,score_exterieur,resultat\n"
                                      "1,05/09/2026,MOI FC,3,ALPHA,1,G\n"
                                      "2,12/09/2026,BETA,2,MOI FC,2,N\n"));
}

TEST_F(DiaryCliTest, PlayersAndTheirRankedLists)
{
    WriteTwoMatches();
    const CliRun csv = Cli({QStringLiteral("joueurs"), Path("ETE.zrv"), QStringLiteral("--csv")});
    EXPECT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    EXPECT_EQ(csv.out, QStringLiteral("joueur,joues,buts,jaunes,rouges,blesses\n"
                                      "MOI,1,2,1,0,0\n"
                                      "PAUL,2,1,0,0,1\n"
                                      "JEAN,0,0,0,0,0\n"));
    // The ranked list is sorted by count, so PAUL's 2 comes before MOI's 1, and JEAN's 0 gives him
    // no row at all.
    const CliRun played = Cli({QStringLiteral("joueurs"), Path("ETE.zrv"), QStringLiteral("--liste"),
                               QStringLiteral("joues"), QStringLiteral("--csv")});
    EXPECT_EQ(played.out, QStringLiteral("joueur,nombre\nPAUL,2\nMOI,1\n"));
    const CliRun goals =
        Cli({QStringLiteral("joueurs"), Path("ETE.zrv"), QStringLiteral("--liste"), QStringLiteral("buts")});
    EXPECT_EQ(goals.out, QStringLiteral("MOI            2\nPAUL           1\n"));
    const CliRun unknown =
        Cli({QStringLiteral("joueurs"), Path("ETE.zrv"), QStringLiteral("--liste"), QStringLiteral("arbitres")});
    // An unknown list name is a usage error, exit 2, not a read error.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.startsWith(QStringLiteral("Liste inconnue : arbitres")));
}

TEST_F(DiaryCliTest, BalanceSheetRowsAndRefusals)
{
    WriteTwoMatches();
    const CliRun csv = Cli({QStringLiteral("bilan"), Path("ETE.zrv"), QStringLiteral("--csv")});
    EXPECT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    const QStringList rows = csv.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // SkipEmptyParts drops the empty item after the final line break: one heading, then 17 player
    // rows and 18 team rows, so rows[18] is the first team row.
    ASSERT_EQ(rows.size(), 1 + 17 + 18);
    EXPECT_EQ(rows[0], QStringLiteral("moitie,rubrique,valeur,pourcentage"));
    EXPECT_EQ(rows[1], QStringLiteral("joueur,buts,2,40.00")); // 2 of the team's 5
    EXPECT_EQ(rows[2], QStringLiteral("joueur,matches,1,50.00"));
    // Ratios print two decimals and leave the percentage column empty: 2 goals over 1 match is
    // 2.00.
    EXPECT_EQ(rows[3], QStringLiteral("joueur,buts_par_matche,2.00,"));
    EXPECT_EQ(rows[18], QStringLiteral("equipe,buts,5,"));
    // The team concedes 1 in the first match and 2 in the second, so 3 over 2 matches is 1.50.
    EXPECT_EQ(rows[21], QStringLiteral("equipe,encaisses_par_matche,1.50,"));
    EXPECT_EQ(rows.last(), QStringLiteral("equipe,contre_son_camp,1,"));

    // A player's own sheet: goals per match with three decimals.
    const CliRun paul = Cli({QStringLiteral("bilan"), Path("ETE.zrv"), QStringLiteral("--joueur"), QStringLiteral("1"),
                             QStringLiteral("--csv")});
    // PAUL, slot 1, has 1 goal in 2 matches, printed as 0.500.
    EXPECT_TRUE(paul.out.contains(QStringLiteral("joueur,buts_par_matche,0.500,\n")));
    // A kind: the cup sheet counts the second match only.
    const CliRun cup =
        Cli({QStringLiteral("bilan"), Path("ETE.zrv"), QStringLiteral("--coupe"), QStringLiteral("--csv")});
    EXPECT_TRUE(cup.out.contains(QStringLiteral("equipe,matches,1,\n")));
    // The text form: the title and the window's captions.
    const CliRun text = Cli({QStringLiteral("bilan"), Path("ETE.zrv")});
    // The title names slot 0's player and the league's first club, both in capitals.
    EXPECT_TRUE(text.out.startsWith(QStringLiteral("Bilan général de MOI par rapport à l'équipe de MOI FC\n")));
    EXPECT_TRUE(text.out.contains(QStringLiteral("Buts marqués :")));

    // Slot 2 holds no name, so asking for its sheet is refused with exit 2 and a message.
    const CliRun empty =
        Cli({QStringLiteral("bilan"), Path("ETE.zrv"), QStringLiteral("--joueur"), QStringLiteral("2")});
    EXPECT_EQ(empty.exitCode, 2);
    EXPECT_FALSE(empty.err.isEmpty());
    // A slot past the roster is refused the same way, as is asking for two kinds at once.
    EXPECT_EQ(
        Cli({QStringLiteral("bilan"), Path("ETE.zrv"), QStringLiteral("--joueur"), QStringLiteral("20")}).exitCode, 2);
    EXPECT_EQ(
        Cli({QStringLiteral("bilan"), Path("ETE.zrv"), QStringLiteral("--coupe"), QStringLiteral("--amical")}).exitCode,
        2);
}

TEST_F(DiaryCliTest, ALeagueWithoutADiaryIsAnEmptyDiary)
{
    // With no diary file, the listings are empty and the CSVs hold only their headings.
    EXPECT_EQ(Cli({QStringLiteral("matches"), Path("ETE.zrv")}).out, QString());
    EXPECT_EQ(Cli({QStringLiteral("matches"), Path("ETE.zrv"), QStringLiteral("--csv")}).out,
              QStringLiteral("numero,date,domicile,score_domicile,exterieur,score_exterieur,resultat\n"));
    EXPECT_EQ(Cli({QStringLiteral("joueurs"), Path("ETE.zrv"), QStringLiteral("--csv")}).out,
              QStringLiteral("joueur,joues,buts,jaunes,rouges,blesses\n"));
    const CliRun sheet = Cli({QStringLiteral("bilan"), Path("ETE.zrv"), QStringLiteral("--csv")});
    EXPECT_EQ(sheet.exitCode, 0);
    // With no matches, goals per match prints 0 rather than failing on a division by zero.
    EXPECT_TRUE(sheet.out.contains(QStringLiteral("equipe,buts_par_matche,0,\n")));
    // Reading must not create the diary file.
    EXPECT_FALSE(QFile::exists(Path("ETE.zrd")));

    // A diary that is there and cannot be read is an error, not an empty diary.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("ETE.zrd")));
    // A folder in the diary's place cannot be read as a file, so it is exit 1.
    const CliRun folder = Cli({QStringLiteral("matches"), Path("ETE.zrv")});
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_TRUE(folder.err.startsWith(QStringLiteral("Impossible de lire le fichier ")));
}

TEST_F(DiaryCliTest, ErrorsForMissingOrDamagedLeaguesAndNothingWritten)
{
    WriteTwoMatches();
    // Arbitrary bytes in a league file; the names and bytes of every file are then kept to prove
    // no command writes anything.
    QFile damaged(Path("ABIME.zrv"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("pas un championnat");
    damaged.close();
    const QStringList before = QDir(dir_.path()).entryList(QDir::Files, QDir::Name);
    QList<QByteArray> bytes;
    for (const QString& f : before)
        bytes << FileBytes(dir_.filePath(f));

    // For each command: a missing league is exit 1, a damaged one is exit 1 with nothing on the
    // output, no league given is exit 2, and the good league still works.
    for (const char* command : {"matches", "joueurs", "bilan"}) {
        const CliRun missing = Cli({QString::fromLatin1(command), Path("ABSENT.zrv")});
        EXPECT_EQ(missing.exitCode, 1) << command;
        EXPECT_TRUE(missing.err.startsWith(QStringLiteral("Fichier introuvable : "))) << command;
        const CliRun bad = Cli({QString::fromLatin1(command), Path("ABIME.zrv"), QStringLiteral("--csv")});
        EXPECT_EQ(bad.exitCode, 1) << command;
        EXPECT_TRUE(bad.out.isEmpty()) << command;
        EXPECT_EQ(Cli({QString::fromLatin1(command)}).exitCode, 2) << command;
        EXPECT_EQ(Cli({QString::fromLatin1(command), Path("ETE.zrv"), QStringLiteral("--csv")}).exitCode, 0) << command;
    }
    // Only read: the folder is as it was, byte for byte.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files, QDir::Name), before);
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(FileBytes(dir_.filePath(before[i])), bytes[i]) << before[i].toStdString();
}

namespace {

// A page read back as XML: its headings, the cells of each row, the names of
// its elements and the reader's error, if any.
struct Page {
    QString title;
    QStringList headings;
    QList<QStringList> rows;
    QStringList elements;
    QString error;
};

// Only start elements matter: a th adds a heading, a td a cell to the last row, and an h1 sets the
// title. A tr opens a row only once headings have been seen, so the heading row's own tr adds
// none. readElementText reports an error on any element nested in a cell, so markup leaking into a
// cell shows up in page.error.
Page ReadPage(const QString& html)
{
    Page page;
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QString name = xml.name().toString();
        page.elements << name;
        if (name == QLatin1String("tr") && !page.headings.isEmpty())
            page.rows.append(QStringList());
        else if (name == QLatin1String("th"))
            page.headings << xml.readElementText();
        else if (name == QLatin1String("td"))
            page.rows.last() << xml.readElementText();
        else if (name == QLatin1String("h1"))
            page.title = xml.readElementText();
    }
    // The reader's error is taken after the loop, so a page cut short or badly nested fails the
    // test.
    if (xml.hasError())
        page.error = xml.errorString();
    return page;
}

struct PageCase {
    QStringList words; // after the league file
    QString title;
    // For each column of the page, the CSV column holding the same cells
    // (-1: a column of the page only).
    QList<int> csvColumns;
};

} // namespace

// The diary's reports as web pages: the page's cells are the CSV's, whatever
// the names hold; nothing of a name becomes markup.
TEST_F(DiaryCliTest, TheDiarysReportsAsWebPagesHoldTheCsvsCells)
{
    // Names and a date holding markup characters, quotes and an ampersand, plus a roster name
    // holding a control byte, test that the page escapes all of them.
    DiaryRecord first = Match("<b>\"Q\"&</b>", "Alpha", "3", "1", 1, 0, {{0, "2", true, true}, {1, "1"}}, "1");
    first.DateOfMatch = QStringLiteral("05/09/2026");
    DiaryRecord second = Match("Beta", "Moi fc", "2", "2", 2, 1, {{1, "", true, false, false, true}, {3, "1"}});
    second.DateOfMatch = QStringLiteral("<i>12/09");
    WriteDiary(Path("ETE.zrd"), {first, second},
               RosterOf({"<script>", "PAUL \"P\"", "",
                         "JE\x01"
                         "AN"}));

    // In the balance sheets, the page's second column shows the window's caption while the CSV's
    // holds a short key, so that column is not compared (-1).
    const QList<PageCase> cases = {
        {{QStringLiteral("matches")}, QStringLiteral("Matches du carnet"), {0, 1, 2, 3, 4, 5, 6}},
        {{QStringLiteral("joueurs")}, QStringLiteral("Joueurs"), {0, 1, 2, 3, 4, 5}},
        {{QStringLiteral("joueurs"), QStringLiteral("--liste"), QStringLiteral("buts")},
         QStringLiteral("Liste des buteurs"),
         {0, 1}},
        {{QStringLiteral("joueurs"), QStringLiteral("--liste"), QStringLiteral("blesses")},
         QStringLiteral("Joueurs blessés"),
         {0, 1}},
        {{QStringLiteral("bilan")},
         QStringLiteral("Bilan général de <SCRIPT> par rapport à l'équipe de MOI FC"),
         {0, -1, 2, 3}},
        {{QStringLiteral("bilan"), QStringLiteral("--joueur"), QStringLiteral("3"), QStringLiteral("--coupe")},
         QStringLiteral("Bilan en COUPE pour  JE?AN  par rapport à l'EQUIPE ."),
         {0, -1, 2, 3}},
    };
    for (const PageCase& c : cases) {
        const QString what = c.words.join(QLatin1Char(' '));
        SCOPED_TRACE(what.toStdString());
        // The league file always follows the command word, and options such as "--liste" come
        // after it.
        const QStringList args = QStringList{c.words.first(), Path("ETE.zrv")} + c.words.mid(1);
        const CliRun html = Cli(args + QStringList{QStringLiteral("--html")});
        ASSERT_EQ(html.exitCode, 0) << html.err.toStdString();
        EXPECT_TRUE(html.out.startsWith(QStringLiteral("<!DOCTYPE html>\n")));
        const Page page = ReadPage(html.out);
        ASSERT_TRUE(page.error.isEmpty()) << page.error.toStdString();
        // No script, b or i element may appear: the names must come out as text.
        EXPECT_FALSE(page.elements.contains(QStringLiteral("script")));
        EXPECT_FALSE(page.elements.contains(QStringLiteral("b")));
        EXPECT_FALSE(page.elements.contains(QStringLiteral("i")));
        EXPECT_EQ(page.title, c.title);

        const QList<QStringList> csv = CsvRows(Cli(args + QStringList{QStringLiteral("--csv")}).out);
        ASSERT_FALSE(csv.isEmpty());
        ASSERT_EQ(page.headings.size(), c.csvColumns.size());
        // Every CSV line but its heading must have a row on the page, with at least one row so the
        // comparison checks something.
        ASSERT_EQ(page.rows.size(), csv.size() - 1);
        ASSERT_GT(page.rows.size(), 0);
        for (qsizetype r = 0; r < page.rows.size(); ++r) {
            ASSERT_EQ(page.rows[r].size(), c.csvColumns.size()) << r;
            for (qsizetype k = 0; k < c.csvColumns.size(); ++k) {
                if (c.csvColumns[k] >= 0) {
                    // value() gives an empty string for a missing CSV column, so a short CSV row
                    // fails here instead of crashing.
                    EXPECT_EQ(page.rows[r][k], csv[r + 1].value(c.csvColumns[k])) << r << " " << k;
                }
            }
        }
    }

    // The names stay text, as they were typed (in capitals).
    const Page matches = ReadPage(Cli({QStringLiteral("matches"), Path("ETE.zrv"), QStringLiteral("--html")}).out);
    ASSERT_EQ(matches.rows.size(), 2);
    // Team names are put in capitals while the date is kept exactly as typed.
    EXPECT_EQ(matches.rows[0][2], QStringLiteral("<B>\"Q\"&</B>"));
    EXPECT_EQ(matches.rows[1][1], QStringLiteral("<i>12/09"));
    const Page players = ReadPage(Cli({QStringLiteral("joueurs"), Path("ETE.zrv"), QStringLiteral("--html")}).out);
    QStringList names;
    for (const QStringList& row : players.rows)
        names << row.value(0);
    // The empty slot 2 gives no row, and the control byte appears as "?".
    EXPECT_EQ(names, (QStringList{QStringLiteral("<SCRIPT>"), QStringLiteral("PAUL \"P\""), QStringLiteral("JE?AN")}));
    const Page sheet = ReadPage(Cli({QStringLiteral("bilan"), Path("ETE.zrv"), QStringLiteral("--html")}).out);
    // 35 rows, the same 17 player rows and 18 team rows as the CSV below its heading.
    ASSERT_EQ(sheet.rows.size(), 35);
    EXPECT_EQ(sheet.rows[0], (QStringList{QStringLiteral("joueur"), QStringLiteral("Buts marqués :"),
                                          QStringLiteral("2"), QStringLiteral("100.00")}));
}

TEST_F(DiaryCliTest, AWebPageGoesWithNoOtherFileFormat)
{
    WriteTwoMatches();
    // "--html" combined with either other format is a usage error: exit 2, a usage line on the
    // error stream, nothing on the output.
    for (const char* command : {"matches", "joueurs", "bilan"})
        for (const char* other : {"--csv", "--excel"}) {
            const CliRun r = Cli(
                {QString::fromLatin1(command), Path("ETE.zrv"), QStringLiteral("--html"), QString::fromLatin1(other)});
            EXPECT_EQ(r.exitCode, 2) << command << " " << other;
            EXPECT_TRUE(r.out.isEmpty()) << command << " " << other;
            EXPECT_TRUE(r.err.startsWith(QStringLiteral("Usage : "))) << command << " " << other;
        }
}

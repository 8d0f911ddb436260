/*
 * Runs the zorvane-cli program end to end: each test writes a league file (.zrv) and its match-day
 * file (.zrj) into a fresh temporary directory, runs one command through Cli or CliInto, and
 * checks exit code, standard output and standard error against exact text. The CliTest fixture
 * builds the same ten-team league with two partly played days before every test, so the expected
 * tables below all follow from it. Exit code 0 is success, 1 a file or output failure and 2 a
 * usage error. ParseCsv and ReadPage read the CSV and HTML outputs back strictly, and several
 * tests compare the directory listing before and after a command to show that it only reads.
 */
#include "support/cli.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <functional>
#include <optional>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// gtest builds a new fixture for each test, so every test starts from a fresh temporary directory
// holding only ETE.zrv and ETE.zrj, and QTemporaryDir removes it when the test ends.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // against an unusable directory.
        ASSERT_TRUE(dir_.isValid());
        // Ten teams, 3-1-0, two relegated; days 1 and 2 played in part.
        QStringList teams = {QStringLiteral("Vaillante"), QStringLiteral("Étoile"),   QStringLiteral("Zebres"),
                             QStringLiteral("Lions"),     QStringLiteral("Castors"),  QStringLiteral("Olympic"),
                             QStringLiteral("Dragons"),   QStringLiteral("Mouettes"), QStringLiteral("Alouettes"),
                             QStringLiteral("Bruyeres")};
        LeagueRecord league = MakeLeague(teams, 3, 1, 0, 2);
        league.Title = QStringLiteral("Coupe d'essai");
        // The day-1 call below pairs indices two by two, home first: VAILLANTE 3-1 ALOUETTES,
        // ÉTOILE 0-0 ZEBRES, LIONS "F" against CASTORS 2, OLYMPIC 1-4 MOUETTES, and DRAGONS
        // against BRUYERES with blank scores, which stays unplayed.
        WriteLeagueFile(Path("ETE.zrv"), league);
        // Club order: ALOUETTES 0, BRUYERES 1, CASTORS 2, DRAGONS 3, ÉTOILE 4,
        // LIONS 5, MOUETTES 6, OLYMPIC 7, VAILLANTE 8, ZEBRES 9.
        WriteDayFile(Path("ETE.zrj"), 1,
                     MakeDay(QStringLiteral("06/09/2026"), {8, 0, 4, 9, 5, 2, 7, 6, 3, 1},
                             {QStringLiteral("3 "), QStringLiteral("1 "), QStringLiteral("0 "), QStringLiteral("0 "),
                              QStringLiteral("F "), QStringLiteral("2 "), QStringLiteral("1 "), QStringLiteral("4 "),
                              QStringLiteral("  "), QStringLiteral("  ")}));
        // Day 2 goes into the same ETE.zrj as day 1 under its own day number: ALOUETTES 2-2
        // VAILLANTE and ZEBRES 1-0 ÉTOILE.
        WriteDayFile(Path("ETE.zrj"), 2,
                     MakeDay(QStringLiteral("13/09/2026"), {0, 8, 9, 4},
                             {QStringLiteral("2 "), QStringLiteral("2 "), QStringLiteral("1 "), QStringLiteral("0 ")}));
    }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // Lists files only, so a directory created under a .zrj name is not counted; tests compare
    // this list before and after a command to show that it created nothing.
    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files); }
    QTemporaryDir dir_;
};

} // namespace

TEST_F(CliTest, PrintsTheStandingsAsATable)
{
    const CliRun r = Cli({QStringLiteral("classement"), Path("ETE.zrv")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The ranking is by points, then goal difference: VAILLANTE and ZEBRES both have 4 but
    // differences +2 and +1, and ÉTOILE (0 scored, -1) stays above ALOUETTES (3 scored, -2), so
    // difference counts before goals scored. BD and BE are goals scored at home and away:
    // VAILLANTE scored 3 at home on day 1 and 2 away on day 2. LIONS shows one match played with
    // no win, draw or loss, from its F against CASTORS.
    const QString expected = QStringLiteral("COUPE D'ESSAI - SENIOR\n"
                                            "Honneur\n"
                                            "\n"
                                            "     CLUB            Pts   J   G   N   P   BP   BC  Diff   BD   BE\n"
                                            "  1  VAILLANTE         4   2   1   1   0    5    3     2    3    2\n"
                                            "  2  ZEBRES            4   2   1   1   0    1    0     1    1    0\n"
                                            "  3  MOUETTES          3   1   1   0   0    4    1     3    0    4\n"
                                            "  4  CASTORS           3   1   1   0   0    2    0     2    0    2\n"
                                            "  5  ÉTOILE            1   2   0   1   1    0    1    -1    0    0\n"
                                            "  6  ALOUETTES         1   2   0   1   1    3    5    -2    2    1\n"
                                            "  7  BRUYERES          0   0   0   0   0    0    0     0    0    0\n"
                                            "  8  DRAGONS           0   0   0   0   0    0    0     0    0    0\n") +
                             QString(5, QLatin1Char('-')) + QStringLiteral(" relégation ") +
                             QString(49, QLatin1Char('-')) +
                             QStringLiteral("\n"
                                            "  9  LIONS             0   1   0   0   0    0    2    -2    0    0\n"
                                            " 10  OLYMPIC           0   1   0   0   1    1    4    -3    1    0\n");
    // Both sides are turned into std::string so gtest can print them when they differ; the
    // relegation line sits above rank 9 because two of the ten teams go down, and it is built from
    // 5 dashes, the label and 49 dashes.
    EXPECT_EQ(r.out.toStdString(), expected.toStdString());
}

TEST_F(CliTest, PrintsTheSameRowsAsCsv)
{
    const CliRun r = Cli({QStringLiteral("classement"), Path("ETE.zrv"), QStringLiteral("--csv")});
    EXPECT_EQ(r.exitCode, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 12); // header, ten rows, final line break
    // The CSV adds rang and relégué to the text table's columns; relégué is oui only for ranks 9
    // and 10.
    EXPECT_EQ(lines[0], QStringLiteral("rang,CLUB,Pts,J,G,N,P,BP,BC,Diff,BD,BE,relégué"));
    EXPECT_EQ(lines[1], QStringLiteral("1,VAILLANTE,4,2,1,1,0,5,3,2,3,2,non"));
    EXPECT_EQ(lines[2], QStringLiteral("2,ZEBRES,4,2,1,1,0,1,0,1,1,0,non"));
    EXPECT_EQ(lines[5], QStringLiteral("5,ÉTOILE,1,2,0,1,1,0,1,-1,0,0,non"));
    EXPECT_EQ(lines[9], QStringLiteral("9,LIONS,0,1,0,0,0,0,2,-2,0,0,oui"));
    EXPECT_EQ(lines[10], QStringLiteral("10,OLYMPIC,0,1,0,0,1,1,4,-3,1,0,oui"));
    EXPECT_EQ(lines[11], QString());
}

TEST_F(CliTest, ErrorsAreFrenchLinesWithAFailingExitCode)
{
    // A 100-byte file of 'x' exists but is not a league, so it must give the invalid-league
    // message rather than the not-found one.
    QFile bad(Path("ABIME.zrv"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(100, 'x'));
    bad.close();
    // Taken after ABIME.zrv is written, so the final comparison checks only that the three
    // commands below add no file.
    const QStringList before = Files();

    CliRun r = Cli({QStringLiteral("classement"), Path("ABSENT.zrv")});
    EXPECT_EQ(r.exitCode, 1);
    // The message goes to standard error alone, with the path exactly as given; trimmed() drops
    // the trailing line break.
    EXPECT_EQ(r.err.trimmed(), QStringLiteral("Fichier introuvable : ") + Path("ABSENT.zrv"));
    EXPECT_TRUE(r.out.isEmpty());

    r = Cli({QStringLiteral("classement"), Path("ABIME.zrv")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.trimmed(), QStringLiteral("Ce fichier n'est pas un championnat valide : ") + Path("ABIME.zrv"));

    // An unknown command is a usage error: exit 2, and the message is followed by the usage text.
    r = Cli({QStringLiteral("standings"), Path("ETE.zrv")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("Commande inconnue : standings\nUsage : zorvane-cli classement")))
        << r.err.toStdString();

    // Reading only: no match-day file made for the damaged league.
    EXPECT_EQ(Files(), before);
}

TEST_F(CliTest, ALeagueWithoutMatchDaysGivesAnEmptyTable)
{
    // Without its match-day file the league still reports every team at zero; ALOUETTES comes
    // first because ties fall back to name order, as BRUYERES before DRAGONS shows in the full
    // table. Reading must not create ETE.zrj.
    ASSERT_TRUE(QFile::remove(Path("ETE.zrj")));
    const CliRun r = Cli({QStringLiteral("classement"), Path("ETE.zrv"), QStringLiteral("--csv")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("1,ALOUETTES,0,0,0,0,0,0,0,0,0,0,non")));
    EXPECT_FALSE(QFile::exists(Path("ETE.zrj")));
}

TEST_F(CliTest, AMatchDayFileThatCannotBeReadIsAnError)
{
    ASSERT_TRUE(QFile::remove(Path("ETE.zrj")));
    // A directory under the .zrj name exists but cannot be read as a file, so unlike a missing day
    // file this is an error (exit 1) and nothing reaches standard output.
    ASSERT_TRUE(QDir().mkdir(Path("ETE.zrj")));
    const CliRun r = Cli({QStringLiteral("classement"), Path("ETE.zrv")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.trimmed(), QStringLiteral("Impossible de lire le fichier ") + Path("ETE.zrj"));
    EXPECT_TRUE(r.out.isEmpty());
}

TEST_F(CliTest, ShortOrHostileLeagueFilesAreRefused)
{
    // FileBytes reads back the league written by SetUp, the start of both damaged copies.
    const QByteArray good = FileBytes(Path("ETE.zrv"));
    QByteArray points = good;
    points[360] = char(0xD0); // 2000 points for a win
    points[361] = char(0x07);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"COURT.zrv", good.left(444)}, {"POINTS.zrv", points}};
    for (const auto& c : cases) {
        QFile f(Path(c.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        const CliRun r = Cli({QStringLiteral("classement"), Path(c.name)});
        EXPECT_EQ(r.exitCode, 1) << c.name;
        EXPECT_EQ(r.err.trimmed(), QStringLiteral("Ce fichier n'est pas un championnat valide : ") + Path(c.name));
    }
}

namespace {

// A strict RFC 4180 reader: the records of a CSV text, or nothing when the
// text does not parse.
std::optional<QList<QStringList>> ParseCsv(const QString& text)
{
    QList<QStringList> records;
    QStringList fields;
    QString field;
    // quoted marks a field that opened with a quote, so after its closing quote only a comma or a
    // line break may follow; inQuotes is true only between the quotes.
    bool quoted = false, inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                // Inside quotes a doubled quote stands for one literal quote and its second half
                // is skipped: the input "b""c" gives the field b"c.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            // A quote may only open a field: a"b is rejected, and so is a second quote after a
            // quoted field has closed.
            if (!field.isEmpty() || quoted)
                return std::nullopt;
            inQuotes = quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
            // A comma ends the field even when it is empty, so a,,b gives three fields.
            quoted = false;
        } else if (c == QLatin1Char('\n')) {
            // A line break closes the last field and the record, so a line ending in a comma still
            // gets an empty last field.
            fields << field;
            records << fields;
            fields.clear();
            field.clear();
            quoted = false;
        } else {
            // Outside quotes a carriage return is refused, so CRLF line ends fail the parse; any
            // character after a closing quote fails as well.
            if (quoted || c == QLatin1Char('\r'))
                return std::nullopt;
            field += c;
        }
    }
    // The text must end right after a line break: leftover field text, an unfinished record or an
    // open quote means the last record was never closed. Empty text gives zero records.
    if (inQuotes || !field.isEmpty() || !fields.isEmpty())
        return std::nullopt;
    return records;
}

} // namespace

// Every control byte a league file can hold, in names and titles: the text
// output shows none of them, the CSV output still parses.
TEST_F(CliTest, ControlBytesOfTheFileNeverReachTheTerminal)
{
    QByteArray bytes = FileBytes(Path("ETE.zrv"));
    // controls holds 0x01-0x1F and 0x7F-0x9F (31 + 33 bytes) plus a comma and a double quote for
    // the CSV, 66 bytes in all.
    QByteArray controls;
    for (int b = 0x01; b <= 0x1F; ++b)
        controls += char(b);
    for (int b = 0x7F; b <= 0x9F; ++b)
        controls += char(b);
    controls += ",\"";
    // Ten names of 15 characters carry them (a name box keeps 15), with a
    // letter of its own first so that the names stay different.
    for (int k = 0; k < 10; ++k) {
        // Windows start 8 bytes apart and hold 14, so they overlap and together cover all 66: k =
        // 0 gives 'A' then 0x01-0x0E, k = 8 gives 'I' then the comma and quote, and k = 9 runs
        // past the end and gives 'J' alone.
        QByteArray name = QByteArray(1, char('A' + k)) + controls.mid(k * 8, 14);
        // leftJustified pads each name to its 20-byte slot at 20 * k without cutting, since no
        // name is longer than 15 bytes.
        name = name.leftJustified(20, ' ');
        bytes.replace(20 * k, 20, name);
    }
    // The first 50 control bytes also go into the 25-byte spans at offsets 366 and 416, so text
    // beyond the names carries them too.
    bytes.replace(366, 25, controls.left(25));
    bytes.replace(416, 25, controls.mid(25, 25));
    QFile f(Path("ETE.zrv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    const QStringList before = Files();

    const CliRun text = Cli({QStringLiteral("classement"), Path("ETE.zrv")});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    // Only line breaks and printable characters may appear: no C0 byte, no DEL and no C1 code.
    for (QChar c : text.out) {
        const ushort u = c.unicode();
        EXPECT_TRUE(u == '\n' || (u >= 0x20 && u != 0x7F && (u < 0x80 || u > 0x9F))) << std::hex << u;
    }
    // Name A holds 0x0A, a line break; exactly 15 lines shows that it did not split its row.
    EXPECT_EQ(text.out.count(QLatin1Char('\n')), 4 + 10 + 1); // title, division, blank, header, rows, dashes

    const CliRun csv = Cli({QStringLiteral("classement"), Path("ETE.zrv"), QStringLiteral("--csv")});
    ASSERT_EQ(csv.exitCode, 0);
    // The CSV must still parse strictly, so the comma and quote in names are quoted and every
    // record keeps its 13 fields.
    const auto records = ParseCsv(csv.out);
    ASSERT_TRUE(records.has_value()) << csv.out.toStdString();
    ASSERT_EQ(records->size(), 11);
    for (const QStringList& record : *records) {
        EXPECT_EQ(record.size(), 13) << record.join(QLatin1Char('|')).toStdString();
        for (const QString& field : record)
            for (QChar c : field) {
                const ushort u = c.unicode();
                // A quoted field may carry \r or \n under the CSV rules, but every other control
                // character is still refused.
                EXPECT_TRUE(u == '\r' || u == '\n' || (u >= 0x20 && u != 0x7F && (u < 0x80 || u > 0x9F)))
                    << std::hex << u;
            }
    }
    EXPECT_EQ(Files(), before);
}

TEST_F(CliTest, ResultsOfOneTeamAsTextAndCsv)
{
    const QStringList before = Files();
    // Text rows are fixed-width: day, date, home team and score, away team and score, then the
    // result seen from the chosen team, G, N or P.
    const QString day1 = QStringLiteral("1    06/09/2026  VAILLANTE     3    ALOUETTES     1    G ");
    const QString day2 = QStringLiteral("2    13/09/2026  ALOUETTES     2    VAILLANTE     2    N ");
    const struct {
        QStringList extra;
        QString out;
    } cases[] = {
        {{}, day1 + QLatin1Char('\n') + day2 + QLatin1Char('\n')},
        {{QStringLiteral("--victoires")}, day1 + QLatin1Char('\n')},
        {{QStringLiteral("--nuls")}, day2 + QLatin1Char('\n')},
        {{QStringLiteral("--defaites")}, QString()},
    };
    // The team is typed as " vaillante ", so surrounding spaces and letter case do not matter.
    // VAILLANTE won day 1 and drew day 2, so --victoires keeps day 1, --nuls keeps day 2 and
    // --defaites prints nothing at all.
    for (const auto& c : cases) {
        const CliRun r =
            Cli(QStringList{QStringLiteral("resultats"), Path("ETE.zrv"), QStringLiteral(" vaillante ")} + c.extra);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out.toStdString(), c.out.toStdString());
    }
    // In CSV the result still follows the chosen team: ÉTOILE drew 0-0 at home (N) and lost 1-0
    // away at ZEBRES (P).
    const CliRun csv =
        Cli({QStringLiteral("resultats"), Path("ETE.zrv"), QStringLiteral("Étoile"), QStringLiteral("--csv")});
    EXPECT_EQ(csv.out.toStdString(), "journee,date,domicile,score_domicile,exterieur,score_exterieur,resultat\n"
                                     "1,06/09/2026,ÉTOILE,0,ZEBRES,0,N\n"
                                     "2,13/09/2026,ZEBRES,1,ÉTOILE,0,P\n");
    // A pairing without scores is listed with no result.
    const CliRun dragons =
        Cli({QStringLiteral("resultats"), Path("ETE.zrv"), QStringLiteral("dragons"), QStringLiteral("--csv")});
    // The pairing is the last line, with both score fields and the result left empty.
    EXPECT_TRUE(dragons.out.endsWith(QStringLiteral("1,06/09/2026,DRAGONS,,BRUYERES,,\n")))
        << dragons.out.toStdString();

    const CliRun unknown = Cli({QStringLiteral("resultats"), Path("ETE.zrv"), QStringLiteral("Inconnus")});
    EXPECT_EQ(unknown.exitCode, 2);
    // An unknown team is a usage error (exit 2), and the message then lists the league's teams in
    // name order.
    EXPECT_TRUE(unknown.err.startsWith(QStringLiteral("Équipe inconnue : Inconnus\nÉquipes du championnat : ALOUETTES, "
                                                      "BRUYERES, CASTORS")))
        << unknown.err.toStdString();
    EXPECT_EQ(Files(), before);
}

TEST_F(CliTest, StatisticsAndEvolution)
{
    const CliRun stats = Cli({QStringLiteral("statistiques"), Path("ETE.zrv"), QStringLiteral("--csv")});
    ASSERT_EQ(stats.exitCode, 0) << stats.err.toStdString();
    const QStringList rows = stats.out.split(QLatin1Char('\n'));
    // A header, ten team rows and the empty piece after the last line break.
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows[0], QStringLiteral("EQUIPE,BM,BMD,BME,BE,BED,BEE,V,VD,VE,N,ND,NE,D,DD,DE,Attaque,Defense"));
    // Rows follow the standings, with VAILLANTE in rows[1] and LIONS, ninth in the table, in
    // rows[9]. VAILLANTE scored 5 (3 home, 2 away) and conceded 3 (1 home, 2 away), with one home
    // win and one away draw. Attaque and Defense fit ranks by goals scored and conceded: 5 is the
    // most scored, so 1, and 3 conceded is eighth in 0,0,0,0,1,1,2,3,4,5.
    EXPECT_EQ(rows[1], QStringLiteral("VAILLANTE,5,3,2,3,1,2,1,1,0,1,0,1,0,0,0,1,8"));
    // LIONS conceded 2, seventh in that same order, and its F match counts as no win, draw or
    // loss.
    EXPECT_EQ(rows[9], QStringLiteral("LIONS,0,0,0,2,2,0,0,0,0,0,0,0,0,0,0,7,7"));
    const CliRun statsText = Cli({QStringLiteral("statistiques"), Path("ETE.zrv")});
    EXPECT_TRUE(
        statsText.out.startsWith(QStringLiteral("EQUIPE            BM  BMD  BME   BE  BED  BEE    V   VD   VE    N"
                                                "   ND   NE    D   DD   DE  Attaque  Defense\n"
                                                "VAILLANTE          5    3    2    3    1    2    1    1    0    1"
                                                "    0    1    0    0    0        1        8\n")))
        << statsText.out.toStdString();

    const CliRun evolution = Cli({QStringLiteral("evolution"), Path("ETE.zrv"), QStringLiteral("--csv")});
    const QStringList lines = evolution.out.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 12);
    // There is one column per day, J1 to J18, the same range that --journee accepts.
    EXPECT_EQ(lines[0], QStringLiteral("EQUIPE,J1,J2,J3,J4,J5,J6,J7,J8,J9,J10,J11,J12,J13,J14,J15,J16,J17,J18"));
    // Rows here are in club order (ALOUETTES first, VAILLANTE ninth) and each cell is the running
    // points total: ALOUETTES has 0 after its day-1 loss and 1 after the draw. Unplayed days are
    // empty, which gives 16 commas for J3 to J18.
    EXPECT_EQ(lines[1], QStringLiteral("ALOUETTES,0,1") + QString(16, QLatin1Char(',')));
    EXPECT_EQ(lines[9], QStringLiteral("VAILLANTE,3,4") + QString(16, QLatin1Char(',')));
    const CliRun evolutionText = Cli({QStringLiteral("evolution"), Path("ETE.zrv")});
    // The text form shows unplayed days as "-".
    EXPECT_TRUE(evolutionText.out.contains(QStringLiteral("VAILLANTE          3    4    -    -")))
        << evolutionText.out.toStdString();
}

TEST_F(CliTest, StandingsAsTheyStoodAfterADay)
{
    const QStringList before = Files();
    const CliRun one = Cli({QStringLiteral("classement"), Path("ETE.zrv"), QStringLiteral("--journee"),
                            QStringLiteral("1"), QStringLiteral("--csv")});
    ASSERT_EQ(one.exitCode, 0) << one.err.toStdString();
    const QStringList rows = one.out.split(QLatin1Char('\n'));
    // After day 1, MOUETTES (3 points, +3) leads VAILLANTE (3 points, +2), and VAILLANTE's BE is 0
    // because its away goals came on day 2.
    EXPECT_EQ(rows[1], QStringLiteral("1,MOUETTES,3,1,1,0,0,4,1,3,0,4,non"));
    EXPECT_EQ(rows[2], QStringLiteral("2,VAILLANTE,3,1,1,0,0,3,1,2,3,0,non"));
    // Up to the last day: the season as a whole.
    const CliRun last =
        Cli({QStringLiteral("classement"), Path("ETE.zrv"), QStringLiteral("--journee"), QStringLiteral("18")});
    // --journee 18, the last allowed day, gives exactly the output of the command without the
    // option.
    EXPECT_EQ(last.out, Cli({QStringLiteral("classement"), Path("ETE.zrv")}).out);

    // Zero, a day past the last, a word and a negative number are all usage errors that echo the
    // value and print nothing on standard output.
    for (const char* day : {"0", "19", "deux", "-1"}) {
        const CliRun r =
            Cli({QStringLiteral("classement"), Path("ETE.zrv"), QStringLiteral("--journee"), QString::fromLatin1(day)});
        EXPECT_EQ(r.exitCode, 2) << day;
        EXPECT_EQ(r.err.trimmed(),
                  QStringLiteral("La journée doit être un nombre compris entre 1 et 18 : ") + QString::fromLatin1(day));
        EXPECT_TRUE(r.out.isEmpty());
    }
    QFile bad(Path("ABIME.zrv"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // A damaged league with a valid day number is still a file error (exit 1), and the listing
    // shows ABIME.zrv as the only new file: no .zrj is made for it.
    bad.write(QByteArray(445, 'x'));
    bad.close();
    const CliRun damaged =
        Cli({QStringLiteral("classement"), Path("ABIME.zrv"), QStringLiteral("--journee"), QStringLiteral("3")});
    EXPECT_EQ(damaged.exitCode, 1);
    QStringList expected = before + QStringList{QStringLiteral("ABIME.zrv")};
    // Sorted so that it lines up with Files(), which lists by name.
    expected.sort();
    EXPECT_EQ(Files(), expected);
}

namespace {

// The page read back as XML: the text of each heading and cell, row by row,
// with the class of each row, and the text of the other elements.
struct Page {
    QStringList headings;
    // One list of td texts for each tr seen after the first heading, so the heading row itself is
    // not counted as a row.
    QList<QStringList> rows;
    QStringList rowClasses;
    // day is the text of the last p element read.
    QString title, h1, h2, day;
    // Names every start element in document order, which lets a test show that no script element
    // exists.
    QStringList elements;
    // Empty when the whole text parsed as XML; otherwise the reader's message, so a malformed page
    // fails the tests that assert it is empty.
    QString error;
};

Page ReadPage(const QString& html)
{
    Page page;
    // QXmlStreamReader accepts only well-formed XML, so an unescaped < or & in a name, or an
    // unclosed tag, shows up as page.error.
    QXmlStreamReader xml(html);
    QString element;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            page.elements << name;
            // A tr counts as a data row only once headings exist; the header tr comes before its
            // th cells, so it is skipped.
            if (name == QLatin1String("tr") && !page.headings.isEmpty()) {
                page.rows.append(QStringList());
                page.rowClasses << xml.attributes().value(QLatin1String("class")).toString();
            } else if (name == QLatin1String("th")) {
                // readElementText consumes the element through its end tag, so the loop goes on
                // after it.
                page.headings << xml.readElementText();
            } else if (name == QLatin1String("td")) {
                // This relies on a data tr having opened a row before any td.
                page.rows.last() << xml.readElementText();
            } else if (name == QLatin1String("title")) {
                page.title = xml.readElementText();
            } else if (name == QLatin1String("h1")) {
                page.h1 = xml.readElementText();
            } else if (name == QLatin1String("h2")) {
                page.h2 = xml.readElementText();
            } else if (name == QLatin1String("p")) {
                page.day = xml.readElementText();
            }
        }
    }
    if (xml.hasError())
        page.error = xml.errorString();
    return page;
}

} // namespace

TEST_F(CliTest, TheStandingsAsAWebPage)
{
    const CliRun r = Cli({QStringLiteral("classement"), Path("ETE.zrv"), QStringLiteral("--html")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The page must stand alone: no script, no http: address except an xmlns namespace, and no src
    // or href that would load anything.
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("<!DOCTYPE html>\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("<meta charset=\"utf-8\"/>")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("<script")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("http:")) && !r.out.contains(QStringLiteral("xmlns=\"http:")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("src=")) || r.out.contains(QStringLiteral("href=")));
    const Page page = ReadPage(r.out);
    ASSERT_TRUE(page.error.isEmpty()) << page.error.toStdString();
    // The title is the league title uppercased with " - SENIOR" added, as on the first line of the
    // text report.
    EXPECT_EQ(page.title, QStringLiteral("COUPE D'ESSAI - SENIOR"));
    EXPECT_EQ(page.h1, page.title);
    EXPECT_EQ(page.h2, QStringLiteral("Honneur"));
    EXPECT_EQ(page.day, QStringLiteral("Dernière journée jouée : 2 (13/09/2026)"));
    EXPECT_EQ(page.headings,
              (QStringList{QStringLiteral("N°"), QStringLiteral("CLUB"), QStringLiteral("Pts"), QStringLiteral("J"),
                           QStringLiteral("G"), QStringLiteral("N"), QStringLiteral("P"), QStringLiteral("BP"),
                           QStringLiteral("BC"), QStringLiteral("Diff"), QStringLiteral("BD"), QStringLiteral("BE")}));

    // Every cell is the CSV's value, row by row.
    const QStringList csv =
        Cli({QStringLiteral("classement"), Path("ETE.zrv"), QStringLiteral("--csv")}).out.split(QLatin1Char('\n'));
    ASSERT_EQ(page.rows.size(), 10);
    for (int r = 0; r < 10; ++r) {
        // Each HTML row equals its CSV line without the final relégué field, and rang fills the N°
        // column. A plain split on ',' works because these names hold no comma.
        QStringList expected = csv[r + 1].split(QLatin1Char(','));
        expected.removeLast(); // relégué
        EXPECT_EQ(page.rows[r], expected) << r;
    }
    // The leader (also the user's team), the relegation zone from row 9.
    EXPECT_EQ(page.rowClasses[0], QStringLiteral("premier equipe"));
    EXPECT_EQ(page.rowClasses[1], QString());
    // Ranks 9 and 10 are relegated, and the first of them also carries limite, at the place where
    // the text report draws its relegation line.
    EXPECT_EQ(page.rowClasses[8], QStringLiteral("relegue limite"));
    EXPECT_EQ(page.rowClasses[9], QStringLiteral("relegue"));
    // --html and --csv together are a usage error.
    EXPECT_EQ(Cli({QStringLiteral("classement"), Path("ETE.zrv"), QStringLiteral("--html"), QStringLiteral("--csv")})
                  .exitCode,
              2);

    // After day 1 only; and names that would be markup are text.
    const CliRun one = Cli({QStringLiteral("classement"), Path("ETE.zrv"), QStringLiteral("--journee"),
                            QStringLiteral("1"), QStringLiteral("--html")});
    EXPECT_EQ(ReadPage(one.out).day, QStringLiteral("Dernière journée jouée : 1 (06/09/2026)"));
    LeagueRecord hostile =
        MakeLeague({QStringLiteral("<script>"), QStringLiteral("A&B"), QStringLiteral("\"Q\""), QStringLiteral("C"),
                    QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G"),
                    QStringLiteral("H"), QStringLiteral("I")});
    // This league has no match-day file, so every team is at zero and the page says that no day
    // was played.
    hostile.Title = QStringLiteral("<script>a()</script>");
    WriteLeagueFile(Path("HOSTILE.zrv"), hostile);
    const CliRun h = Cli({QStringLiteral("classement"), Path("HOSTILE.zrv"), QStringLiteral("--html")});
    ASSERT_EQ(h.exitCode, 0);
    // contains is case-sensitive and names and title come out uppercased, so this only catches a
    // lowercase tag; the element list below is what shows that the markup stayed text.
    EXPECT_FALSE(h.out.contains(QStringLiteral("<script")));
    const Page hostilePage = ReadPage(h.out);
    ASSERT_TRUE(hostilePage.error.isEmpty()) << hostilePage.error.toStdString();
    EXPECT_FALSE(hostilePage.elements.contains(QStringLiteral("script")));
    // The title's markup comes back as plain text, uppercased.
    EXPECT_EQ(hostilePage.h1, QStringLiteral("<SCRIPT>A()</SCRIPT> - SENIOR"));
    EXPECT_EQ(hostilePage.day, QStringLiteral("Aucune journée jouée"));
    QStringList clubs;
    for (const QStringList& row : hostilePage.rows)
        clubs << row.value(1);
    EXPECT_TRUE(clubs.contains(QStringLiteral("<SCRIPT>")));
    EXPECT_TRUE(clubs.contains(QStringLiteral("A&B")));
    EXPECT_TRUE(clubs.contains(QStringLiteral("\"Q\"")));
}

namespace {

// Runs zorvane-cli with its standard output going where `toChild` sends it
// (a file, or the pipe set up in the child).
CliRun CliInto(const QStringList& args, const std::function<void(QProcess&)>& toChild)
{
    QProcess p;
    // toChild runs before start, so its redirection is in place when the child begins.
    toChild(p);
    p.start(QStringLiteral(ZORVANE_CLI), args);
    p.waitForFinished(30000);
    // The wait lasts up to 30 seconds, and a crash or kill reads as -1, never as 1.
    const int code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // out stays empty because standard output goes elsewhere; only standard error is captured.
    return {code, QString(), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

// A report that cannot be written out is an error, never a silent success.
TEST_F(CliTest, AWriteErrorOnStandardOutputFails)
{
    const QList<QStringList> commands = {
        {QStringLiteral("classement"), Path("ETE.zrv")},
        {QStringLiteral("classement"), Path("ETE.zrv"), QStringLiteral("--csv")},
        {QStringLiteral("statistiques"), Path("ETE.zrv")},
        {QStringLiteral("evolution"), Path("ETE.zrv"), QStringLiteral("--csv")},
        {QStringLiteral("--help")},
    };
    for (const QStringList& args : commands) {
        // /dev/full opens but fails every write for lack of space, which must be reported as a
        // full disk with exit 1, even for --help.
        const CliRun full = CliInto(args, [](QProcess& p) { p.setStandardOutputFile(QStringLiteral("/dev/full")); });
        EXPECT_EQ(full.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_EQ(full.err, QStringLiteral("Impossible d'écrire la sortie standard : le disque est plein\n"))
            << args.join(' ').toStdString();

        // A pipe whose reader has gone.
        int fds[2];
        // The read end is closed before the child starts, so the child's first write to the pipe
        // fails as a broken pipe.
        ASSERT_EQ(pipe(fds), 0);
        ::close(fds[0]);
        const int writeEnd = fds[1];
        const CliRun closed = CliInto(args, [writeEnd](QProcess& p) {
            // The modifier runs in the child between fork and exec, so dup2 puts the pipe's write
            // end over standard output.
            p.setChildProcessModifier([writeEnd] { ::dup2(writeEnd, STDOUT_FILENO); });
        });
        ::close(writeEnd);
        // A normal exit with code 1 is required; death by a signal would read as -1 in CliInto.
        EXPECT_EQ(closed.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_EQ(closed.err, QStringLiteral("Impossible d'écrire la sortie standard : la sortie a été fermée\n"))
            << args.join(' ').toStdString();
    }
    // Errors of the command itself keep their own message and code.
    const CliRun missing = CliInto({QStringLiteral("classement"), Path("ABSENT.zrv")},
                                   [](QProcess& p) { p.setStandardOutputFile(QStringLiteral("/dev/full")); });
    EXPECT_EQ(missing.exitCode, 1);
    // Standard error holds only the missing-file message, with no output-write message after it.
    EXPECT_EQ(missing.err.trimmed(), QStringLiteral("Fichier introuvable : ") + Path("ABSENT.zrv"));
}

TEST_F(CliTest, HelpAndVersionOnStandardOutput)
{
    // -h, --help and --help after a command all print the same usage to standard output, exit 0
    // and leave standard error empty.
    for (const QStringList& args : QList<QStringList>{{QStringLiteral("--help")},
                                                      {QStringLiteral("-h")},
                                                      {QStringLiteral("classement"), QStringLiteral("--help")}}) {
        const CliRun r = Cli(args);
        EXPECT_EQ(r.exitCode, 0) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("Usage : zorvane-cli classement FICHIER.zrv")))
            << r.out.toStdString();
        EXPECT_TRUE(r.out.endsWith(QStringLiteral("[--csv | --excel | --html]\n"))) << r.out.toStdString();
    }
    const CliRun version = Cli({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.err.isEmpty());
    // The version is one line: the program name and a dotted number of two or more parts.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^zorvane-cli \\d+\\.\\d+(\\.\\d+)*\n$")).match(version.out).hasMatch())
        << version.out.toStdString();
}

// A word the program does not know is named before the usage; an option
// where the file name goes is one of them, not a missing file.
TEST_F(CliTest, AnUnknownWordIsNamedBeforeTheUsage)
{
    const struct {
        QStringList args;
        QString first;
    } cases[] = {
        {{QStringLiteral("classemnt"), Path("ETE.zrv")}, QStringLiteral("Commande inconnue : classemnt")},
        {{QStringLiteral("--bogus")}, QStringLiteral("Option inconnue : --bogus")},
        {{QStringLiteral("matches"), QStringLiteral("--bogus")}, QStringLiteral("Option inconnue : --bogus")},
        {{QStringLiteral("classement"), Path("ETE.zrv"), QStringLiteral("--htlm")},
         QStringLiteral("Option inconnue : --htlm")},
        {{QStringLiteral("resultats"), Path("ETE.zrv"), QStringLiteral("Lions"), QStringLiteral("--victoire")},
         QStringLiteral("Option inconnue : --victoire")},
        {{QStringLiteral("joueurs"), QStringLiteral("-x"), Path("ETE.zrv")}, QStringLiteral("Option inconnue : -x")},
        {{QStringLiteral("bilan"), Path("ETE.zrv"), QStringLiteral("--coupes")},
         QStringLiteral("Option inconnue : --coupes")},
        {{QStringLiteral("statistiques"), QStringLiteral("--\x1b[2J")}, QStringLiteral("Option inconnue : --?[2J")},
    };
    const QStringList before = Files();
    // Each case needs exit 2, nothing on standard output, and the named word before the usage. In
    // the last case the escape byte is echoed as '?'.
    for (const auto& c : cases) {
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith(c.first + QStringLiteral("\nUsage : zorvane-cli classement")))
            << r.err.toStdString();
    }
    // Too few words is still the usage alone.
    const CliRun bare = Cli({QStringLiteral("matches")});
    EXPECT_EQ(bare.exitCode, 2);
    EXPECT_TRUE(bare.err.startsWith(QStringLiteral("Usage : zorvane-cli classement")));
    EXPECT_EQ(Files(), before);
}

// What the user typed comes back in messages without its control characters.
TEST_F(CliTest, EchoedValuesShowNoControlCharacters)
{
    // A file name with a bell and an escape byte; each control character becomes one '?' in the
    // echo, giving A?B?[31m.zrv, while printable characters stay.
    const QString bell = QStringLiteral("A\aB\x1b[31m.zrv");
    const struct {
        QStringList args;
        QString err;
        int code;
    } cases[] = {
        {{QStringLiteral("classement"), Path("ETE.zrv"), QStringLiteral("--journee"), QStringLiteral("1\x1b[31m")},
         QStringLiteral("La journée doit être un nombre compris entre 1 et 18 : 1?[31m"),
         2},
        {{QStringLiteral("classement"), dir_.filePath(bell)},
         QStringLiteral("Fichier introuvable : ") + dir_.filePath(QStringLiteral("A?B?[31m.zrv")),
         1},
        {{QStringLiteral("matches"), dir_.filePath(bell)},
         QStringLiteral("Fichier introuvable : ") + dir_.filePath(QStringLiteral("A?B?[31m.zrv")),
         1},
    };
    for (const auto& c : cases) {
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.exitCode, c.code);
        EXPECT_EQ(r.err.trimmed(), c.err);
    }
    // A match-day file that cannot be read, under a name with a line break.
    const QString odd = QStringLiteral("L\nX");
    ASSERT_TRUE(QFile::copy(Path("ETE.zrv"), dir_.filePath(odd + QStringLiteral(".zrv"))));
    // The good league is copied under a name with a line break, and a directory stands where its
    // .zrj should be, so reading the day file fails.
    ASSERT_TRUE(QDir().mkdir(dir_.filePath(odd + QStringLiteral(".zrj"))));
    const CliRun r = Cli({QStringLiteral("classement"), dir_.filePath(odd + QStringLiteral(".zrv"))});
    EXPECT_EQ(r.exitCode, 1);
    // Compared untrimmed: the message is exactly one line, with the break in the name shown as
    // '?'.
    EXPECT_EQ(r.err, QStringLiteral("Impossible de lire le fichier ") + dir_.filePath(QStringLiteral("L?X.zrj")) +
                         QLatin1Char('\n'));
}

// The user's team is named as the windows name it: the first 15 characters
// of its stored name.
TEST_F(CliTest, TheUsersTeamIsNamedAsTheWindowsNameIt)
{
    // The first name is longer than the 15 characters a name box keeps, so "Vaillante Sportive"
    // shows as its first 15, uppercased: VAILLANTE SPORT.
    LeagueRecord league = MakeLeague({QStringLiteral("Vaillante Sportive"), QStringLiteral("Lions"),
                                      QStringLiteral("Castors"), QStringLiteral("Dragons"), QStringLiteral("Zebres"),
                                      QStringLiteral("Olympic"), QStringLiteral("Mouettes"), QStringLiteral("Etoile"),
                                      QStringLiteral("Alouettes"), QStringLiteral("Bruyeres")});
    WriteLeagueFile(Path("LONG.zrv"), league);
    const CliRun html = Cli({QStringLiteral("classement"), Path("LONG.zrv"), QStringLiteral("--html")});
    ASSERT_EQ(html.exitCode, 0) << html.err.toStdString();
    const Page page = ReadPage(html.out);
    ASSERT_TRUE(page.error.isEmpty());
    // Finds the row of that team wherever the empty standings place it.
    int own = -1;
    for (int r = 0; r < page.rows.size(); ++r)
        if (page.rows[r].value(1) == QStringLiteral("VAILLANTE SPORT"))
            own = r;
    ASSERT_GE(own, 0);
    // Its row class must include equipe, the class that the leader row also carried in the other
    // league.
    EXPECT_TRUE(page.rowClasses[own].split(' ').contains(QStringLiteral("equipe")))
        << page.rowClasses[own].toStdString();

    const CliRun bilan = Cli({QStringLiteral("bilan"), Path("LONG.zrv")});
    ASSERT_EQ(bilan.exitCode, 0) << bilan.err.toStdString();
    // The bilan header names the team in the same 15-character form; the expected line is matched
    // exactly, double space included.
    EXPECT_TRUE(bilan.out.startsWith(QStringLiteral("Bilan général de  par rapport à l'équipe de VAILLANTE SPORT\n")))
        << bilan.out.toStdString();
}

// A team typed without its accents is found when only one team fits.
TEST_F(CliTest, ATeamTypedWithoutItsAccents)
{
    LeagueRecord league = MakeLeague({QStringLiteral("Étoile Sud"), QStringLiteral("Élan"), QStringLiteral("Elan"),
                                      QStringLiteral("Castors"), QStringLiteral("Dragons"), QStringLiteral("Zèbres"),
                                      QStringLiteral("Olympic"), QStringLiteral("Mouettes"),
                                      QStringLiteral("Alouettes"), QStringLiteral("Bruyères")});
    WriteLeagueFile(Path("SUD.zrv"), league);
    // Club order: ALOUETTES 0, BRUYÈRES 1, CASTORS 2, DRAGONS 3, ELAN 4,
    // ÉLAN 5, ÉTOILE SUD 6, MOUETTES 7, OLYMPIC 8, ZÈBRES 9. On day 1 ÉTOILE
    // SUD beats ZÈBRES at home, ELAN and ÉLAN draw.
    WriteDayFile(Path("SUD.zrj"), 1,
                 MakeDay(QStringLiteral("06/09/2026"), {6, 9, 4, 5},
                         {QStringLiteral("2 "), QStringLiteral("1 "), QStringLiteral("0 "), QStringLiteral("0 ")}));
    // "elan" and "élan" each match one name exactly, ELAN or ÉLAN, and print the same line because
    // the only pairing is ELAN against ÉLAN, drawn 0-0. "zebres" finds ZÈBRES, whose view of the
    // same match is a loss, P. "ëlan" matches neither name exactly and fits both without accents,
    // so it is refused. "etoile" is refused even though ÉTOILE SUD is the only team starting with
    // it.
    const struct {
        const char* typed;
        const char* firstLine; // of the CSV's second line, or of the error
        int code;
    } cases[] = {
        {"etoile sud", "1,06/09/2026,ÉTOILE SUD,2,ZÈBRES,1,G", 0},
        {" ETOILE SUD ", "1,06/09/2026,ÉTOILE SUD,2,ZÈBRES,1,G", 0},
        {"zebres", "1,06/09/2026,ÉTOILE SUD,2,ZÈBRES,1,P", 0},
        {"bruyeres", "", 0},
        // Exact names first: ELAN is not ÉLAN.
        {"elan", "1,06/09/2026,ELAN,0,ÉLAN,0,N", 0},
        {"élan", "1,06/09/2026,ELAN,0,ÉLAN,0,N", 0},
        // Two teams without accents: none is chosen.
        {"ëlan", "Équipe inconnue : ëlan", 2},
        {"etoile", "Équipe inconnue : etoile", 2},
    };
    // On success this compares the CSV's second line, the first result line; for bruyeres it is
    // empty, since there is only a header and then an empty piece. On failure it compares the
    // first line of standard error.
    for (const auto& c : cases) {
        const CliRun r =
            Cli({QStringLiteral("resultats"), Path("SUD.zrv"), QString::fromUtf8(c.typed), QStringLiteral("--csv")});
        EXPECT_EQ(r.exitCode, c.code) << c.typed << r.err.toStdString();
        if (c.code == 0)
            EXPECT_EQ(r.out.split('\n').value(1), QString::fromUtf8(c.firstLine)) << c.typed;
        else
            EXPECT_EQ(r.err.split('\n').value(0), QString::fromUtf8(c.firstLine)) << c.typed;
    }
}

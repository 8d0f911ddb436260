// Every report of zorvane-cli, in every format, byte for byte against the
// files under tests/data/cli, with the messages and exit codes of the words
// it refuses. The files were written by the program itself; a change to a
// report's layout shows here first. ZORVANE_WRITE_GOLDEN=1 rewrites them
// (look at the difference before committing it).
#include "diary_fixture.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One stored output: the golden file's name and the arguments the program is run with.
struct GoldenCase {
    const char* file; // under tests/data/cli
    QStringList args;
};

// The league, match-day and diary files are written once for the whole suite into one temporary
// folder, and every case runs against those same files.
class CliGoldenTest : public ::testing::TestWithParam<GoldenCase> {
protected:
    static void SetUpTestSuite()
    {
        // The folder lives on the heap because the suite's state is static. If the folder is not
        // valid, the ASSERT returns from set-up.
        dir_ = new QTemporaryDir;
        ASSERT_TRUE(dir_->isValid());
        // Ten teams, 3-1-0, two relegated, a name with a control byte and a
        // name with an accent; days 1 and 2 played in part.
        QStringList teams = {QStringLiteral("Vaillante"),     QStringLiteral("Étoile"),   QStringLiteral("Zebres"),
                             QStringLiteral("Lions"),         QStringLiteral("Castors"),  QStringLiteral("Olympic"),
                             QStringLiteral("Dra\x01gons"),   QStringLiteral("Mouettes"), QStringLiteral("Alouettes"),
                             QStringLiteral("Bruyeres & Cie")};
        LeagueRecord league = MakeLeague(teams, 3, 1, 0, 2);
        league.Title = QStringLiteral("Coupe d'essai");
        WriteLeagueFile(Path("ETE.zrv"), league);
        // Days 1 and 2 go into the same ETE.zrj. Day 2 is given six team indices and six scores,
        // where day 1 has ten of each.
        WriteDayFile(Path("ETE.zrj"), 1,
                     MakeDay(QStringLiteral("06/09/2026"), {8, 0, 4, 9, 5, 2, 7, 6, 3, 1},
                             {QStringLiteral("3 "), QStringLiteral("1 "), QStringLiteral("0 "), QStringLiteral("0 "),
                              QStringLiteral("F "), QStringLiteral("2 "), QStringLiteral("1 "), QStringLiteral("4 "),
                              QStringLiteral("  "), QStringLiteral("  ")}));
        WriteDayFile(Path("ETE.zrj"), 2,
                     MakeDay(QStringLiteral("13/09/2026"), {0, 8, 9, 4, 1, 3},
                             {QStringLiteral("2 "), QStringLiteral("2 "), QStringLiteral("1 "), QStringLiteral("0 "),
                              QStringLiteral("12"), QStringLiteral("T ")}));
        // Three matches go into the diary, each dated one week after the one before once it is
        // built.
        DiaryRecord first = Match("Vaillante", "Alpha", "3", "1", 1, 0, {{0, "2", true, true}, {1, "1"}}, "1");
        first.DateOfMatch = QStringLiteral("05/09/2026");
        DiaryRecord second = Match("Beta", "Vaillante", "2", "2", 2, 1, {{1, "", true, false, false, true}});
        second.DateOfMatch = QStringLiteral("12/09/2026");
        DiaryRecord third = Match("Vaillante", "Gamma", "0", "1", 0, 2, {{0, "", true, false, true}, {3, "0"}});
        third.DateOfMatch = QStringLiteral("19/09/2026");
        // The roster's third slot is left empty, and its last name carries an accent.
        WriteDiary(Path("ETE.zrd"), {first, second, third}, RosterOf({"MOI", "PAUL", "", "JEAN", "ÉMILE"}));
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir removes the folder and everything written into it.
        delete dir_;
        dir_ = nullptr;
    }
    // Names a file inside the shared folder. It is only usable between set-up and tear-down.
    static QString Path(const char* name) { return dir_->filePath(QString::fromLatin1(name)); }
    static QTemporaryDir* dir_;
};
// The static member is defined outside the class and stays null until the suite is set up.
QTemporaryDir* CliGoldenTest::dir_ = nullptr;

// What one run gives: its exit code, then standard output and standard
// error, each as raw bytes.
QByteArray RunIn(const QStringList& args, const QString& folder)
{
    QProcess p;
    // The working folder is the suite's folder, so bare names in the arguments, such as ETE.zrv or
    // ABSENT.zrv, are looked up there.
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(ZORVANE_CLI), args);
    // Waits at most 30000 ms, then reads the exit code and both streams.
    p.waitForFinished(30000);
    // The exit code comes first, then the two streams under their own headings. One golden file
    // holds all three, so a change in any of them fails the comparison.
    return "exit " + QByteArray::number(p.exitCode()) + "\n--- sortie\n" + p.readAllStandardOutput() + "--- erreurs\n" +
           p.readAllStandardError();
}

} // namespace

TEST_P(CliGoldenTest, OutputIsByteForByteTheStoredOne)
{
    const GoldenCase& c = GetParam();
    // Relative names in the case's arguments refer to the files written at set-up.
    const QByteArray got = RunIn(c.args, dir_->path());
    const QString file = QStringLiteral(ZORVANE_GOLDEN_DIR "/") + QString::fromLatin1(c.file);
    // With ZORVANE_WRITE_GOLDEN set, the run's output replaces the stored file first. The file
    // closes when the block ends, so the comparison below reads the new bytes and passes.
    if (qEnvironmentVariableIsSet("ZORVANE_WRITE_GOLDEN")) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(got);
    }
    // The outputs are compared as std::string so that a mismatch prints both texts, followed by
    // the case's file name.
    EXPECT_EQ(got.toStdString(), FileBytes(file).toStdString()) << c.file;
}

namespace {

QStringList Words(const char* line)
{
    // Splits on single spaces and drops empty pieces, so an empty line gives no arguments at all,
    // as the sans-argument case needs.
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

GoldenCase Case(const char* file, const char* words)
{
    return {file, Words(words)};
}

} // namespace

// Each report comes in its text, CSV, spreadsheet and HTML forms, followed by the refusals:
// unknown words, clashing formats, missing or extra arguments, and values such as 99 or x. Team
// names are given in varying case, and some cases put options before the command or the file.
INSTANTIATE_TEST_SUITE_P(
    EveryReport, CliGoldenTest,
    ::testing::Values(
        Case("classement.txt", "classement ETE.zrv"), Case("classement-csv.txt", "classement ETE.zrv --csv"),
        Case("classement-excel.txt", "classement ETE.zrv --excel"),
        Case("classement-html.txt", "classement ETE.zrv --html"),
        Case("classement-j1.txt", "classement ETE.zrv --journee 1"),
        Case("classement-j1-csv.txt", "--csv classement --journee 1 ETE.zrv"),
        Case("classement-j1-html.txt", "classement ETE.zrv --journee 1 --html"),
        Case("resultats.txt", "resultats ETE.zrv vaillante"),
        Case("resultats-csv.txt", "resultats ETE.zrv VAILLANTE --csv"),
        Case("resultats-excel.txt", "resultats ETE.zrv Vaillante --excel"),
        Case("resultats-victoires.txt", "resultats ETE.zrv etoile --victoires"),
        Case("resultats-nuls-csv.txt", "resultats ETE.zrv Vaillante --nuls --csv"),
        Case("resultats-defaites.txt", "resultats ETE.zrv Lions --defaites"),
        Case("statistiques.txt", "statistiques ETE.zrv"), Case("statistiques-csv.txt", "statistiques ETE.zrv --csv"),
        Case("statistiques-excel.txt", "statistiques ETE.zrv --excel"), Case("evolution.txt", "evolution ETE.zrv"),
        Case("evolution-csv.txt", "evolution ETE.zrv --csv"), Case("evolution-excel.txt", "evolution ETE.zrv --excel"),
        Case("matches.txt", "matches ETE.zrv"), Case("matches-csv.txt", "matches ETE.zrv --csv"),
        Case("matches-excel.txt", "matches ETE.zrv --excel"), Case("joueurs.txt", "joueurs ETE.zrv"),
        Case("joueurs-csv.txt", "joueurs ETE.zrv --csv"), Case("joueurs-excel.txt", "joueurs ETE.zrv --excel"),
        Case("joueurs-joues.txt", "joueurs ETE.zrv --liste joues"),
        Case("joueurs-buts-csv.txt", "joueurs ETE.zrv --liste buts --csv"),
        Case("joueurs-jaunes-excel.txt", "joueurs ETE.zrv --liste jaunes --excel"),
        Case("joueurs-rouges.txt", "joueurs ETE.zrv --liste rouges"),
        Case("joueurs-blesses.txt", "joueurs ETE.zrv --liste blesses"), Case("bilan.txt", "bilan ETE.zrv"),
        Case("bilan-csv.txt", "bilan ETE.zrv --csv"), Case("bilan-excel.txt", "bilan ETE.zrv --excel"),
        Case("bilan-joueur.txt", "bilan ETE.zrv --joueur 1"),
        Case("bilan-joueur-championnat-csv.txt", "bilan ETE.zrv --joueur 0 --championnat --csv"),
        Case("bilan-coupe.txt", "bilan ETE.zrv --coupe"),
        Case("bilan-amical-excel.txt", "bilan ETE.zrv --amical --excel"),
        Case("matches-html.txt", "matches ETE.zrv --html"), Case("joueurs-html.txt", "joueurs ETE.zrv --html"),
        Case("joueurs-buts-html.txt", "joueurs ETE.zrv --liste buts --html"),
        Case("bilan-joueur-html.txt", "bilan ETE.zrv --joueur 1 --html"),
        Case("bilan-html-excel.txt", "bilan ETE.zrv --excel --html"), Case("aide.txt", "--help"),
        Case("aide-h.txt", "classement -h"), Case("sans-argument.txt", ""),
        Case("commande-inconnue.txt", "tableau ETE.zrv"), Case("option-inconnue.txt", "--tout"),
        Case("option-inconnue-commande.txt", "classement ETE.zrv --tout"),
        Case("csv-et-excel.txt", "classement ETE.zrv --csv --excel"),
        Case("html-et-csv.txt", "classement ETE.zrv --html --csv"),
        Case("html-resultats.txt", "resultats ETE.zrv Lions --html"), Case("classement-sans-fichier.txt", "classement"),
        Case("classement-trop.txt", "classement ETE.zrv AUTRE.zrv"),
        Case("classement-absent.txt", "classement ABSENT.zrv"),
        Case("classement-journee-vide.txt", "classement ETE.zrv --journee"),
        Case("classement-journee-99.txt", "classement ETE.zrv --journee 99"),
        Case("resultats-sans-equipe.txt", "resultats ETE.zrv"),
        Case("resultats-inconnue.txt", "resultats ETE.zrv Personne"),
        Case("resultats-deux-filtres.txt", "resultats ETE.zrv Lions --nuls --victoires"),
        Case("joueurs-liste-vide.txt", "joueurs ETE.zrv --liste"),
        Case("joueurs-liste-inconnue.txt", "joueurs ETE.zrv --liste arbitres"),
        Case("bilan-joueur-x.txt", "bilan ETE.zrv --joueur x"), Case("bilan-joueur-2.txt", "bilan ETE.zrv --joueur 2"),
        Case("bilan-deux-sortes.txt", "bilan ETE.zrv --coupe --amical"),
        Case("statistiques-option.txt", "statistiques ETE.zrv --journee 2"),
        Case("statistiques-html.txt", "statistiques ETE.zrv --html"),
        Case("evolution-html.txt", "evolution ETE.zrv --html"),
        Case("resultats-victoires-html.txt", "resultats ETE.zrv etoile --victoires --html"),
        Case("evolution-pdf.txt", "evolution ETE.zrv --pdf x.pdf"),
        Case("pdf-et-html.txt", "classement ETE.zrv --html --pdf x.pdf"),
        Case("pdf-et-csv.txt", "statistiques ETE.zrv --csv --pdf x.pdf"),
        Case("pdf-sans-fichier.txt", "statistiques ETE.zrv --pdf"), Case("publier-sans-dossier.txt", "publier ETE.zrv"),
        Case("publier-csv.txt", "publier ETE.zrv site --csv"), Case("publier-html.txt", "publier ETE.zrv site --html")),
    [](const ::testing::TestParamInfo<GoldenCase>& info) {
        // Test names come from the file name up to its first dot, with every character other than
        // a letter or digit turned into an underscore. For example, classement-j1-csv.txt gives
        // classement_j1_csv. The file names differ before their dots, so the test names stay
        // unique.
        std::string name;
        for (const char* p = info.param.file; *p && *p != '.'; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

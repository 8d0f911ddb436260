// zorvane-cli's import and the spreadsheet form of its outputs, run as the
// user runs them: hostile texts, a file of faults, a file too large.
#include "store/texts.h"
#include "support/cli.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <gtest/gtest.h>

namespace {

class CliImportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QString League() const { return Path(QStringLiteral("ETE.zrv")); }
    QString Days() const { return Path(QStringLiteral("ETE.zrj")); }
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // Runs zorvane-cli and keeps its output as bytes (the spreadsheet's
    // form starts with a byte-order mark and ends its lines with CR LF).
    QByteArray Output(const QStringList& args)
    {
        QProcess p;
        p.start(QStringLiteral(ZORVANE_CLI), args);
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return p.readAllStandardOutput();
    }

    QTemporaryDir dir_;
};

// Teams and dates a user or an old file may give: formula-like texts, the
// CSV's own characters, an escape and a line break kept by an old file.
void WriteHostileLeague(const QString& league, const QString& days)
{
    QStringList teams = {QStringLiteral("=1+1"),     QStringLiteral("Cap, Nord"), QStringLiteral("-Moins"),
                         QStringLiteral("@Arobase"), QStringLiteral("Moi; fc"),   QStringLiteral("\"Verts\""),
                         QStringLiteral("Élan\x1b"), QStringLiteral("+Plus"),     QStringLiteral("'=Deja"),
                         QStringLiteral("Nîmes")};
    WriteLeagueFile(league, MakeLeague(teams));
    const QStringList scores = {QStringLiteral("3 "), QStringLiteral("0 "), QStringLiteral(" 1"), QStringLiteral("1 "),
                                QStringLiteral("F "), QStringLiteral("2 "), QStringLiteral("  "), QStringLiteral("  "),
                                QStringLiteral("1F"), QStringLiteral("T ")};
    const QStringList dates = {QStringLiteral("=1+1"),  QStringLiteral("-3"),  QStringLiteral("a\nb; \"c\""),
                               QStringLiteral("@\x1b"), QStringLiteral("+33"), QStringLiteral("'-x")};
    for (int d = 1; d <= dates.size(); ++d) {
        QList<int> order;
        for (int k = 0; k < 10; ++k)
            order << (k + d) % 10;
        WriteDayFile(days, d, MakeDay(FitText(dates.at(d - 1), 10), order, scores));
    }
}

} // namespace

// The line of the report that moved every day of a file: refused, named,
// and the file as it was.
TEST_F(CliImportTest, ADateNoCodePageHoldsIsRefusedAndTheDaysStay)
{
    QStringList teams = TeamsOf(10);
    teams[0] = QStringLiteral("AS Bellevue");
    teams[1] = QStringLiteral("Olympic Nord");
    WriteLeagueFile(League(), MakeLeague(teams));
    for (int d = 1; d <= 6; ++d)
        WriteDayFile(Days(), d,
                     MakeDay(QStringLiteral("0%1/09/2026").arg(d), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                             QStringList(10, QStringLiteral("1 "))));
    const QByteArray before = FileBytes(Days());
    ASSERT_EQ(before.size(), 516);
    for (const QString& line : {QStringLiteral("2,😀😀,AS BELLEVUE,OLYMPIC NORD,4,3\n"),
                                QStringLiteral("2,日本,AS BELLEVUE,OLYMPIC NORD,4,3\n"),
                                QStringLiteral("2,\"1\x1b\",AS BELLEVUE,OLYMPIC NORD,4,3\n")}) {
        Write(QStringLiteral("un.csv"), line.toUtf8());
        const CliRun run = Cli({QStringLiteral("importer"), League(), Path(QStringLiteral("un.csv"))});
        EXPECT_EQ(run.exitCode, 1) << line.toStdString();
        EXPECT_TRUE(run.err.startsWith(
            QStringLiteral("Ligne 1 : la date contient un caractère que la feuille n'accepte pas (U+")))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(QStringLiteral("\nRien n'a été importé.\n"))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(FileBytes(Days()), before) << line.toStdString();
    }
}

// The export of every form, imported again into its own league, leaves the
// match-day file byte for byte as it was; the spreadsheet's form puts an
// apostrophe before what a spreadsheet would run, the CSV keeps the texts.
TEST_F(CliImportTest, JourneesInBothFormsImportedAgainLeaveTheFileAsItWas)
{
    WriteHostileLeague(League(), Days());
    const QByteArray before = FileBytes(Days());
    ASSERT_EQ(before.size(), 6 * 86);

    const QByteArray csv = Output({QStringLiteral("journees"), League(), QStringLiteral("--csv")});
    EXPECT_TRUE(csv.contains("\n1,=1+1,")) << csv.toStdString();
    EXPECT_TRUE(csv.contains(",\"CAP, NORD\",")) << csv.toStdString();
    EXPECT_TRUE(csv.contains("\n4,@?,")) << csv.toStdString();
    const QByteArray excel = Output({QStringLiteral("journees"), League(), QStringLiteral("--excel")});
    EXPECT_TRUE(excel.contains("\r\n1;'=1+1;")) << excel.toStdString();
    EXPECT_TRUE(excel.contains("\r\n2;-3;")) << excel.toStdString(); // a number stays a number
    EXPECT_TRUE(excel.contains("\r\n4;'@?;")) << excel.toStdString();
    EXPECT_TRUE(excel.contains("\r\n6;''-x;")) << excel.toStdString();
    EXPECT_TRUE(excel.contains(";'-MOINS;")) << excel.toStdString();
    EXPECT_TRUE(excel.contains(";'+PLUS;")) << excel.toStdString();
    EXPECT_TRUE(excel.contains(";''=DEJA;")) << excel.toStdString();
    EXPECT_TRUE(excel.contains(";\"MOI; FC\";")) << excel.toStdString();

    for (const QByteArray& form : {csv, excel}) {
        Write(QStringLiteral("retour.csv"), form);
        const CliRun run = Cli({QStringLiteral("importer"), League(), Path(QStringLiteral("retour.csv"))});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, QStringLiteral("Journées importées : 1, 2, 3, 4, 5, 6\n"));
        EXPECT_EQ(FileBytes(Days()), before) << form.toStdString();
    }
}

// Every report's spreadsheet form: a team name a spreadsheet would run
// gets its apostrophe, a negative goal difference stays a number.
TEST_F(CliImportTest, SpreadsheetReportsNeverCarryAFormula)
{
    WriteHostileLeague(League(), Days());
    const QByteArray standings = Output({QStringLiteral("classement"), League(), QStringLiteral("--excel")});
    EXPECT_TRUE(standings.contains(";'=1+1;")) << standings.toStdString();
    EXPECT_TRUE(standings.contains(";'@AROBASE;")) << standings.toStdString();
    EXPECT_TRUE(standings.contains(";-")) << standings.toStdString(); // some goal difference below zero
    const QByteArray plain = Output({QStringLiteral("classement"), League(), QStringLiteral("--csv")});
    EXPECT_TRUE(plain.contains(",=1+1,")) << plain.toStdString();
    for (const QString& command : {QStringLiteral("statistiques"), QStringLiteral("evolution")}) {
        const QByteArray out = Output({command, League(), QStringLiteral("--excel")});
        EXPECT_TRUE(out.contains(";'=1+1;") || out.contains("\r\n'=1+1;")) << out.toStdString();
        EXPECT_FALSE(out.contains(";=")) << out.toStdString();
        EXPECT_FALSE(out.contains("\r\n=")) << out.toStdString();
    }
    const QByteArray results =
        Output({QStringLiteral("resultats"), League(), QStringLiteral("Nîmes"), QStringLiteral("--excel")});
    EXPECT_FALSE(results.contains(";=")) << results.toStdString();
    EXPECT_FALSE(results.contains(";@")) << results.toStdString();
}

#if defined(__SANITIZE_ADDRESS__)
#define ZORVANE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZORVANE_ASAN 1
#endif
#endif

// Four megabytes of wrong lines, two million of them: the first twenty
// faults, the count of the others, and an end, within a memory limit far
// below what a message per line would take.
TEST_F(CliImportTest, AFloodOfFaultsIsToldInTwentyLinesAndACount)
{
    WriteLeagueFile(League(), MakeLeague(TeamsOf(10)));
    WriteDayFile(Days(), 1, MakeDay(QStringLiteral("d"), {0, 1}, {QStringLiteral("1 "), QStringLiteral("0 ")}));
    const QByteArray before = FileBytes(Days());
    constexpr int kLines = 2 * 1024 * 1024;
    Write(QStringLiteral("flot.csv"), QByteArray("x\n").repeated(kLines));
    QProcess p;
#ifndef ZORVANE_ASAN // the sanitizer reserves terabytes of address space
    p.setChildProcessModifier([] {
        constexpr rlim_t kLimit = 512ull << 20;
        const rlimit limit{kLimit, kLimit};
        ::setrlimit(RLIMIT_AS, &limit);
    });
#endif
    p.start(QStringLiteral(ZORVANE_CLI), {QStringLiteral("importer"), League(), Path(QStringLiteral("flot.csv"))});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    const QStringList lines = QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 20 + 3) << lines.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(lines.at(i), QStringLiteral("Ligne %1 : 1 colonnes au lieu de 6 (journee,date,domicile,exterieur,"
                                              "score_domicile,score_exterieur)")
                                   .arg(i + 1));
    EXPECT_EQ(lines.at(20), QStringLiteral("… et %1 autres lignes fautives").arg(kLines - 20));
    EXPECT_EQ(lines.at(21), QStringLiteral("Rien n'a été importé."));
    EXPECT_EQ(lines.at(22), QString());
    EXPECT_EQ(FileBytes(Days()), before);
}

// A file larger than any season is refused by its size, which is named.
TEST_F(CliImportTest, AFileTooLargeIsRefusedNamingTheLimit)
{
    WriteLeagueFile(League(), MakeLeague(TeamsOf(10)));
    Write(QStringLiteral("gros.csv"), QByteArray(4 * 1024 * 1024 + 1, '\n'));
    const CliRun run = Cli({QStringLiteral("importer"), League(), Path(QStringLiteral("gros.csv"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("Le fichier ") + Path(QStringLiteral("gros.csv")) +
                           QStringLiteral(" est trop gros pour être importé : 4 Mio au plus. Rien n'a été importé.\n"));
    EXPECT_FALSE(QFile::exists(Days()));
}

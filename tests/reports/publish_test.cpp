// The league published: every report as a web page read back cell by cell
// against its CSV, the static site (links, same bytes twice, folders that
// refuse it, two leagues one after the other), the A4 PDF read back with
// poppler's tools, and the index page laid out by a real browser at a
// phone's width.
#include "app/cli.h"
#include "app/pdfreport.h"
#include "app/site.h"
#include "diary_fixture.h"
#include "pagereader.h"
#include "reports/seasonreports.h"
#include "store/global.h"
#include "store/recordfile.h"
#include "support/childtest.h"
#include "support/cli.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <functional>
#include <grp.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Ten teams whose names try to be markup, quotes, a control byte and paths.
QStringList HostileTeams()
{
    return {QStringLiteral("Vaillante"),
            QStringLiteral("<script>"),
            QStringLiteral("\"Quo\" & 'Co'"),
            QStringLiteral("Ctl\x1f"
                           "Char"),
            QStringLiteral("../x"),
            QStringLiteral("<b>"),
            QStringLiteral("Lions"),
            QStringLiteral("Castors"),
            QStringLiteral("Olympic"),
            QStringLiteral("Mouettes")};
}

// Writes league `name` (.zrv, .zrj and, with a diary, .zrd) into `folder`
// with two days played; returns the league file's path.
QString WriteLeague(const QString& folder, const QString& name, const QStringList& teams, bool diary = true)
{
    LeagueRecord league = MakeLeague(teams, 3, 1, 0, 2);
    league.Title = name == QLatin1String("AUTRE") ? QStringLiteral("Coupe d'hiver") : QStringLiteral("Coupe d'été");
    league.Division = QStringLiteral("Division <1>");
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".zrv");
    WriteLeagueFile(path, league);
    const int n = int(teams.size());
    for (int day = 1; day <= 2; ++day) {
        QList<int> pairing;
        QStringList scores;
        for (int k = 0; k < n; ++k) {
            pairing << (k + day * 3) % n;
            scores << QString::number((k * 7 + day) % 4) + QLatin1Char(' ');
        }
        WriteDayFile(folder + QLatin1Char('/') + name + QStringLiteral(".zrj"), day,
                     MakeDay(QStringLiteral("%1/09/2026").arg(day * 7, 2, 10, QLatin1Char('0')), pairing, scores));
    }
    if (diary) {
        DiaryRecord first = Match("Vaillante", "Alpha", "3", "1", 1, 0, {{0, "2", true, true}, {1, "1"}}, "1");
        first.DateOfMatch = QStringLiteral("05/09/2026");
        DiaryRecord second = Match("Beta", "Vaillante", "2", "2", 2, 1, {{1, "", true, false, false, true}});
        second.DateOfMatch = QStringLiteral("12/09/2026");
        WriteDiary(folder + QLatin1Char('/') + name + QStringLiteral(".zrd"), {first, second},
                   RosterOf({"MOI", "PAUL", "", "JEAN"}));
    }
    return path;
}

// Every file of a folder (hidden ones too) with its bytes.
QMap<QString, QByteArray> FolderBytes(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        files.insert(name,
                     QFileInfo(dir.filePath(name)).isDir() ? QByteArray("<dossier>") : FileBytes(dir.filePath(name)));
    return files;
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList Words(const QString& line)
{
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The list of its own files a site keeps in its folder.
const QString kManifest = QStringLiteral(".zorvane-site");

// The pages the list of `site` names (its first line is a heading).
QStringList ManifestPages(const QString& site)
{
    QStringList lines = QString::fromUtf8(FileBytes(site + QLatin1Char('/') + kManifest)).split(QLatin1Char('\n'));
    if (!lines.isEmpty())
        lines.removeFirst();
    lines.removeAll(QString());
    return lines;
}

class PublishTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        league_ = WriteLeague(dir_.path(), QStringLiteral("ETE"), HostileTeams());
    }
    // The toolkit cannot remove a file whose name is not UTF-8: the folder
    // goes here, byte names and all.
    void TearDown() override
    {
        ::nftw(
            QFile::encodeName(dir_.path()).constData(),
            [](const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }, 16,
            FTW_DEPTH | FTW_PHYS);
    }
    QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    CliRun Run(const QString& line) const
    {
        QStringList args = Words(line);
        args.replaceInStrings(QStringLiteral("LIGUE"), league_);
        return Cli(args);
    }
    QTemporaryDir dir_;
    QString league_;
};

// --- every report as a page --------------------------------------------------

struct PageCase {
    const char* words;   // the command, LIGUE standing for the league file
    int csvOnlyColumns;  // trailing CSV columns the page does not show
    const char* hostile; // a cell text the page must hold as text, if any
};

class ReportPageTest : public PublishTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ReportPageTest, PageCellsAreTheCsvFields)
{
    const PageCase& c = GetParam();
    const CliRun html = Run(QString::fromUtf8(c.words) + QStringLiteral(" --html"));
    const CliRun csv = Run(QString::fromUtf8(c.words) + QStringLiteral(" --csv"));
    ASSERT_EQ(html.exitCode, 0) << html.err.toStdString();
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    const ReadPage page = ReadPageBytes(html.out.toUtf8());
    ASSERT_TRUE(page.error.isEmpty()) << page.error.toStdString();
    EXPECT_FALSE(page.elements.contains(QStringLiteral("script")));
    ASSERT_EQ(page.tables.size(), 1);
    const PageTable& table = page.tables.first();
    const QList<QStringList> fields = CsvRows(csv.out);
    ASSERT_EQ(table.rows.size(), fields.size() - 1);
    EXPECT_EQ(table.headings.size(), fields.first().size() - c.csvOnlyColumns);
    QStringList cells;
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        const QStringList& expected = fields.at(r + 1);
        EXPECT_EQ(table.rows.at(r), expected.mid(0, expected.size() - c.csvOnlyColumns)) << "ligne " << r + 1;
        cells << table.rows.at(r);
    }
    if (*c.hostile) {
        EXPECT_TRUE(cells.contains(QString::fromUtf8(c.hostile))) << c.hostile;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryReport, ReportPageTest,
                         ::testing::Values(PageCase{"classement LIGUE", 1, "<SCRIPT>"},
                                           PageCase{"classement LIGUE --journee 1", 1, "\"QUO\" & 'CO'"},
                                           PageCase{"resultats LIGUE <script>", 0, "<SCRIPT>"},
                                           PageCase{"resultats LIGUE Vaillante --victoires", 0, ""},
                                           PageCase{"statistiques LIGUE", 2, "CTL?CHAR"},
                                           PageCase{"evolution LIGUE", 0, "../X"}));

TEST_F(PublishTest, PagesColourWhatTheWindowsColour)
{
    const ReadPage standings = ReadPageBytes(Run(QStringLiteral("classement LIGUE --html")).out.toUtf8());
    ASSERT_EQ(standings.tables.size(), 1);
    const QList<QStringList>& classes = standings.tables.first().rowClasses;
    ASSERT_EQ(classes.size(), 10);
    EXPECT_TRUE(classes.first().contains(QStringLiteral("premier")));
    EXPECT_TRUE(classes.at(8).contains(QStringLiteral("relegue")));
    EXPECT_TRUE(classes.at(9).contains(QStringLiteral("relegue")));
    const ReadPage results = ReadPageBytes(Run(QStringLiteral("resultats LIGUE Vaillante --html")).out.toUtf8());
    ASSERT_EQ(results.tables.size(), 1);
    const QMap<QString, QString> letterOf = {{QStringLiteral("victoire"), QStringLiteral("G")},
                                             {QStringLiteral("nul"), QStringLiteral("N")},
                                             {QStringLiteral("defaite"), QStringLiteral("P")}};
    for (qsizetype r = 0; r < results.tables.first().rows.size(); ++r) {
        const QStringList& row = results.tables.first().rows.at(r);
        QString letter;
        for (const QString& mark : results.tables.first().rowClasses.at(r))
            letter += letterOf.value(mark);
        EXPECT_EQ(letter, row.last()) << "ligne " << r + 1;
    }
}

// --- the site ----------------------------------------------------------------

QStringList HtmlFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

TEST_F(PublishTest, EveryLinkOfTheSiteReachesAWrittenPage)
{
    const QString site = Path("site/web");
    const CliRun run = Run(QStringLiteral("publier LIGUE ") + site);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    QStringList expected = {QStringLiteral("evolution.html"),      QStringLiteral("index.html"),
                            QStringLiteral("statistiques.html"),   QStringLiteral("carnet-matches.html"),
                            QStringLiteral("carnet-joueurs.html"), QStringLiteral("carnet-bilan.html"),
                            QStringLiteral("journees.html"),       QStringLiteral("calendrier.ics")};
    for (int j = 0; j < 10; ++j)
        expected << TeamPageName(j) << TeamCalendarName(j);
    // The pages and the calendars.
    const QStringList written =
        QDir(site).entryList({QStringLiteral("*.html"), QStringLiteral("*.ics")}, QDir::Files, QDir::Name);
    for (const QString& name : expected)
        EXPECT_TRUE(written.contains(name)) << name.toStdString();
    // Team pages are named by position: no name reached a path. Beside
    // them, only the list of the site's own files.
    for (const QString& name : FolderBytes(site).keys())
        EXPECT_TRUE(name == kManifest ||
                    ((name.endsWith(QStringLiteral(".html")) || name.endsWith(QStringLiteral(".ics"))) &&
                     !name.startsWith(QLatin1Char('.'))))
            << name.toStdString();
    QStringList listed = ManifestPages(site);
    listed.sort();
    EXPECT_EQ(listed, written);
    QSet<QString> reached;
    for (const QString& name : HtmlFiles(site)) {
        const ReadPage page = ReadPageBytes(FileBytes(site + QLatin1Char('/') + name));
        ASSERT_TRUE(page.error.isEmpty()) << name.toStdString() << ": " << page.error.toStdString();
        EXPECT_FALSE(page.elements.contains(QStringLiteral("script"))) << name.toStdString();
        EXPECT_FALSE(page.links.isEmpty()) << name.toStdString();
        for (const QString& link : page.links) {
            // A link inside the page itself (the next day to play).
            if (link.startsWith(QLatin1Char('#')))
                continue;
            EXPECT_FALSE(link.contains(QLatin1Char(':')) || link.startsWith(QLatin1Char('/')) ||
                         link.contains(QStringLiteral("..")))
                << name.toStdString() << " -> " << link.toStdString();
            EXPECT_TRUE(QFileInfo(site + QLatin1Char('/') + link).isFile())
                << name.toStdString() << " -> " << link.toStdString();
            reached.insert(link);
        }
    }
    for (const QString& name : written)
        EXPECT_TRUE(reached.contains(name)) << name.toStdString() << " n'est relié à aucune page";
    // Each team's page leads to its own calendar.
    for (int j = 0; j < 10; ++j)
        EXPECT_TRUE(
            ReadPageBytes(FileBytes(site + QLatin1Char('/') + TeamPageName(j))).links.contains(TeamCalendarName(j)))
            << j;
}

// The fixtures page, the next day on the index and the calendars, each
// against what `journees` says of the same league.
TEST_F(PublishTest, TheFixturesPageAndTheCalendarsHoldWhatTheCsvHolds)
{
    // Day 3 still to play, day 4 dated with a word.
    QList<int> pairing;
    for (int k = 0; k < 10; ++k)
        pairing << (k + 1) % 10;
    WriteDayFile(Path("ETE.zrj"), 3,
                 MakeDay(QStringLiteral("21/09/2026"), pairing, QStringList(10, QStringLiteral("  "))));
    std::reverse(pairing.begin(), pairing.end());
    WriteDayFile(Path("ETE.zrj"), 4,
                 MakeDay(QStringLiteral("reporté"), pairing, QStringList(10, QStringLiteral("  "))));
    const QString site = Path("site");
    const CliRun run = Run(QStringLiteral("publier LIGUE ") + site);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QStringList> csv = CsvRows(Run(QStringLiteral("journees LIGUE --csv")).out);
    ASSERT_EQ(csv.size(), 1 + 4 * 5);

    // The CSV as the page shows it: a table per day, a row per match.
    QStringList headings;
    QList<QList<QStringList>> days;
    for (const QStringList& row : csv.mid(1)) {
        const QString heading = QStringLiteral("Journée ") + row.at(0) + QStringLiteral(" : ") + row.at(1) +
                                (row.at(0) == QLatin1String("3") ? QStringLiteral(" (prochaine journée)") : QString());
        if (headings.isEmpty() || headings.last() != heading) {
            headings << heading;
            days.append(QList<QStringList>());
        }
        const QString score = row.at(4).isEmpty() && row.at(5).isEmpty()
                                  ? QStringLiteral("-")
                                  : (row.at(4) + QStringLiteral(" - ") + row.at(5)).trimmed();
        days.last().append(QStringList{row.at(2), score, row.at(3)});
    }
    const QByteArray bytes = FileBytes(site + QStringLiteral("/journees.html"));
    const ReadPage page = ReadPageBytes(bytes);
    ASSERT_TRUE(page.error.isEmpty()) << page.error.toStdString();
    ASSERT_EQ(page.tables.size(), days.size());
    for (qsizetype d = 0; d < days.size(); ++d)
        EXPECT_EQ(page.tables.at(d).rows, days.at(d)) << "journée " << d + 1;
    QStringList shownHeadings;
    const QRegularExpression h3(QStringLiteral("<h3[^>]*>([^<]*)</h3>"));
    for (auto it = h3.globalMatch(QString::fromUtf8(bytes)); it.hasNext();)
        shownHeadings << it.next().captured(1);
    EXPECT_EQ(shownHeadings, headings);
    EXPECT_TRUE(bytes.contains("<h3 id=\"journee-3\" class=\"prochaine\">"));
    EXPECT_TRUE(page.links.contains(QStringLiteral("#journee-3")));
    EXPECT_TRUE(page.links.contains(QStringLiteral("calendrier.ics")));

    // The index: the next day's matches under the standings, the calendar.
    const QByteArray indexBytes = FileBytes(site + QStringLiteral("/index.html"));
    const ReadPage index = ReadPageBytes(indexBytes);
    ASSERT_EQ(index.tables.size(), 2);
    EXPECT_EQ(index.tables.at(1).rows, days.at(2));
    EXPECT_TRUE(indexBytes.contains("<a href=\"calendrier.ics\">Ajouter à mon agenda</a>"));

    // The calendars are those of `journees --ics`, the league's and each
    // team's, byte for byte.
    EXPECT_EQ(FileBytes(site + QStringLiteral("/calendrier.ics")),
              Run(QStringLiteral("journees LIGUE --ics")).out.toUtf8());
    const QStringList teams = HostileTeams();
    for (int j : {0, 6, 9}) {
        const QString team = ClubListOf(MakeLeague(teams)).at(j).trimmed();
        const CliRun ics =
            Cli({QStringLiteral("journees"), league_, QStringLiteral("--ics"), QStringLiteral("--equipe"), team});
        ASSERT_EQ(ics.exitCode, 0) << ics.err.toStdString();
        EXPECT_EQ(FileBytes(site + QLatin1Char('/') + TeamCalendarName(j)), ics.out.toUtf8()) << team.toStdString();
        EXPECT_EQ(ics.out.count(QStringLiteral("BEGIN:VEVENT")), 3) << team.toStdString(); // day 4 has no date
    }
}

TEST_F(PublishTest, TeamPageHoldsItsResultsStatisticsAndChart)
{
    const QString site = Path("site");
    ASSERT_EQ(Run(QStringLiteral("publier LIGUE ") + site).exitCode, 0);
    ReadPage page;
    for (int j = 0; j < 10 && page.title != QLatin1String("<SCRIPT>"); ++j)
        page = ReadPageBytes(FileBytes(site + QLatin1Char('/') + TeamPageName(j)));
    ASSERT_TRUE(page.error.isEmpty()) << page.error.toStdString();
    ASSERT_EQ(page.title, QStringLiteral("<SCRIPT>"));
    ASSERT_EQ(page.tables.size(), 2);
    const QList<QStringList> results = CsvRows(Run(QStringLiteral("resultats LIGUE <script> --csv")).out);
    EXPECT_EQ(page.tables.at(0).rows, results.mid(1));
    const QList<QStringList> statistics = CsvRows(Run(QStringLiteral("statistiques LIGUE --csv")).out);
    ASSERT_EQ(page.tables.at(1).rows.size(), 1);
    bool found = false;
    for (const QStringList& row : statistics.mid(1))
        if (row.first() == QLatin1String("<SCRIPT>")) {
            EXPECT_EQ(page.tables.at(1).rows.first(), row.mid(0, row.size() - 2));
            found = true;
        }
    EXPECT_TRUE(found);
    EXPECT_TRUE(page.elements.contains(QStringLiteral("svg")));
    EXPECT_TRUE(page.elements.contains(QStringLiteral("rect")));
}

TEST(PointsChart, OneBarPerPlayedDayWithItsPoints)
{
    const QString svg = PointsChartSvg(QStringLiteral("<x>"), {3, 3, 6, 6}, {true, true, false, true});
    const ReadPage chart = ReadPageBytes(svg.toUtf8());
    ASSERT_TRUE(chart.error.isEmpty()) << chart.error.toStdString();
    EXPECT_EQ(svg.count(QStringLiteral("<rect ")), 3);
    EXPECT_TRUE(svg.contains(QStringLiteral("&lt;x&gt;")));
    // The highest bar is the full height, the others in proportion.
    EXPECT_TRUE(svg.contains(QStringLiteral("height=\"160\"")));
    EXPECT_TRUE(svg.contains(QStringLiteral("height=\"80\"")));
}

TEST_F(PublishTest, PublishingAgainGivesTheSameBytesAndKeepsOtherFiles)
{
    const QString site = Path("site");
    ASSERT_TRUE(QDir().mkpath(site));
    WriteBytes(site + QStringLiteral("/notes.txt"), "à moi");
    ASSERT_EQ(Run(QStringLiteral("publier LIGUE ") + site).exitCode, 0);
    const QMap<QString, QByteArray> first = FolderBytes(site);
    EXPECT_EQ(first.value(QStringLiteral("notes.txt")), QByteArray("à moi"));
    EXPECT_TRUE(first.contains(QStringLiteral("index.html")));
    ASSERT_EQ(Run(QStringLiteral("publier LIGUE ") + site).exitCode, 0);
    EXPECT_EQ(FolderBytes(site), first);
    EXPECT_EQ(FolderBytes(dir_.path()).keys().filter(QStringLiteral("zorvane")), QStringList());
}

// A folder the site cannot go into: the message, exit 1, and the folder as
// it was (no temporary folder left, the old page and the user's file intact).
struct RefusedCase {
    const char* what;
    bool fileInPlace; // a file where the folder should be; else a folder that refuses writes
};

class RefusedFolderTest : public PublishTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFolderTest, SaysSoAndLeavesEverythingAsItWas)
{
    const QString site = Path("site");
    std::unique_ptr<ImmutableFile> locked;
    if (GetParam().fileInPlace) {
        WriteBytes(site, "pas un dossier");
    } else {
        ASSERT_EQ(Run(QStringLiteral("publier LIGUE ") + site).exitCode, 0);
        WriteBytes(site + QStringLiteral("/notes.txt"), "à moi");
        QFile::setPermissions(site, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (QFileInfo(site).isWritable() || ::access(QFile::encodeName(site).constData(), W_OK) == 0) {
            locked = std::make_unique<ImmutableFile>(site); // the super-user ignores the permissions
            if (!locked->Made())
                GTEST_SKIP() << "ni les droits ni chattr +i n'empêchent d'écrire dans ce dossier";
        }
    }
    const QMap<QString, QByteArray> before = FolderBytes(dir_.path());
    const QMap<QString, QByteArray> inside = FolderBytes(site);
    const CliRun run = Run(QStringLiteral("publier LIGUE ") + site);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Impossible de publier le championnat dans le dossier ") + site +
                                   QStringLiteral(" : ")))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(FolderBytes(dir_.path()), before);
    EXPECT_EQ(FolderBytes(site), inside);
    locked.reset();
    QFile::setPermissions(site, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(Folders, RefusedFolderTest,
                         ::testing::Values(RefusedCase{"fichier", true}, RefusedCase{"lecture_seule", false}),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) {
                             return std::string(info.param.what);
                         });

// Under a file-size limit the first page that outgrows it fails: nothing of
// the new site stays, in an existing folder or in a new one.
TEST(PublishLimits, DISABLED_SiteUnderAFileSizeLimit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString league = WriteLeague(dir.path(), QStringLiteral("ETE"), HostileTeams());
    const QString site = dir.filePath(QStringLiteral("site"));
    ASSERT_EQ(RunCli({QStringLiteral("publier"), WriteLeague(dir.path(), QStringLiteral("AUTRE"), TeamsOf(12)), site}),
              0);
    WriteBytes(site + QStringLiteral("/notes.txt"), "à moi");
    const QMap<QString, QByteArray> before = FolderBytes(dir.path());
    const QMap<QString, QByteArray> inside = FolderBytes(site);
    LimitFileSize(3000);
    for (const QString& target : {site, dir.filePath(QStringLiteral("nouveau"))}) {
        EXPECT_EQ(RunCli({QStringLiteral("publier"), league, target}), 1);
        EXPECT_EQ(FolderBytes(dir.path()), before) << target.toStdString();
        EXPECT_EQ(FolderBytes(site), inside);
    }
    // The message names the cause.
    SiteSources sources;
    sources.league = MakeLeague(HostileTeams());
    sources.season = ComputeSeason(sources.league, league.chopped(1) + QLatin1Char('j')).value;
    EXPECT_EQ(WriteSite(site, SitePages(sources)),
              QStringLiteral("Impossible de publier le championnat dans le dossier ") + site +
                  QStringLiteral(" : fichier trop grand"));
}

TEST(PublishLimits, SiteUnderAFileSizeLimitLeavesNothingHalfWritten)
{
    EXPECT_TRUE(ChildTestPasses("PublishLimits.DISABLED_SiteUnderAFileSizeLimit"));
}

// The real program under a file-size limit set for it alone: the limit is
// a failed write it reports in French, never a signal that kills it half-way.
CliRun LimitedCli(const QStringList& args, rlim_t bytes)
{
    QProcess p;
    p.setChildProcessModifier([bytes] {
        // As a shell starts it: this test process may ignore the signal, and
        // an ignored signal stays ignored across exec.
        std::signal(SIGXFSZ, SIG_DFL);
        const struct rlimit limit = {bytes, bytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    p.start(QStringLiteral(ZORVANE_CLI), args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1000 - p.exitCode(),
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

struct LimitedCase {
    const char* words;   // LIGUE: the league file; CIBLE: the target in the folder
    const char* target;  // the target's name in the folder
    const char* message; // the French message, CIBLE standing for the target
};

class LimitedProgramTest : public PublishTest, public ::testing::WithParamInterface<LimitedCase> {};

TEST_P(LimitedProgramTest, SaysSoAndLeavesEverythingAsItWas)
{
    const LimitedCase& c = GetParam();
    const QString site = Path("site");
    ASSERT_EQ(
        Cli({QStringLiteral("publier"), WriteLeague(dir_.path(), QStringLiteral("AUTRE"), TeamsOf(12)), site}).exitCode,
        0);
    WriteBytes(site + QStringLiteral("/notes.txt"), "à moi");
    WriteBytes(Path("classement.pdf"), "ancien");
    const QString target = Path(c.target);
    const QMap<QString, QByteArray> before = FolderBytes(dir_.path());
    const QMap<QString, QByteArray> inside = FolderBytes(site);
    QStringList args = Words(QString::fromUtf8(c.words));
    args.replaceInStrings(QStringLiteral("LIGUE"), league_);
    args.replaceInStrings(QStringLiteral("CIBLE"), target);
    const CliRun run = LimitedCli(args, 2000);
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_EQ(run.err, QString::fromUtf8(c.message).replace(QStringLiteral("CIBLE"), target) + QLatin1Char('\n'));
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(FolderBytes(dir_.path()), before);
    EXPECT_EQ(FolderBytes(site), inside);
}

INSTANTIATE_TEST_SUITE_P(
    RealProgram, LimitedProgramTest,
    ::testing::Values(LimitedCase{"publier LIGUE CIBLE", "nouveau",
                                  "Impossible de publier le championnat dans le dossier CIBLE : fichier trop grand"},
                      LimitedCase{"publier LIGUE CIBLE", "site",
                                  "Impossible de publier le championnat dans le dossier CIBLE : fichier trop grand"},
                      LimitedCase{"classement LIGUE --pdf CIBLE", "classement.pdf",
                                  "Impossible d'écrire le fichier CIBLE"}));

// A folder typed with a trailing slash is the same folder: the site goes in
// it, new or already there, and nothing else appears beside it.
class TrailingSlashTest : public PublishTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TrailingSlashTest, PublishesIntoTheFolder)
{
    const bool existing = GetParam();
    const QString site = Path("www/site");
    if (existing) {
        ASSERT_TRUE(QDir().mkpath(site));
        WriteBytes(site + QStringLiteral("/notes.txt"), "à moi");
    }
    const CliRun run = Run(QStringLiteral("publier LIGUE ") + site + QLatin1Char('/'));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_EQ(FolderBytes(Path("www")).keys(), QStringList{QStringLiteral("site")});
    QStringList expected = {QStringLiteral("carnet-bilan.html"),   QStringLiteral("carnet-joueurs.html"),
                            QStringLiteral("carnet-matches.html"), QStringLiteral("evolution.html"),
                            QStringLiteral("index.html"),          QStringLiteral("statistiques.html"),
                            QStringLiteral("journees.html"),       QStringLiteral("calendrier.ics")};
    for (int j = 0; j < 10; ++j)
        expected << TeamPageName(j) << TeamCalendarName(j);
    if (existing)
        expected << QStringLiteral("notes.txt");
    expected << kManifest;
    expected.sort();
    QStringList present = FolderBytes(site).keys();
    present.sort();
    EXPECT_EQ(present, expected);
    if (existing) {
        EXPECT_EQ(FileBytes(site + QStringLiteral("/notes.txt")), QByteArray("à moi"));
    }
}

INSTANTIATE_TEST_SUITE_P(NewOrExisting, TrailingSlashTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "existant" : "nouveau");
                         });

// Every link of the pages `names` of `site` names a file of it.
void ExpectLinksResolve(const QString& site, const QStringList& names)
{
    for (const QString& name : names) {
        const ReadPage page = ReadPageBytes(FileBytes(site + QLatin1Char('/') + name));
        ASSERT_TRUE(page.error.isEmpty()) << name.toStdString() << ": " << page.error.toStdString();
        for (const QString& link : page.links)
            EXPECT_TRUE(link.startsWith(QLatin1Char('#')) || QFileInfo(site + QLatin1Char('/') + link).isFile())
                << name.toStdString() << " -> " << link.toStdString();
    }
}

// A smaller league without a diary published where a larger one with a
// diary was: the pages of the first that the second has not are gone, the
// user's own files stay.
TEST_F(PublishTest, SmallerLeagueReplacesTheWholeSite)
{
    const QString larger = WriteLeague(dir_.path(), QStringLiteral("GRAND"), TeamsOf(12));
    const QString smaller = WriteLeague(dir_.path(), QStringLiteral("AUTRE"), TeamsOf(10), false);
    const QString site = Path("site");
    ASSERT_EQ(Cli({QStringLiteral("publier"), larger, site}).exitCode, 0);
    ASSERT_EQ(HtmlFiles(site).size(), 19);
    // The user's files, some close to a page's name.
    const QMap<QString, QByteArray> own = {{QStringLiteral("notes.txt"), "à moi"},
                                           {QStringLiteral("equipe-1.html"), "à moi"},
                                           {QStringLiteral("equipe-00.html"), "à moi"},
                                           {QStringLiteral("carnet-vacances.html"), "à moi"},
                                           {QStringLiteral("Index.html"), "à moi"}};
    for (auto it = own.begin(); it != own.end(); ++it)
        WriteBytes(site + QLatin1Char('/') + it.key(), it.value());
    ASSERT_TRUE(QDir().mkpath(site + QStringLiteral("/photos")));
    WriteBytes(site + QStringLiteral("/photos/carnet-bilan.html"), "à moi");

    const CliRun run = Cli({QStringLiteral("publier"), smaller, site});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList expected = {QStringLiteral("evolution.html"),    QStringLiteral("index.html"),
                            QStringLiteral("statistiques.html"), QStringLiteral("photos"),
                            QStringLiteral("journees.html"),     QStringLiteral("calendrier.ics")};
    for (int j = 0; j < 10; ++j)
        expected << TeamPageName(j) << TeamCalendarName(j);
    expected << own.keys() << kManifest;
    expected.sort();
    const QMap<QString, QByteArray> after = FolderBytes(site);
    QStringList present = after.keys();
    present.sort();
    EXPECT_EQ(present, expected);
    for (auto it = own.begin(); it != own.end(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(FileBytes(site + QStringLiteral("/photos/carnet-bilan.html")), QByteArray("à moi"));
    EXPECT_TRUE(FileBytes(site + QStringLiteral("/index.html")).contains("COUPE D&#39;HIVER"));
    QStringList pages = expected;
    for (const QString& name : own.keys() + QStringList{QStringLiteral("photos"), kManifest})
        pages.removeAll(name);
    ExpectLinksResolve(site, pages.filter(QRegularExpression(QStringLiteral("\\.html$"))));
}

// A team whose name is blank is still a link and a page with a title: its
// place in the league stands for its name.
struct BlankNameCase {
    const char* name;
    int position; // 0-based place of the blank name in the league file
};

class BlankTeamNameTest : public ::testing::TestWithParam<BlankNameCase> {};

TEST_P(BlankTeamNameTest, ItsPlaceNamesIt)
{
    const BlankNameCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList teams = TeamsOf(10);
    teams[c.position] = QString::fromUtf8(c.name);
    const QString league = WriteLeague(dir.path(), QStringLiteral("ETE"), teams, false);
    const QString site = dir.filePath(QStringLiteral("site"));
    const CliRun run = Cli({QStringLiteral("publier"), league, site});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Pages are numbered in the league's own order, where the blank name
    // may not keep the place it was typed at: the page says which it is.
    const QByteArray index = FileBytes(site + QStringLiteral("/index.html"));
    EXPECT_FALSE(index.contains("\"></a>"));
    QStringList named;
    for (int j = 0; j < 10; ++j) {
        const QString page = TeamPageName(j);
        const ReadPage team = ReadPageBytes(FileBytes(site + QLatin1Char('/') + page));
        ASSERT_TRUE(team.error.isEmpty()) << team.error.toStdString();
        EXPECT_TRUE(index.contains(
            (QStringLiteral("<a href=\"") + page + QStringLiteral("\">") + team.title + QStringLiteral("</a>"))
                .toUtf8()))
            << page.toStdString();
        if (team.title == QStringLiteral("Équipe %1").arg(j + 1))
            named << page;
        else
            EXPECT_TRUE(teams.contains(team.title, Qt::CaseInsensitive)) << team.title.toStdString();
    }
    EXPECT_EQ(named.size(), 1) << named.join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Blanks, BlankTeamNameTest,
                         ::testing::Values(BlankNameCase{"", 0}, BlankNameCase{"   ", 4}, BlankNameCase{" ", 9}));

// Two leagues published one after the other in one process: the second
// site holds only the second league, and the first site is left alone.
TEST(PublishSequence, TwoLeaguesOneAfterTheOther)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = WriteLeague(dir.path(), QStringLiteral("ETE"), HostileTeams());
    const QString second = WriteLeague(dir.path(), QStringLiteral("AUTRE"), TeamsOf(12), false);
    const QString siteA = dir.filePath(QStringLiteral("a"));
    const QString siteB = dir.filePath(QStringLiteral("b"));
    ASSERT_EQ(RunCli({QStringLiteral("publier"), first, siteA}), 0);
    const QMap<QString, QByteArray> a = FolderBytes(siteA);
    ASSERT_EQ(RunCli({QStringLiteral("publier"), second, siteB}), 0);
    EXPECT_EQ(FolderBytes(siteA), a);
    const QStringList pagesB = HtmlFiles(siteB);
    EXPECT_EQ(pagesB.filter(QStringLiteral("equipe-")).size(), 12);
    // The second league has no diary: no diary pages, and no link to any.
    EXPECT_EQ(pagesB.filter(QStringLiteral("carnet-")).size(), 0);
    EXPECT_EQ(HtmlFiles(siteA).filter(QStringLiteral("carnet-")).size(), 3);
    EXPECT_EQ(HtmlFiles(siteA).filter(QStringLiteral("equipe-")).size(), 10);
    QByteArray everything;
    for (const QString& name : pagesB)
        everything += FileBytes(siteB + QLatin1Char('/') + name);
    EXPECT_TRUE(everything.contains("COUPE D&#39;HIVER"));
    for (const char* only : {"VAILLANTE", "MOUETTES", "COUPE D&#39;ÉTÉ", "&lt;SCRIPT&gt;", "carnet-"})
        EXPECT_FALSE(everything.contains(only)) << only;
    for (const QString& team : TeamsOf(12))
        EXPECT_TRUE(everything.contains(team.toUpper().toUtf8())) << team.toStdString();
}

// --- the site's own files, the leftovers ------------------------------------

// Every entry under `folder`, hidden ones too, links not followed: a file
// with its bytes, a folder as such, a link with where it points.
QMap<QByteArray, QByteArray> TreeBytes(const QString& folder)
{
    QMap<QByteArray, QByteArray> tree;
    std::function<void(const QByteArray&, const QByteArray&)> walk = [&](const QByteArray& path,
                                                                         const QByteArray& shown) {
        DIR* dir = ::opendir(path.constData());
        if (!dir)
            return;
        while (const dirent* e = ::readdir(dir)) {
            const QByteArray name(e->d_name);
            if (name == "." || name == "..")
                continue;
            const QByteArray full = path + '/' + name;
            const QByteArray key = shown.isEmpty() ? name : shown + '/' + name;
            struct stat st {};
            ::lstat(full.constData(), &st);
            if (S_ISLNK(st.st_mode)) {
                char to[4096];
                const ssize_t n = ::readlink(full.constData(), to, sizeof to);
                tree.insert(key, "-> " + QByteArray(to, int(qMax<ssize_t>(n, 0))));
            } else if (S_ISDIR(st.st_mode)) {
                tree.insert(key, "<dossier>");
                walk(full, key);
            } else {
                tree.insert(key, FileBytes(QFile::decodeName(full)));
            }
        }
        ::closedir(dir);
    };
    walk(QFile::encodeName(folder), {});
    return tree;
}

// The user's entries of a site: a note, a photo in a folder, a link, a
// file whose name is not UTF-8 and a page of his own with a page's name
// that this league does not write.
void WriteUserFiles(const QString& site)
{
    ASSERT_TRUE(QDir().mkpath(site + QStringLiteral("/photos")));
    WriteBytes(site + QStringLiteral("/notes.txt"), "à moi");
    WriteBytes(site + QStringLiteral("/photos/equipe.jpg"), "photo");
    WriteBytes(site + QStringLiteral("/equipe-15.html"), "ma page");
    ASSERT_EQ(::symlink("notes.txt", QFile::encodeName(site + QStringLiteral("/lien")).constData()), 0);
    const QByteArray latin1 = QFile::encodeName(site) + "/\xe9t\xe9.txt";
    const int fd = ::open(latin1.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "latin", 5), 5);
    ::close(fd);
}

// The user's entries written by WriteUserFiles, as TreeBytes shows them.
QMap<QByteArray, QByteArray> UserTree(const QMap<QByteArray, QByteArray>& tree)
{
    QMap<QByteArray, QByteArray> own;
    for (auto it = tree.begin(); it != tree.end(); ++it)
        if (!(it.key().endsWith(".html") || it.key().endsWith(".ics")) || it.key() == "equipe-15.html")
            if (it.key() != kManifest.toUtf8())
                own.insert(it.key(), it.value());
    return own;
}

// A folder the user filled himself (no list of the site's files): the site
// goes in only when it would touch none of them, and leaves them all where
// they are; a page name among them is refused, named, before anything is
// written.
TEST_F(PublishTest, TheUsersFilesAreNeverReplacedNorRemoved)
{
    const QString site = Path("site");
    WriteUserFiles(site);
    const QMap<QByteArray, QByteArray> own = TreeBytes(site);
    ASSERT_EQ(own.size(), 6);
    // Into his folder: the pages, his files untouched beside them.
    const CliRun first = Run(QStringLiteral("publier LIGUE ") + site);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    QMap<QByteArray, QByteArray> after = TreeBytes(site);
    EXPECT_EQ(UserTree(after), own);
    EXPECT_TRUE(after.contains("index.html"));
    EXPECT_FALSE(ManifestPages(site).contains(QStringLiteral("equipe-15.html")));
    // Again, and with a smaller league: his files are still there.
    const QString smaller = WriteLeague(dir_.path(), QStringLiteral("AUTRE"), TeamsOf(10), false);
    for (const QString& league : {league_, smaller}) {
        const CliRun again = Cli({QStringLiteral("publier"), league, site});
        ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
        EXPECT_EQ(UserTree(TreeBytes(site)), own);
    }
    EXPECT_FALSE(QFileInfo::exists(site + QStringLiteral("/carnet-bilan.html")));
    EXPECT_EQ(FolderBytes(dir_.path()).keys().filter(QStringLiteral("zorvane")), QStringList());

    // A page of his own where the site would write one: refused, named, and
    // nothing written, whichever page it is.
    for (const char* page : {"index.html", "equipe-03.html", "carnet-matches.html"}) {
        SCOPED_TRACE(page);
        const QString mine = Path("mien-") + QString::fromLatin1(page).section(QLatin1Char('.'), 0, 0);
        WriteUserFiles(mine);
        WriteBytes(mine + QLatin1Char('/') + QString::fromLatin1(page), "à moi");
        const QMap<QByteArray, QByteArray> before = TreeBytes(dir_.path());
        const CliRun refused = Run(QStringLiteral("publier LIGUE ") + mine);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.err, QStringLiteral("Impossible de publier le championnat dans le dossier ") + mine +
                                   QStringLiteral(" : le fichier ") + QString::fromLatin1(page) +
                                   QStringLiteral(" n'a pas été écrit par une publication du site : il ne sera pas "
                                                  "remplacé ; déplacez-le ou choisissez un autre dossier (rien n'a "
                                                  "été écrit)\n"));
        EXPECT_EQ(TreeBytes(dir_.path()), before);
    }
}

// A page name the next league writes, added by the user after a
// publication: his, so refused; and a list that is not one removes nothing.
TEST_F(PublishTest, OnlyTheListedPagesAreTheSites)
{
    const QString site = Path("site");
    ASSERT_EQ(Run(QStringLiteral("publier LIGUE ") + site).exitCode, 0);
    WriteBytes(site + QStringLiteral("/equipe-11.html"), "à moi");
    const QString larger = WriteLeague(dir_.path(), QStringLiteral("GRAND"), TeamsOf(12));
    QMap<QByteArray, QByteArray> before = TreeBytes(dir_.path());
    CliRun run = Cli({QStringLiteral("publier"), larger, site});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral(" : le fichier equipe-11.html n'a pas été écrit")))
        << run.err.toStdString();
    EXPECT_EQ(TreeBytes(dir_.path()), before);

    for (const QByteArray& list :
         {QByteArray("mes notes\n"), QByteArray("# zorvane-cli publier : les pages de ce site, "
                                                "qu'il remplace à chaque publication\n"
                                                "../ETE.zrv\n")}) {
        WriteBytes(site + QLatin1Char('/') + kManifest, list);
        before = TreeBytes(dir_.path());
        run = Run(QStringLiteral("publier LIGUE ") + site);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, QStringLiteral("Impossible de publier le championnat dans le dossier ") + site +
                               QStringLiteral(" : le fichier .zorvane-site n'est pas la liste des pages d'un site "
                                              "publié ; rien n'a été écrit\n"));
        EXPECT_EQ(TreeBytes(dir_.path()), before);
    }
}

// The league's own folder, however it is typed, or a folder holding it: the
// site would go among the league's files. Refused, nothing written.
TEST_F(PublishTest, NeverIntoTheLeaguesFolder)
{
    ASSERT_TRUE(QDir().mkpath(Path("sous")));
    ASSERT_TRUE(QFile::link(dir_.path(), Path("sous/lien")));
    const QMap<QByteArray, QByteArray> before = TreeBytes(dir_.path());
    for (const QString& folder : {QStringLiteral("."), QStringLiteral("./"), QStringLiteral("sous/.."),
                                  QStringLiteral("absent/.."), dir_.path(), Path("sous/lien"), QStringLiteral("..")}) {
        SCOPED_TRACE(folder.toStdString());
        QProcess p;
        p.setWorkingDirectory(dir_.path());
        p.start(QStringLiteral(ZORVANE_CLI), {QStringLiteral("publier"), QStringLiteral("ETE.zrv"), folder});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 1);
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()),
                  QStringLiteral("Le site ne peut pas être publié dans le dossier du championnat, ni dans un dossier "
                                 "qui le contient : ") +
                      folder + QLatin1Char('\n'));
        EXPECT_EQ(TreeBytes(dir_.path()), before);
    }
    // A folder beside the league's is fine.
    EXPECT_EQ(Run(QStringLiteral("publier LIGUE ") + Path("site")).exitCode, 0);
}

// An empty folder name: one French line, nothing from the toolkit.
TEST_F(PublishTest, AnEmptyFolderNameIsToldOnce)
{
    const CliRun run = Cli({QStringLiteral("publier"), league_, QString()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, QStringLiteral("Le nom du dossier du site est vide : indiquez le dossier où publier le "
                                      "championnat.\n"));
    EXPECT_TRUE(run.out.isEmpty());
}

// A site reached through a link is replaced where the link points; the
// link stays a link.
TEST_F(PublishTest, ASiteBehindALinkIsReplacedWhereItPoints)
{
    const QString real = Path("vrai");
    ASSERT_EQ(Run(QStringLiteral("publier LIGUE ") + real).exitCode, 0);
    WriteBytes(real + QStringLiteral("/notes.txt"), "à moi");
    ASSERT_TRUE(QFile::link(real, Path("lien")));
    const QString other = WriteLeague(dir_.path(), QStringLiteral("AUTRE"), TeamsOf(12), false);
    const CliRun run = Cli({QStringLiteral("publier"), other, Path("lien")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo(Path("lien")).isSymLink());
    EXPECT_TRUE(FileBytes(real + QStringLiteral("/index.html")).contains("COUPE D&#39;HIVER"));
    EXPECT_EQ(FileBytes(real + QStringLiteral("/notes.txt")), QByteArray("à moi"));
    EXPECT_EQ(HtmlFiles(real).filter(QStringLiteral("equipe-")).size(), 12);
}

// A save of the new site that fails at any page, at any step: the old site
// stays whole (no page of the new one among it), nothing is left beside it.
struct MidwayCase {
    const char* page;
    RecordFile::SaveStep step;
};

class SiteFailsMidwayTest : public PublishTest, public ::testing::WithParamInterface<MidwayCase> {
protected:
    void TearDown() override
    {
        RecordFile::SetFaultHook({});
        PublishTest::TearDown();
    }
};

TEST_P(SiteFailsMidwayTest, TheOldSiteStaysWhole)
{
    const QString site = Path("site");
    const QString other = WriteLeague(dir_.path(), QStringLiteral("AUTRE"), TeamsOf(12), false);
    ASSERT_EQ(Run(QStringLiteral("publier LIGUE ") + site).exitCode, 0);
    WriteUserFiles(site);
    const QMap<QByteArray, QByteArray> before = TreeBytes(dir_.path());
    const MidwayCase c = GetParam();
    RecordFile::SetFaultHook([c](RecordFile::SaveStep step, const QString& path) {
        return !(step == c.step && path.endsWith(QLatin1Char('/') + QString::fromLatin1(c.page)));
    });
    SiteSources sources;
    sources.league = MakeLeague(TeamsOf(12));
    sources.season = ComputeSeason(sources.league, other.chopped(1) + QLatin1Char('j')).value;
    const QString error = WriteSite(site, SitePages(sources));
    RecordFile::SetFaultHook({});
    EXPECT_TRUE(error.startsWith(QStringLiteral("Impossible de publier le championnat dans le dossier ") + site))
        << error.toStdString();
    EXPECT_EQ(TreeBytes(dir_.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Pages, SiteFailsMidwayTest,
                         ::testing::Values(MidwayCase{".zorvane-site", RecordFile::SaveStep::Write},
                                           MidwayCase{"index.html", RecordFile::SaveStep::Open},
                                           MidwayCase{"equipe-06.html", RecordFile::SaveStep::Write},
                                           MidwayCase{"equipe-06.html", RecordFile::SaveStep::Commit},
                                           MidwayCase{"equipe-12.html", RecordFile::SaveStep::Commit}));

// A page made immutable: refused before anything is written, named; the
// site stays as it was. A user's file made immutable is never touched: the
// site is published beside it.
struct ImmutableCase {
    const char* name;
    const char* message; // what the refusal says after "dans le dossier SITE : ", empty when published
};

class ImmutableInSiteTest : public PublishTest, public ::testing::WithParamInterface<ImmutableCase> {};

TEST_P(ImmutableInSiteTest, PageRefusedAndNamedUsersFileKept)
{
    const QString site = Path("site");
    ASSERT_EQ(Run(QStringLiteral("publier LIGUE ") + site).exitCode, 0);
    WriteUserFiles(site);
    ImmutableFile locked(site + QLatin1Char('/') + QString::fromLatin1(GetParam().name));
    if (!locked.Made())
        GTEST_SKIP() << "chattr +i n'est pas permis ici";
    const QString other = WriteLeague(dir_.path(), QStringLiteral("AUTRE"), TeamsOf(12), false);
    const QMap<QByteArray, QByteArray> start = TreeBytes(dir_.path());
    const QMap<QByteArray, QByteArray> own = UserTree(TreeBytes(site));
    const CliRun run = Cli({QStringLiteral("publier"), other, site});
    const QString message = QString::fromUtf8(GetParam().message);
    if (message.isEmpty()) {
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(UserTree(TreeBytes(site)), own);
        EXPECT_TRUE(FileBytes(site + QStringLiteral("/index.html")).contains("COUPE D&#39;HIVER"));
        return;
    }
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("Impossible de publier le championnat dans le dossier ") + site +
                           QStringLiteral(" : ") + message + QLatin1Char('\n'));
    EXPECT_EQ(TreeBytes(dir_.path()), start);
}

INSTANTIATE_TEST_SUITE_P(
    Protected, ImmutableInSiteTest,
    ::testing::Values(ImmutableCase{"equipe-03.html", "la page equipe-03.html est protégée contre les modifications ; "
                                                      "rien n'a été écrit"},
                      ImmutableCase{"notes.txt", ""}));

// What killed publications left, made by hand: a new site half built beside
// the folder, an old one swapped out before the user's files went back, a
// staging folder of an earlier version inside it. The next publication
// removes the site's own files of each, puts the user's back, and touches
// nothing that only looks like them.
TEST_F(PublishTest, LeftoversOfKilledRunsAreRemovedNothingElse)
{
    const QString site = Path("site");
    ASSERT_EQ(Run(QStringLiteral("publier LIGUE ") + site).exitCode, 0);
    const QByteArray list = FileBytes(site + QLatin1Char('/') + kManifest);
    // Half built: its list, two pages, a page's save cut short.
    const QString built = Path(".site.zorvane-publier-Ab12Cd");
    ASSERT_TRUE(QDir().mkpath(built));
    WriteBytes(built + QLatin1Char('/') + kManifest, list);
    WriteBytes(built + QStringLiteral("/index.html"), "nouveau");
    WriteBytes(built + QStringLiteral("/equipe-01.html"), "nouveau");
    WriteBytes(built + QStringLiteral("/equipe-02.html.zorvane-tmp-x1Y2z3"), "nou");
    // Killed before its list was saved.
    const QString empty = Path(".site.zorvane-publier-000000");
    ASSERT_TRUE(QDir().mkpath(empty));
    WriteBytes(empty + QStringLiteral("/.zorvane-site.zorvane-tmp-QwErTy"), "# zorv");
    // Swapped out: the old site with the user's files still in it.
    const QString swapped = Path(".site.zorvane-publier-zZ9yY8");
    ASSERT_TRUE(QDir().mkpath(swapped));
    WriteBytes(swapped + QLatin1Char('/') + kManifest, list);
    WriteBytes(swapped + QStringLiteral("/index.html"), "ancien");
    WriteUserFiles(swapped);
    const QMap<QByteArray, QByteArray> userFiles = UserTree(TreeBytes(swapped));
    // An earlier version's staging inside the site.
    ASSERT_TRUE(QDir().mkpath(site + QStringLiteral("/.zorvane-publier-a1b2c3")));
    WriteBytes(site + QStringLiteral("/.zorvane-publier-a1b2c3/index.html"), "vieux");
    // Look-alikes: the wrong length, a file, a link to a folder of pages,
    // another site's, an inner staging folder holding a user's file.
    for (const char* name :
         {".site.zorvane-publier-12345", ".site.zorvane-publier-1234567", ".site.zorvane-publier-"}) {
        ASSERT_TRUE(QDir().mkpath(Path(name)));
        WriteBytes(Path(name) + QStringLiteral("/index.html"), "à moi");
    }
    WriteBytes(Path(".site.zorvane-publier-FiLe00"), "à moi");
    ASSERT_TRUE(QDir().mkpath(Path("pages")));
    WriteBytes(Path("pages/index.html"), "à moi");
    WriteBytes(Path("pages/") + kManifest, list);
    ASSERT_TRUE(QFile::link(Path("pages"), Path(".site.zorvane-publier-LiNk00")));
    ASSERT_TRUE(QDir().mkpath(Path(".autre.zorvane-publier-Ab12Cd")));
    WriteBytes(Path(".autre.zorvane-publier-Ab12Cd/index.html"), "à moi");
    ASSERT_TRUE(QDir().mkpath(site + QStringLiteral("/.zorvane-publier-d4e5f6")));
    WriteBytes(site + QStringLiteral("/.zorvane-publier-d4e5f6/notes.txt"), "à moi");

    QMap<QByteArray, QByteArray> expected = TreeBytes(dir_.path());
    const auto gone = [](const QByteArray& key) {
        for (const char* removed :
             {".site.zorvane-publier-Ab12Cd", ".site.zorvane-publier-000000", ".site.zorvane-publier-zZ9yY8", "site/"})
            if (key.startsWith(removed))
                return true;
        return false;
    };
    expected.removeIf([&](const auto& entry) { return gone(entry.key()); });
    const CliRun run = Run(QStringLiteral("publier LIGUE ") + site);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QMap<QByteArray, QByteArray> after = TreeBytes(dir_.path());
    QMap<QByteArray, QByteArray> inSite;
    for (auto it = after.begin(); it != after.end();)
        if (it.key().startsWith("site/")) {
            inSite.insert(it.key().mid(5), it.value());
            it = after.erase(it);
        } else {
            ++it;
        }
    EXPECT_EQ(after, expected);
    // The user's files are back in the site, the inner look-alike kept.
    EXPECT_EQ(UserTree(inSite).value("notes.txt"), QByteArray("à moi"));
    for (auto it = userFiles.begin(); it != userFiles.end(); ++it)
        EXPECT_EQ(inSite.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(inSite.value(".zorvane-publier-d4e5f6/notes.txt"), QByteArray("à moi"));
    EXPECT_FALSE(inSite.contains(".zorvane-publier-a1b2c3"));
    EXPECT_NE(inSite.value("index.html"), QByteArray("ancien"));
}

// --- the folder kept, the pages moved in, the leftovers ----------------------

// The pages of a league of `teams` whose match days are those of `league`,
// as the site writes them.
std::vector<SitePage> PagesOf(const QStringList& teams, const QString& league)
{
    SiteSources sources;
    sources.league = MakeLeague(teams);
    sources.season = ComputeSeason(sources.league, league.chopped(1) + QLatin1Char('j')).value;
    return SitePages(sources);
}

QMap<QByteArray, QByteArray> BytesOf(const std::vector<SitePage>& pages)
{
    QMap<QByteArray, QByteArray> bytes;
    for (const SitePage& page : pages)
        bytes.insert(page.name.toUtf8(), page.bytes);
    return bytes;
}

// The tree of a site without what a publication keeps for itself (its list,
// the folder where it builds pages).
QMap<QByteArray, QByteArray> Published(QMap<QByteArray, QByteArray> tree)
{
    tree.removeIf([](const auto& entry) {
        return entry.key() == kManifest.toUtf8() || entry.key().startsWith(".zorvane-publier-");
    });
    return tree;
}

// What a site stopped at any moment while its pages moved in must be: the
// user's entries as they were, each page the old one or the new one, every
// page on the site's list and none of the user's files.
void ExpectEachPageOldOrNew(const QString& site, const QMap<QByteArray, QByteArray>& start,
                            const QMap<QByteArray, QByteArray>& fresh)
{
    const QMap<QByteArray, QByteArray> now = Published(TreeBytes(site));
    EXPECT_EQ(UserTree(now), UserTree(start));
    const QStringList listed = ManifestPages(site);
    for (auto it = now.begin(); it != now.end(); ++it) {
        if (UserTree({{it.key(), it.value()}}).size() == 1)
            continue;
        EXPECT_TRUE(it.value() == start.value(it.key()) || it.value() == fresh.value(it.key()))
            << it.key().toStdString() << " n'est ni l'ancienne page ni la nouvelle";
        EXPECT_TRUE(listed.contains(QString::fromUtf8(it.key()))) << it.key().toStdString() << " hors de la liste";
    }
    EXPECT_FALSE(listed.contains(QStringLiteral("equipe-15.html")));
}

// After a publication of `pages` that completed: exactly the new pages and
// the user's entries, the list naming the pages alone, nothing of the work.
void ExpectWholeNewSite(const QString& site, const QMap<QByteArray, QByteArray>& start,
                        const std::vector<SitePage>& pages)
{
    const QMap<QByteArray, QByteArray> tree = TreeBytes(site);
    QMap<QByteArray, QByteArray> expected = UserTree(start);
    expected.insert(BytesOf(pages));
    expected.insert(kManifest.toUtf8(), tree.value(kManifest.toUtf8()));
    EXPECT_EQ(tree, expected);
    QStringList names;
    for (const SitePage& page : pages)
        names << page.name;
    EXPECT_EQ(ManifestPages(site), names);
}

class SiteStepHookReset : public PublishTest {
protected:
    void TearDown() override
    {
        SetSiteStepHook({});
        RecordFile::SetFaultHook({});
        PublishTest::TearDown();
    }
};

using PublishKillTest = SiteStepHookReset;

// A publication killed before each change it makes in the site's folder in
// turn (the list saved, each page moved in, each old page removed, the list
// saved again): every moment leaves each page old or new, all on the list,
// the user's files as they were; the next publication completes the site.
TEST_F(PublishKillTest, AKillAtEveryStepLeavesEachPageOldOrNewAndTheNextRunCompletes)
{
    // A league of 10 teams with a diary (16 pages) replaced by one of 12
    // without (15 pages): pages replaced, pages added, pages removed.
    const QString larger = WriteLeague(dir_.path(), QStringLiteral("GRAND"), TeamsOf(12), false);
    const std::vector<SitePage> pages = PagesOf(TeamsOf(12), larger);
    const QMap<QByteArray, QByteArray> fresh = BytesOf(pages);
    int kills = 0;
    for (int kill = 1; kill < 40; ++kill) {
        SCOPED_TRACE(kill);
        const QString site = Path("site-") + QString::number(kill);
        ASSERT_EQ(Run(QStringLiteral("publier LIGUE ") + site).exitCode, 0);
        WriteUserFiles(site);
        const QMap<QByteArray, QByteArray> start = TreeBytes(site);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int step = 0;
            SetSiteStepHook([&step, kill](const QString&) {
                if (++step == kill)
                    _exit(9);
                return true;
            });
            _exit(WriteSite(site, pages).isEmpty() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 0) {
            ExpectWholeNewSite(site, start, pages);
            break;
        }
        ASSERT_EQ(WEXITSTATUS(status), 9);
        ++kills;
        ExpectEachPageOldOrNew(site, start, fresh);
        EXPECT_EQ(WriteSite(site, pages), QString());
        ExpectWholeNewSite(site, start, pages);
    }
    // The list, 29 files moved in (16 pages, the league's calendar and 12
    // teams' calendars), 3 removed, the list again.
    EXPECT_EQ(kills, 34);
    EXPECT_EQ(FolderBytes(dir_.path()).keys().filter(QStringLiteral("zorvane")), QStringList());
}

// A page that cannot take its place: the others still do, and the message
// says exactly which pages are new, which are still the old ones, which are
// not there yet; the next publication completes the site.
struct StopCase {
    const char* name;       // the step that fails
    const char* first;      // what the message says first
    const char* old;        // the pages still old, space separated
    const char* missing;    // the pages not yet written
    bool pagesMoved = true; // false: the list could not be saved, nothing moved
};

class PageCannotMoveInTest : public SiteStepHookReset, public ::testing::WithParamInterface<StopCase> {};

TEST_P(PageCannotMoveInTest, TheMessageSaysWhichPagesAreNew)
{
    const StopCase& c = GetParam();
    const QString site = Path("site");
    ASSERT_EQ(Run(QStringLiteral("publier LIGUE ") + site).exitCode, 0);
    WriteUserFiles(site);
    const QMap<QByteArray, QByteArray> start = TreeBytes(site);
    const QString larger = WriteLeague(dir_.path(), QStringLiteral("GRAND"), TeamsOf(12), false);
    const std::vector<SitePage> pages = PagesOf(TeamsOf(12), larger);
    SetSiteStepHook([&c](const QString& name) { return name != QString::fromLatin1(c.name); });
    const QString error = WriteSite(site, pages);
    SetSiteStepHook({});
    const QString head =
        QStringLiteral("Impossible de publier le championnat dans le dossier ") + site + QStringLiteral(" : ");
    if (!c.pagesMoved) {
        EXPECT_EQ(error, head + QString::fromUtf8(c.first));
        EXPECT_EQ(TreeBytes(site), start);
    } else {
        const QStringList old = QString::fromLatin1(c.old).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList missing = QString::fromLatin1(c.missing).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList fresh;
        for (const SitePage& page : pages)
            if (!old.contains(page.name) && !missing.contains(page.name))
                fresh << page.name;
        QString expected = head + QString::fromUtf8(c.first) +
                           QStringLiteral(" ; le site n'est publié qu'en partie.\nPages nouvelles : ") +
                           fresh.join(QStringLiteral(", ")) +
                           QStringLiteral("\nPages encore de la publication précédente : ") +
                           old.join(QStringLiteral(", "));
        if (!missing.isEmpty())
            expected += QStringLiteral("\nPages pas encore écrites : ") + missing.join(QStringLiteral(", "));
        EXPECT_EQ(error, expected + QStringLiteral("\nPubliez à nouveau pour compléter le site."));
        ExpectEachPageOldOrNew(site, start, BytesOf(pages));
        // The pages it says are new are the new ones, the old the old ones.
        for (const QString& name : fresh)
            EXPECT_EQ(FileBytes(site + QLatin1Char('/') + name), BytesOf(pages).value(name.toUtf8()));
        for (const QString& name : old)
            EXPECT_EQ(FileBytes(site + QLatin1Char('/') + name), start.value(name.toUtf8()));
        for (const QString& name : missing)
            EXPECT_FALSE(QFileInfo::exists(site + QLatin1Char('/') + name));
    }
    EXPECT_EQ(WriteSite(site, pages), QString());
    ExpectWholeNewSite(site, start, pages);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PageCannotMoveInTest,
    ::testing::Values(
        // A page replaced: the old pages the new site has not stay with it.
        StopCase{"index.html",
                 "la page index.html n'a pas pu être mise en place (erreur de lecture ou d'écriture sur le disque)",
                 "index.html carnet-bilan.html carnet-joueurs.html carnet-matches.html", ""},
        StopCase{"equipe-11.html",
                 "la page equipe-11.html n'a pas pu être mise en place (erreur de lecture ou d'écriture sur le "
                 "disque)",
                 "carnet-bilan.html carnet-joueurs.html carnet-matches.html", "equipe-11.html"},
        StopCase{"carnet-joueurs.html",
                 "l'ancienne page carnet-joueurs.html n'a pas pu être retirée (erreur de lecture ou d'écriture sur "
                 "le disque)",
                 "carnet-joueurs.html", ""},
        StopCase{".zorvane-site", "erreur de lecture ou d'écriture sur le disque", "", "", false}),
    [](const ::testing::TestParamInfo<StopCase>& info) {
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

// The folder is never replaced, only what is in it: its owner, group,
// rights and extended attributes stay, and a shell standing in it (here a
// publication started from inside it, "publier LIGUE .") stays in a folder
// that exists.
TEST_F(PublishTest, TheSiteFolderItselfIsKept)
{
    const QString site = Path("site");
    ASSERT_TRUE(QDir().mkpath(site));
    const QByteArray native = QFile::encodeName(site);
    ASSERT_EQ(::chmod(native.constData(), 02750), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(::chown(native.constData(), 65534, 65534), 0);
    }
    const bool xattr = ::setxattr(native.constData(), "user.zorvane", "garde", 5, 0) == 0;
    struct stat before {};
    ASSERT_EQ(::stat(native.constData(), &before), 0);
    const int held = ::open(native.constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);

    QProcess inside;
    inside.setWorkingDirectory(site);
    inside.start(QStringLiteral(ZORVANE_CLI), {QStringLiteral("publier"), league_, QStringLiteral(".")});
    ASSERT_TRUE(inside.waitForFinished(30000));
    EXPECT_EQ(inside.exitCode(), 0) << inside.readAllStandardError().toStdString();
    const QString other = WriteLeague(dir_.path(), QStringLiteral("AUTRE"), TeamsOf(12), false);
    const CliRun again = Cli({QStringLiteral("publier"), other, site});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(FileBytes(site + QStringLiteral("/index.html")).contains("COUPE D&#39;HIVER"));

    struct stat after {};
    ASSERT_EQ(::stat(native.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    struct stat stillThere {};
    ASSERT_EQ(::fstat(held, &stillThere), 0);
    EXPECT_GT(stillThere.st_nlink, 0u) << "le dossier où se tenait l'utilisateur a été supprimé";
    ::close(held);
    if (xattr) {
        char value[16] = {};
        EXPECT_EQ(::getxattr(native.constData(), "user.zorvane", value, sizeof value), 5);
        EXPECT_STREQ(value, "garde");
    }
    EXPECT_EQ(FolderBytes(dir_.path()).keys().filter(QStringLiteral("zorvane")), QStringList());
}

// A user who may write in his site's folder but neither beside it nor in a
// folder of it that the web server owns: the site is published all the
// same, that folder untouched. Run as a user without rights, so the
// super-user's do not hide the fault.
TEST_F(PublishTest, WrittenByAUserWhoMayWriteOnlyInTheSiteFolder)
{
    const bool root = geteuid() == 0;
    const QString www = Path("www");
    const QString site = www + QStringLiteral("/site");
    const QString logs = site + QStringLiteral("/logs");
    ASSERT_TRUE(QDir().mkpath(logs));
    WriteBytes(logs + QStringLiteral("/acces.log"), "journal");
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
    if (root) {
        // The site is the user's; the folder beside it and the logs, root's.
        ASSERT_EQ(::chown(QFile::encodeName(site).constData(), 65534, 65534), 0);
    } else {
        ASSERT_EQ(::chmod(QFile::encodeName(logs).constData(), 0555), 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(www).constData(), 0555), 0);
    const auto restore = qScopeGuard([&] {
        ::chmod(QFile::encodeName(www).constData(), 0755);
        ::chmod(QFile::encodeName(logs).constData(), 0755);
    });
    const QString other = WriteLeague(dir_.path(), QStringLiteral("AUTRE"), TeamsOf(12), false);
    for (const QString& league : {league_, other}) {
        SCOPED_TRACE(league.toStdString());
        QProcess p;
        if (root)
            p.setChildProcessModifier([] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(77);
            });
        p.start(QStringLiteral(ZORVANE_CLI), {QStringLiteral("publier"), league, site});
        ASSERT_TRUE(p.waitForFinished(30000));
        if (p.exitCode() == 77)
            GTEST_SKIP() << "impossible de devenir un utilisateur sans droits";
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    }
    EXPECT_TRUE(FileBytes(site + QStringLiteral("/index.html")).contains("COUPE D&#39;HIVER"));
    EXPECT_EQ(FileBytes(logs + QStringLiteral("/acces.log")), QByteArray("journal"));
    EXPECT_EQ(FolderBytes(www).keys(), QStringList{QStringLiteral("site")});
}

// The site folder is a disk of its own (a USB stick's root, a web space
// mounted there): here a tmpfs mounted in a namespace of the test's own.
TEST_F(PublishTest, IntoADiskMountedAsTheSiteFolder)
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        GTEST_SKIP() << "unshare absent : pas de disque monté pour le site";
    const QString site = Path("site");
    const QString copy = Path("copie");
    ASSERT_TRUE(QDir().mkpath(site));
    ASSERT_TRUE(QDir().mkpath(copy));
    const QString other = WriteLeague(dir_.path(), QStringLiteral("AUTRE"), TeamsOf(12), false);
    // Mounted, a note of the user's, two publications, then a copy of what
    // the disk holds, taken before the namespace and its mount go.
    const QString script = QStringLiteral("mount -t tmpfs tmpfs \"$1\" || exit 77\n"
                                          "printf 'à moi' > \"$1/notes.txt\" || exit 2\n"
                                          "\"$2\" publier \"$3\" \"$1\" || exit 3\n"
                                          "\"$2\" publier \"$4\" \"$1\" || exit 4\n"
                                          "cp -a \"$1/.\" \"$5\" || exit 5\n");
    QProcess p;
    p.start(unshare, {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"),
                      site, QStringLiteral(ZORVANE_CLI), league_, other, copy});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    if (p.exitCode() == 77 || (p.exitCode() == 1 && err.startsWith(QStringLiteral("unshare"))))
        GTEST_SKIP() << "pas d'espace de noms où monter un disque ici : " << err.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(FileBytes(copy + QStringLiteral("/index.html")).contains("COUPE D&#39;HIVER"));
    EXPECT_EQ(FileBytes(copy + QStringLiteral("/notes.txt")), QByteArray("à moi"));
    EXPECT_EQ(HtmlFiles(copy).filter(QStringLiteral("equipe-")).size(), 12);
    EXPECT_EQ(FolderBytes(copy).keys().filter(QStringLiteral("zorvane-publier")), QStringList());
    EXPECT_EQ(FolderBytes(site), (QMap<QString, QByteArray>()));
}

// A site published before its folder kept the list of its pages: the pages
// the program wrote, of the names this league writes, are known as its own
// and replaced; a page of such a name that it did not write is refused, and
// every one of them named.
TEST_F(PublishTest, ASitePublishedBeforeTheListIsTakenOver)
{
    const QString larger = WriteLeague(dir_.path(), QStringLiteral("GRAND"), TeamsOf(12));
    const QString reference = Path("reference");
    ASSERT_EQ(Cli({QStringLiteral("publier"), larger, reference}).exitCode, 0);

    const QString site = Path("site");
    ASSERT_EQ(Run(QStringLiteral("publier LIGUE ") + site).exitCode, 0);
    // A site of that time: no list, and no calendars.
    const auto asBeforeTheList = [](const QString& folder) {
        ASSERT_TRUE(QFile::remove(folder + QLatin1Char('/') + kManifest));
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.ics")}, QDir::Files))
            ASSERT_TRUE(QFile::remove(folder + QLatin1Char('/') + name));
    };
    asBeforeTheList(site);
    WriteBytes(site + QStringLiteral("/notes.txt"), "à moi");
    const CliRun run = Cli({QStringLiteral("publier"), larger, site});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QMap<QString, QByteArray> expected = FolderBytes(reference);
    expected.insert(QStringLiteral("notes.txt"), "à moi");
    EXPECT_EQ(FolderBytes(site), expected);

    // The other way, pages of names this league does not write stay his.
    const QString smaller = Path("petit");
    ASSERT_EQ(Cli({QStringLiteral("publier"), larger, smaller}).exitCode, 0);
    asBeforeTheList(smaller);
    const QByteArray team12 = FileBytes(smaller + QStringLiteral("/equipe-12.html"));
    ASSERT_EQ(Run(QStringLiteral("publier LIGUE ") + smaller).exitCode, 0);
    EXPECT_EQ(FileBytes(smaller + QStringLiteral("/equipe-12.html")), team12);
    EXPECT_FALSE(ManifestPages(smaller).contains(QStringLiteral("equipe-12.html")));
    EXPECT_EQ(ManifestPages(smaller).filter(QStringLiteral(".html")).size(), 17); // with the fixtures page

    // His own pages among them: refused, all named, nothing written.
    const QString mixed = Path("mixte");
    ASSERT_EQ(Run(QStringLiteral("publier LIGUE ") + mixed).exitCode, 0);
    asBeforeTheList(mixed);
    WriteBytes(mixed + QStringLiteral("/index.html"), "à moi");
    // A page of the program's with the user's line added is his.
    WriteBytes(mixed + QStringLiteral("/equipe-02.html"),
               FileBytes(mixed + QStringLiteral("/equipe-02.html")) + "<!-- à moi -->\n");
    const QMap<QByteArray, QByteArray> before = TreeBytes(dir_.path());
    const CliRun refused = Cli({QStringLiteral("publier"), larger, mixed});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, QStringLiteral("Impossible de publier le championnat dans le dossier ") + mixed +
                               QStringLiteral(" : les fichiers equipe-02.html, index.html n'ont pas été écrits par "
                                              "une publication du site : ils ne seront pas remplacés ; déplacez-les "
                                              "ou choisissez un autre dossier (rien n'a été écrit)\n"));
    EXPECT_EQ(TreeBytes(dir_.path()), before);
}

// A run of the earlier way of publishing killed between setting the old
// site aside and renaming the new one in: nothing at the site's name, the
// old site and a whole new one beside it. The next run puts a site back
// first: even when that run then fails, the site is there whole.
class SiteSetAsideTest : public SiteStepHookReset, public ::testing::WithParamInterface<bool> {};

TEST_P(SiteSetAsideTest, TheNextRunPutsASiteBackFirst)
{
    const bool userFiles = GetParam();
    const QString site = Path("site");
    ASSERT_EQ(Run(QStringLiteral("publier LIGUE ") + site).exitCode, 0);
    if (userFiles)
        WriteUserFiles(site);
    const QMap<QByteArray, QByteArray> old = TreeBytes(site);
    const QString other = WriteLeague(dir_.path(), QStringLiteral("AUTRE"), TeamsOf(12), false);
    ASSERT_EQ(Cli({QStringLiteral("publier"), other, Path("neuf")}).exitCode, 0);
    const QMap<QByteArray, QByteArray> built = TreeBytes(Path("neuf"));
    ASSERT_TRUE(QDir().rename(site, Path(".site.zorvane-publier-OldOld")));
    ASSERT_TRUE(QDir().rename(Path("neuf"), Path(".site.zorvane-publier-NewNew")));

    const std::vector<SitePage> pages = PagesOf(TeamsOf(12), other);
    RecordFile::SetFaultHook([](RecordFile::SaveStep step, const QString& path) {
        return !(step == RecordFile::SaveStep::Open && path.endsWith(QStringLiteral("/equipe-04.html")));
    });
    EXPECT_NE(WriteSite(site, pages), QString());
    RecordFile::SetFaultHook({});
    const QMap<QByteArray, QByteArray> now = TreeBytes(site);
    if (userFiles) {
        EXPECT_EQ(now, old); // the one holding the user's files
    } else {
        EXPECT_TRUE(now == old || now == built) << "ni l'ancien site ni le nouveau";
    }
    EXPECT_EQ(FolderBytes(dir_.path()).keys().filter(QStringLiteral("zorvane")), QStringList());

    EXPECT_EQ(WriteSite(site, pages), QString());
    ExpectWholeNewSite(site, userFiles ? old : QMap<QByteArray, QByteArray>(), pages);
}

INSTANTIATE_TEST_SUITE_P(Leftovers, SiteSetAsideTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "avec_fichiers_a_lui" : "pages_seules");
                         });

// --- the PDF -----------------------------------------------------------------

QString Tool(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QString ToolOutput(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// True when `line` holds the fields one after the other.
bool HoldsInOrder(const QString& line, const QStringList& fields)
{
    qsizetype at = 0;
    for (const QString& field : fields) {
        if (field.isEmpty())
            continue;
        at = line.indexOf(field, at);
        if (at < 0)
            return false;
        at += field.size();
    }
    return true;
}

class ReportPdfTest : public PublishTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ReportPdfTest, OneA4PageWithEveryRow)
{
    if (Tool("pdftotext").isEmpty() || Tool("pdfinfo").isEmpty())
        GTEST_SKIP() << "pdftotext et pdfinfo (poppler-utils) absents : PDF non relu";
    const QString out = Path("sortie.pdf");
    const CliRun run = Run(QString::fromUtf8(GetParam()) + QStringLiteral(" --pdf ") + out);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    const QString info = ToolOutput(Tool("pdfinfo"), {out});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    const QStringList lines =
        ToolOutput(Tool("pdftotext"), {QStringLiteral("-layout"), out, QStringLiteral("-")}).split(QLatin1Char('\n'));
    const QList<QStringList> rows = CsvRows(Run(QString::fromUtf8(GetParam()) + QStringLiteral(" --csv")).out);
    ASSERT_GT(rows.size(), 1);
    for (const QStringList& row : rows.mid(1)) {
        // The CSV-only columns (relegated, ranks) are not printed.
        const QStringList shown = row.mid(
            0, QString::fromUtf8(GetParam()).startsWith(QStringLiteral("resultats"))
                   ? row.size()
                   : row.size() - (QString::fromUtf8(GetParam()).startsWith(QStringLiteral("classement")) ? 1 : 2));
        bool found = false;
        for (const QString& line : lines)
            found = found || HoldsInOrder(line, shown);
        EXPECT_TRUE(found) << row.join(QLatin1Char(',')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(PrintedReports, ReportPdfTest,
                         ::testing::Values("classement LIGUE", "resultats LIGUE Vaillante", "statistiques LIGUE"));

TEST_F(PublishTest, PdfThatCannotBeWrittenLeavesNothing)
{
    const QString out = Path("absent/sortie.pdf");
    const CliRun run = Run(QStringLiteral("classement LIGUE --pdf ") + out);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("Impossible d'écrire le fichier ") + out + QLatin1Char('\n'));
    EXPECT_FALSE(QFileInfo::exists(Path("absent")));
}

// A PDF aimed at one of the league's own files (a slip of the keyboard) is
// refused: the league, its match days and its diary stay as they were.
TEST_F(PublishTest, PdfNeverReplacesAFileOfTheLeague)
{
    const QMap<QString, QByteArray> before = FolderBytes(dir_.path());
    ASSERT_TRUE(before.contains(QStringLiteral("ETE.zrj")));
    const QString relative = QDir::current().relativeFilePath(Path("ETE.zrd"));
    for (const QString& out : {league_, Path("ETE.zrj"), relative, dir_.path() + QStringLiteral("/./ETE.zrv")}) {
        SCOPED_TRACE(out.toStdString());
        const CliRun run = Run(QStringLiteral("classement LIGUE --pdf ") + out);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err,
                  QStringLiteral("Le PDF remplacerait un fichier du championnat : ") + out + QLatin1Char('\n'));
        EXPECT_EQ(FolderBytes(dir_.path()), before);
    }
    // Any other name is written.
    EXPECT_EQ(Run(QStringLiteral("classement LIGUE --pdf ") + Path("ETE.pdf")).exitCode, 0);
    EXPECT_TRUE(QFileInfo::exists(Path("ETE.pdf")));
}

// A PDF over an earlier one, under file-size limits from far too small to
// one byte short of the whole file: each is told, naming the file, and the
// earlier PDF stays byte for byte; with room for the whole file it is
// written. The last write of a PDF is where a buffered writer fails unseen.
TEST(PublishLimits, DISABLED_PdfUnderAFileSizeLimit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Report report;
    report.title = {QStringLiteral("Titre")};
    report.columns = StandingsColumns();
    for (int r = 0; r < 18; ++r)
        report.rows.append(Row{QStringList(13, QStringLiteral("12345678901234")), {}, {}});
    const QString out = dir.filePath(QStringLiteral("classement.pdf"));
    Report earlier = report;
    earlier.title = {QStringLiteral("Ancien")};
    ASSERT_EQ(WriteReportPdf(earlier, out), QString());
    const QByteArray old = FileBytes(out);
    const QString whole = dir.filePath(QStringLiteral("mesure.pdf"));
    ASSERT_EQ(WriteReportPdf(report, whole), QString());
    const qint64 size = QFileInfo(whole).size();
    ASSERT_TRUE(QFile::remove(whole));
    ASSERT_GT(size, 16384);
    const QMap<QString, QByteArray> before = FolderBytes(dir.path());
    for (const qint64 limit : {qint64(2000), qint64(16384), size - 4096, size - 1}) {
        SCOPED_TRACE(limit);
        LimitFileSize(limit);
        EXPECT_EQ(WriteReportPdf(report, out), QStringLiteral("Impossible d'écrire le fichier ") + out);
        EXPECT_EQ(FolderBytes(dir.path()), before);
    }
    LimitFileSize(size);
    EXPECT_EQ(WriteReportPdf(report, out), QString());
    EXPECT_EQ(QFileInfo(out).size(), size);
    EXPECT_NE(FileBytes(out), old);
    EXPECT_EQ(FolderBytes(dir.path()).keys(), QStringList{QStringLiteral("classement.pdf")});
}

// What a PDF's save killed before its rename left beside it goes with the
// next PDF written there; the user's files that only look like it stay.
TEST_F(PublishTest, APdfRemovesTheLeftoversOfItsKilledSaves)
{
    const QStringList kept = {QStringLiteral("sortie.pdf.zorvane-tmp-AbC12"), QStringLiteral("sortie.pdf.bak"),
                              QStringLiteral("autre.pdf.zorvane-tmp-AbC123")};
    for (const QString& name : kept + QStringList{QStringLiteral("sortie.pdf.zorvane-tmp-AbC123")})
        WriteBytes(Path(name.toUtf8().constData()), "à moi");
    ASSERT_EQ(Run(QStringLiteral("classement LIGUE --pdf ") + Path("sortie.pdf")).exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(Path("sortie.pdf.zorvane-tmp-AbC123")));
    for (const QString& name : kept)
        EXPECT_EQ(FileBytes(Path(name.toUtf8().constData())), QByteArray("à moi")) << name.toStdString();
}

// A PDF reached through a link is saved where the link points, so that is
// where its killed saves left their files: they go, beside the real file.
TEST_F(PublishTest, APdfBehindALinkRemovesTheLeftoversBesideTheFileItLeadsTo)
{
    ASSERT_TRUE(QDir().mkpath(Path("vrai")));
    WriteBytes(Path("vrai/classement.pdf"), "ancien");
    ASSERT_TRUE(QFile::link(Path("vrai/classement.pdf"), Path("lien.pdf")));
    const QStringList kept = {QStringLiteral("vrai/autre.pdf.zorvane-tmp-AbC123"), QStringLiteral("lien.pdf.bak"),
                              QStringLiteral("vrai/classement.pdf.bak")};
    for (const QString& name : kept + QStringList{QStringLiteral("vrai/classement.pdf.zorvane-tmp-AbC123")})
        WriteBytes(Path(name.toUtf8().constData()), "à moi");
    ASSERT_EQ(Run(QStringLiteral("classement LIGUE --pdf ") + Path("lien.pdf")).exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(Path("vrai/classement.pdf.zorvane-tmp-AbC123")));
    EXPECT_TRUE(QFileInfo(Path("lien.pdf")).isSymLink());
    EXPECT_TRUE(FileBytes(Path("vrai/classement.pdf")).startsWith("%PDF"));
    for (const QString& name : kept)
        EXPECT_EQ(FileBytes(Path(name.toUtf8().constData())), QByteArray("à moi")) << name.toStdString();
}

TEST(PublishLimits, PdfUnderAFileSizeLimitKeepsTheOldFile)
{
    EXPECT_TRUE(ChildTestPasses("PublishLimits.DISABLED_PdfUnderAFileSizeLimit"));
}

// --- a real browser at a phone's width -----------------------------------------

// scrollWidth and innerWidth of `page` laid out by chromium at 360 px,
// measured by a script added to a copy of it; {-1, -1} when it gave none.
std::pair<int, int> PhoneWidths(const QString& chromium, const QString& page)
{
    QTemporaryDir profile;
    QByteArray bytes = FileBytes(page);
    bytes.replace("</body>", "<script>document.body.setAttribute('data-largeur', "
                             "document.documentElement.scrollWidth + ' ' + window.innerWidth);</script>\n</body>");
    const QString copy = page + QStringLiteral(".mesure.html");
    WriteBytes(copy, bytes);
    QProcess p;
    p.start(chromium, {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                       QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
                       QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                       QStringLiteral("--user-data-dir=") + profile.path(), QStringLiteral("--window-size=360,800"),
                       QStringLiteral("--dump-dom"), QUrl::fromLocalFile(copy).toString()});
    p.waitForFinished(120000);
    QFile::remove(copy);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("data-largeur=\"(\\d+) (\\d+)\""))
                                          .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? std::pair{m.captured(1).toInt(), m.captured(2).toInt()} : std::pair{-1, -1};
}

TEST(PublishInBrowser, IndexFitsAPhoneWidth)
{
    const QString chromium = Tool("chromium");
    if (chromium.isEmpty())
        GTEST_SKIP() << "chromium absent : mise en page non vérifiée";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList teams;
    for (int k = 0; k < 18; ++k)
        teams << QStringLiteral("Longuenomville%1").arg(QChar('A' + k));
    const QString league = WriteLeague(dir.path(), QStringLiteral("ETE"), teams, false);
    const QString site = dir.filePath(QStringLiteral("site"));
    ASSERT_EQ(RunCli({QStringLiteral("publier"), league, site}), 0);
    for (const char* name : {"index.html", "statistiques.html"}) {
        const auto [scroll, inner] = PhoneWidths(chromium, site + QLatin1Char('/') + QString::fromLatin1(name));
        ASSERT_GT(inner, 0) << name << ": chromium n'a rien mesuré";
        EXPECT_LE(scroll, inner) << name;
    }
    // The same index without its scrolling frames is wider than the phone:
    // the measure above does see an overflow when there is one.
    QByteArray bytes = FileBytes(site + QStringLiteral("/index.html"));
    bytes.replace("overflow-x: auto;", "");
    WriteBytes(site + QStringLiteral("/sans-cadre.html"), bytes);
    const auto [scroll, inner] = PhoneWidths(chromium, site + QStringLiteral("/sans-cadre.html"));
    ASSERT_GT(inner, 0);
    EXPECT_GT(scroll, inner);
}

} // namespace

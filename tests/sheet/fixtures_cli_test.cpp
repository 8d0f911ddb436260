// The season's fixtures from the command line: the dates of the days
// (calendrier --debut), the calendar for phones (journees --ics, read back
// by a real iCalendar parser) and the notice-board PDF (journees --pdf, read
// back by pdftotext), each against what `journees --csv` says.
#include "sheet/icalendar.h"
#include "sheet/seasondates.h"
#include "store/global.h"
#include "store/matchdays.h"
#include "support/childtest.h"
#include "support/cli.h"
#include "support/csvrows.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test works in its own temporary folder, which holds the league file ETE.zrv and its day
// file ETE.zrj. The helpers write these files directly or through the command-line tool and read
// them back.
class FixturesCliTest : public ::testing::Test {
protected:
    // The tests cannot run without the folder. QTemporaryDir deletes it, with every file the tests
    // wrote, when the fixture is destroyed.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QString League() const { return Path(QStringLiteral("ETE.zrv")); }
    QString Days() const { return Path(QStringLiteral("ETE.zrj")); }
    // Hidden files are listed too. A stray hidden file left in the folder by a failed write
    // therefore makes the Files() comparisons below fail.
    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }
    // Reads the whole day file again on each call, so it always sees the last write made by the
    // tool or by WriteDayFile.
    DaySeason Season(int teams) const { return DaySeason(FileBytes(Days()), teams); }

    // A league of `teams` teams with its pairings drawn by `calendrier`.
    void PairedLeague(const LeagueRecord& league)
    {
        WriteLeagueFile(League(), league);
        // Without --debut, calendrier only draws the pairings. The tests below then find one
        // record per day with no date written.
        const CliRun run = Cli({QStringLiteral("calendrier"), League()});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }
    // Scores on every match of `day`: home (k + day) % 4, away k % 3.
    void Play(int day, int teams)
    {
        // Starts from the stored day, so its date and pairings are kept and only the scores are
        // replaced.
        DayRecord r = Season(teams).Day(day);
        for (int k = 1; k <= teams; ++k)
            r.Scores(k) = QString::number(k % 2 ? (k + day) % 4 : k % 3) + QLatin1Char(' ');
        WriteDayFile(Days(), day, r);
    }

    QTemporaryDir dir_;
};

// Numbers the dates from firstDay. For example, the list {05/09/2026, 12/09/2026} gives "1
// (05/09/2026), 2 (12/09/2026)", the form the CLI prints after "Journées datées : ".
QString DatesText(const QList<QDate>& dates, int firstDay = 1)
{
    QStringList words;
    for (qsizetype i = 0; i < dates.size(); ++i)
        words << QStringLiteral("%1 (%2)").arg(firstDay + int(i)).arg(DayDateText(dates.at(i)));
    return words.join(QStringLiteral(", "));
}

QString Tool(const char* name)
{
    // QStandardPaths::findExecutable returns an empty string when the tool is not on the PATH. The
    // tests below check for that to decide when to skip.
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QString ToolOutput(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    // The output is read after at most 60 seconds, whatever the exit status, so a tool that fails
    // yields whatever it printed.
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The Python of the system, the one Debian's python3-icalendar goes with,
// when it has the module.
QString PythonWithICalendar()
{
    // Tries the system interpreter first and then whichever python3 is on the PATH. It returns the
    // first one that imports icalendar and exits with 0 within 30 seconds. An empty result makes
    // the calendar test skip.
    for (const QString& python : {QStringLiteral("/usr/bin/python3"), Tool("python3")}) {
        // Tool() gives an empty path when nothing is found, and /usr/bin/python3 may not exist at
        // all. Both cases are passed over rather than started.
        if (python.isEmpty() || !QFile::exists(python))
            continue;
        QProcess p;
        p.start(python, {QStringLiteral("-c"), QStringLiteral("import icalendar")});
        if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return python;
    }
    return {};
}

// One event as the parser read it.
struct ParsedEvent {
    QString uid, start, end, summary, description;
};

// The events of an iCalendar file read by the icalendar package, in file
// order; `error` when it refused the file.
struct ParsedCalendar {
    QString error;
    QString name;
    QList<ParsedEvent> events;
};

ParsedCalendar ParseICalendar(const QString& python, const QString& file)
{
    static const char* const kScript = R"(
import icalendar, json, sys
with open(sys.argv[1], 'rb') as f:
    cal = icalendar.Calendar.from_ical(f.read())
out = {'name': str(cal.get('X-WR-CALNAME', '')), 'events': []}
for e in cal.walk('VEVENT'):
    out['events'].append([str(e['UID']), e.decoded('DTSTART').strftime('%d/%m/%Y'),
                          e.decoded('DTEND').strftime('%d/%m/%Y'), str(e['SUMMARY']),
                          str(e['DESCRIPTION']), str(e['DTSTAMP'].to_ical().decode())])
sys.stdout.write(json.dumps(out, ensure_ascii=True))
)";
    QProcess p;
    // The file path becomes sys.argv[1] of the script passed with -c.
    p.start(python, {QStringLiteral("-c"), QString::fromLatin1(kScript), file});
    p.waitForFinished(60000);
    ParsedCalendar parsed;
    // A refusal fills only error, leaving name and events empty. Callers assert on error before
    // they look at the events.
    if (p.exitCode() != 0) {
        parsed.error = QString::fromUtf8(p.readAllStandardError());
        return parsed;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(p.readAllStandardOutput());
    // An empty string when the calendar has no X-WR-CALNAME, because the script falls back to ''.
    parsed.name = doc[QStringLiteral("name")].toString();
    for (const QJsonValue& v : doc[QStringLiteral("events")].toArray()) {
        const QJsonArray e = v.toArray();
        // Keeps the first five fields in script order. The sixth field, DTSTAMP, is only required
        // to exist and is not compared.
        parsed.events << ParsedEvent{e.at(0).toString(), e.at(1).toString(), e.at(2).toString(), e.at(3).toString(),
                                     e.at(4).toString()};
    }
    return parsed;
}

// The events a CSV of `journees --csv` calls for: one per line with two
// teams and a date, in its order; `team` keeps one team's. Each as the
// parser should read it back (date, the day after, summary, description).
QList<ParsedEvent> ExpectedEvents(const QString& csv, const QString& description, const QString& team = {})
{
    QList<ParsedEvent> events;
    // mid(1) drops the header row. The columns used are: day, date, the two teams, then the two
    // scores.
    for (const QStringList& row : CsvRows(csv).mid(1)) {
        const std::optional<QDate> date = ReadDayDate(row.at(1));
        // A line with a missing team, or whose date does not read as a date, gets no event. This
        // is how a day dated "reporté" drops out of the expected list.
        if (row.at(2).isEmpty() || row.at(3).isEmpty() || !date)
            continue;
        // The comparison is exact, so callers pass the team name spelled as the CSV writes it, for
        // example "ÉTOILE SUD".
        if (!team.isEmpty() && row.at(2) != team && row.at(3) != team)
            continue;
        QString text = description + QStringLiteral("\nJournée ") + row.at(0);
        // The score line is added only when both scores are present, so unplayed matches carry
        // just the title and the day.
        if (!row.at(4).isEmpty() && !row.at(5).isEmpty())
            text += QStringLiteral("\nScore : ") + row.at(4) + QStringLiteral(" - ") + row.at(5);
        // The UID is left empty because it cannot be predicted. The test checks UIDs only for
        // being unique and stable. Each event spans one whole day: it ends on the day after its
        // date.
        events << ParsedEvent{{},
                              DayDateText(*date),
                              DayDateText(date->addDays(1)),
                              MatchSummary(row.at(2), row.at(3), row.at(4), row.at(5)),
                              text};
    }
    return events;
}

} // namespace

// A new 14-team league: its pairings from one command, its dates from the
// next, around the winter break given as two overlapping pauses.
TEST_F(FixturesCliTest, ANewLeagueGetsItsPairingsThenItsDates)
{
    PairedLeague(MakeLeague(TeamsOf(14)));
    const QByteArray paired = FileBytes(Days());
    // 14 teams give 26 days, two rounds of 13, and each day has one fixed-size record.
    ASSERT_EQ(paired.size(), 26 * kDayRecordSize);
    const QList<DateBreak> breaks = {{QDate(2026, 12, 19), QDate(2027, 1, 3)},
                                     {QDate(2026, 12, 24), QDate(2027, 1, 10)}};
    // Weekly Saturdays from 05/09/2026, with the two overlapping pauses covering 19/12/2026 to
    // 10/01/2027 between them.
    const QList<QDate> expected = CandidateDates(QDate(2026, 9, 5), 7, breaks, 26);
    ASSERT_EQ(expected.size(), 26);
    // The Saturdays 19/12, 26/12, 02/01 and 09/01 fall inside the joined pauses, so day 16 lands
    // on 16/01/2027.
    ASSERT_EQ(expected.at(15), QDate(2027, 1, 16)); // 19/12 to 10/01 skipped
    const CliRun run =
        Cli({QStringLiteral("calendrier"), League(), QStringLiteral("--debut"), QStringLiteral("05/09/2026"),
             QStringLiteral("--pause"), QStringLiteral("19/12/2026-03/01/2027"), QStringLiteral("--pause"),
             QStringLiteral("24/12/2026-10/01/2027")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The whole report is one line, listing every day with its new date in day order.
    EXPECT_EQ(run.out, QStringLiteral("Journées datées : ") + DatesText(expected) + QLatin1Char('\n'));
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Journées datées : 1 (05/09/2026), 2 (12/09/2026)")));
    const QByteArray dated = FileBytes(Days());
    ASSERT_EQ(dated.size(), paired.size());
    for (int d = 1; d <= 26; ++d) {
        const qsizetype at = qsizetype(d - 1) * kDayRecordSize;
        // Each record begins with kDateFieldWidth bytes of date text in Latin-1. Only this field
        // may change.
        EXPECT_EQ(dated.mid(at, kDateFieldWidth), DayDateText(expected.at(d - 1)).toLatin1()) << d;
        EXPECT_EQ(dated.mid(at + kDateFieldWidth, kDayRecordSize - kDateFieldWidth),
                  paired.mid(at + kDateFieldWidth, kDayRecordSize - kDateFieldWidth))
            << "journée " << d << " : seules les dates changent";
    }

    // Every day has its date now: nothing to write, and said so.
    const CliRun again = Cli({QStringLiteral("calendrier"), League(), QStringLiteral("--debut"),
                              QStringLiteral("01/01/2030"), QStringLiteral("--intervalle"), QStringLiteral("3")});
    // Every day already has a date, so a different start and interval still change nothing and the
    // tool still exits with 0.
    EXPECT_EQ(again.exitCode, 0);
    QList<int> all;
    for (int d = 1; d <= 26; ++d)
        all << d;
    QStringList days;
    for (int d : all)
        days << QString::number(d);
    // The kept days are listed in full, here "1, 2, …, 26".
    EXPECT_EQ(again.out, QStringLiteral("Aucune journée sans date.\nJournées laissées telles quelles (elles ont "
                                        "déjà une date) : ") +
                             days.join(QStringLiteral(", ")) + QLatin1Char('\n'));
    // The file is byte-for-byte the one left by the dating run.
    EXPECT_EQ(FileBytes(Days()), dated);
}

// A date typed on the sheet: kept, and with --suivre the days after it
// follow it.
TEST_F(FixturesCliTest, TypedDatesAreKeptAndFollowedWhenAsked)
{
    PairedLeague(MakeLeague(TeamsOf(10)));
    // Day 3 gets a date typed as if on the sheet. All the other days remain undated.
    DayRecord three = Season(10).Day(3);
    three.Date = QStringLiteral("01/10/2026");
    WriteDayFile(Days(), 3, three);
    const QByteArray typed = FileBytes(Days());
    // Both runs start from the same bytes, so the only difference between them is --suivre.
    for (const bool follow : {false, true}) {
        // The file is removed before it is rewritten so that no bytes from the previous run's file
        // remain.
        QFile::remove(Days());
        QFile f(Days());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(typed);
        f.close();
        QStringList args = {QStringLiteral("calendrier"), League(), QStringLiteral("--debut"),
                            QStringLiteral("05/09/2026")};
        if (follow)
            args << QStringLiteral("--suivre");
        const CliRun run = Cli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const DaySeason season = Season(10);
        EXPECT_EQ(season.Day(3).Date, QStringLiteral("01/10/2026"));
        EXPECT_EQ(season.Day(2).Date, QStringLiteral("12/09/2026"));
        // Without --suivre, the undated days take the weekly dates in turn and skip the typed day,
        // so day 4 gets the third Saturday, 19/09/2026. With --suivre, day 4 comes 7 days after
        // day 3's 01/10/2026, on 08/10/2026.
        EXPECT_EQ(season.Day(4).Date, follow ? QStringLiteral("08/10/2026") : QStringLiteral("19/09/2026"));
        EXPECT_TRUE(
            run.out.endsWith(QStringLiteral("Journées laissées telles quelles (elles ont déjà une date) : 3\n")))
            << run.out.toStdString();
    }
}

// Words that cannot be right: refused with exit 2, in French, before the
// league is touched.
TEST_F(FixturesCliTest, BadWordsAreRefusedBeforeAnythingIsWritten)
{
    WriteLeagueFile(League(), MakeLeague(TeamsOf(10)));
    WriteDayFile(
        Days(), 1,
        MakeDay(QStringLiteral("          "), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, QStringList(10, QStringLiteral("  "))));
    const QByteArray before = FileBytes(Days());
    const QStringList files = Files();
    // In the 01/10/9999 case, day 14 falls 91 days later, on 31/12/9999, so day 15 is the first
    // day with no date. The whole run is then refused.
    const struct {
        QStringList words;
        const char* error; // the first line of the message, "" for the usage
    } cases[] = {
        {{"--debut", "31/02/2026"}, "La date de début doit être une date écrite JJ/MM/AAAA : 31/02/2026"},
        {{"--debut", "5 sept"}, "La date de début doit être une date écrite JJ/MM/AAAA : 5 sept"},
        {{"--debut", "05/09/2026", "--intervalle", "0"},
         "L'intervalle doit être un nombre de jours compris entre 1 et 28 : 0"},
        {{"--debut", "05/09/2026", "--intervalle", "29"},
         "L'intervalle doit être un nombre de jours compris entre 1 et 28 : 29"},
        {{"--debut", "05/09/2026", "--pause", "03/01/2027-19/12/2026"},
         "La pause du 03/01/2027 au 19/12/2026 finit avant de commencer."},
        {{"--debut", "05/09/2026", "--pause", "19/12/2026"},
         "Une pause doit s'écrire JJ/MM/AAAA-JJ/MM/AAAA : 19/12/2026"},
        {{"--debut", "01/10/9999"},
         "Les dates dépasseraient le 31/12/9999 : la journée 15 n'aurait pas de date. Aucune date n'a été écrite."},
        {{"--intervalle", "7"},
         "--intervalle, --pause et --suivre datent les journées : donnez la première date avec --debut JJ/MM/AAAA."},
        {{"--debut"}, ""},
        {{"--debut", "05/09/2026", "--csv"}, ""},
    };
    for (const auto& c : cases) {
        // Each case is added after "calendrier" and the league path, so each one is the full
        // command line.
        const CliRun run = Cli(QStringList{QStringLiteral("calendrier"), League()} + c.words);
        const QString what = c.words.join(QLatin1Char(' '));
        EXPECT_EQ(run.exitCode, 2) << what.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << what.toStdString();
        // Only the first line of stderr is compared, so whatever follows it is not tested.
        const QString first = run.err.section(QLatin1Char('\n'), 0, 0);
        // An empty expected message selects the usage case. Examples are --debut with no value,
        // and --csv, which does not belong to calendrier.
        if (*c.error) {
            EXPECT_EQ(first, QString::fromUtf8(c.error)) << what.toStdString();
        } else {
            EXPECT_TRUE(first.startsWith(QStringLiteral("Usage : "))) << what.toStdString();
        }
        // A refused command must leave the day file as it was.
        EXPECT_EQ(FileBytes(Days()), before) << what.toStdString();
        // The same folder listing shows that no temporary or backup file was left behind.
        EXPECT_EQ(Files(), files) << what.toStdString();
    }
}

// Run by the test below in a child process: no file may grow beyond 600
// bytes, and the dates need 18 records.
TEST_F(FixturesCliTest, DISABLED_DatesUnderAFileSizeLimit)
{
    WriteLeagueFile(League(), MakeLeague(TeamsOf(10)));
    // A single record with an empty date, so the dating run must grow the file to 18 records.
    WriteDayFile(Days(), 1, MakeDay(QString(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, QStringList(10, QStringLiteral("2 "))));
    const QByteArray before = FileBytes(Days());
    const QStringList files = Files();
    // 600 bytes cannot hold the 18 records that the dates need.
    LimitFileSize(600);
    const QStringList args = {QStringLiteral("calendrier"), League(), QStringLiteral("--debut"),
                              QStringLiteral("05/09/2026")};
    const CliRun run = Cli(args);
    // A write failure exits with 1, unlike the 2 used for bad words, and nothing is printed to
    // stdout.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QStringLiteral("Impossible d'écrire dans le fichier ") + Days() +
                           QStringLiteral(" : rien n'a été changé.\n"));
    EXPECT_EQ(FileBytes(Days()), before);
    EXPECT_EQ(Files(), files);
    // The same where the system lets it.
    LimitFileSize(1 << 20);
    EXPECT_EQ(Cli(args).exitCode, 0);
    EXPECT_EQ(FileBytes(Days()).size(), 18 * kDayRecordSize);
    // Day 18 comes 17 weeks, 119 days, after 05/09/2026, which is 02/01/2027.
    EXPECT_EQ(Season(10).Day(18).Date, QStringLiteral("02/01/2027"));
}

TEST(FixturesCli, DatesTheSystemRefusesToSaveLeaveTheFileAsItWas)
{
    // Passes only when the disabled test above succeeds in its child process.
    EXPECT_TRUE(ChildTestPasses("FixturesCliTest.DISABLED_DatesUnderAFileSizeLimit"));
}

// Team names that are iCalendar's own punctuation, markup and accents; a
// day whose date is no date; scores on two days.
TEST_F(FixturesCliTest, TheCalendarReadBackByAParserHoldsEveryMatchOfTheCsv)
{
    // The names contain a comma, a semicolon, a backslash, quotes, markup and accents. iCalendar
    // text has to escape the first three, so the parser's read-back shows whether the escaping is
    // right.
    const QStringList teams = {QStringLiteral("Alpha, Fils"), QStringLiteral("C;D"),
                               QStringLiteral("Back\\Slash"), QStringLiteral("\"Quote\""),
                               QStringLiteral("<b>Gras</b>"), QStringLiteral("Étoile Sud"),
                               QStringLiteral("Mâcon Cœur"),  QStringLiteral("Lions"),
                               QStringLiteral("Castors"),     QStringLiteral("Olympic")};
    LeagueRecord league = MakeLeague(teams);
    league.Title = QStringLiteral("Coupe d'été, district");
    league.Division = QStringLiteral("Division; 1");
    PairedLeague(league);
    // The pairings from PairedLeague are dated from 05/09/2026 before any scores are written.
    ASSERT_EQ(
        Cli({QStringLiteral("calendrier"), League(), QStringLiteral("--debut"), QStringLiteral("05/09/2026")}).exitCode,
        0);
    Play(1, 10);
    Play(2, 10);
    DayRecord five = Season(10).Day(5);
    // A date that does not parse makes day 5 the one left out of the calendar.
    five.Date = QStringLiteral("reporté");
    WriteDayFile(Days(), 5, five);

    const QStringList args = {QStringLiteral("journees"), League(), QStringLiteral("--ics")};
    // The first run goes through QProcess rather than Cli so that the raw bytes of stdout are kept
    // for comparison.
    QProcess first;
    first.start(QStringLiteral(ZORVANE_CLI), args);
    ASSERT_TRUE(first.waitForFinished(30000));
    ASSERT_EQ(first.exitCode(), 0);
    const QByteArray ics = first.readAllStandardOutput();
    EXPECT_EQ(QString::fromUtf8(first.readAllStandardError()),
              QStringLiteral("Journées laissées hors du calendrier, leur date ne se lit pas comme une date "
                             "JJ/MM/AAAA : 5\n"));
    // The same league run again, and copied into another folder: the same
    // bytes.
    QProcess second;
    // The second run must give identical bytes, so nothing in the output may depend on when the
    // tool runs.
    second.start(QStringLiteral(ZORVANE_CLI), args);
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.readAllStandardOutput(), ics);
    // A copy in another folder must give the same bytes too, so the output must not depend on the
    // league's path either.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    for (const char* name : {"ETE.zrv", "ETE.zrj"})
        ASSERT_TRUE(QFile::copy(Path(QString::fromLatin1(name)), elsewhere.filePath(QString::fromLatin1(name))));
    QProcess moved;
    moved.start(QStringLiteral(ZORVANE_CLI),
                {QStringLiteral("journees"), elsewhere.filePath(QStringLiteral("ETE.zrv")), QStringLiteral("--ics")});
    ASSERT_TRUE(moved.waitForFinished(30000));
    EXPECT_EQ(moved.readAllStandardOutput(), ics);
    // Long lines were folded: the title and the names make some.
    EXPECT_TRUE(ics.contains("\r\n ")) << "aucune ligne repliée";

    // The parser check needs Python with the icalendar module; without it the test stops here,
    // after the byte checks above.
    const QString python = PythonWithICalendar();
    if (python.isEmpty())
        GTEST_SKIP() << "python3-icalendar absent : agenda non relu (scripts/install-deps.sh l'installe)";
    const QString file = Path(QStringLiteral("ete.ics"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ics);
    }
    const ParsedCalendar parsed = ParseICalendar(python, file);
    ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
    const CliRun csv = Cli({QStringLiteral("journees"), League(), QStringLiteral("--csv")});
    ASSERT_EQ(csv.exitCode, 0);
    // The description that ExpectedEvents adds to each match: title, "Senior" and division, joined
    // as shown.
    const QString description = QStringLiteral("Coupe d'été, district - Senior, Division; 1");
    const QList<ParsedEvent> expected = ExpectedEvents(csv.out, description);
    ASSERT_EQ(expected.size(), 17 * 5); // 18 days of 5 matches, day 5 left out
    ASSERT_EQ(parsed.events.size(), expected.size());
    // Every event must carry its own UID. The set's size is compared with the number of events.
    QSet<QString> uids;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const ParsedEvent& e = expected.at(i);
        const ParsedEvent& p = parsed.events.at(i);
        EXPECT_EQ(p.start, e.start) << i;
        EXPECT_EQ(p.end, e.end) << i;
        EXPECT_EQ(p.summary, e.summary) << i;
        EXPECT_EQ(p.description, e.description) << i;
        uids.insert(p.uid);
    }
    EXPECT_EQ(uids.size(), expected.size());
    // The summary puts " - " between the two teams.
    EXPECT_TRUE(parsed.events.at(0).summary.contains(QStringLiteral(" - ")))
        << parsed.events.at(0).summary.toStdString();

    // One team's calendar, the team typed as `resultats` takes it.
    const CliRun own = Cli({QStringLiteral("journees"), League(), QStringLiteral("--ics"), QStringLiteral("--equipe"),
                            QStringLiteral("etoile sud")});
    // The name was typed in lower case and without its accent, yet it picks out the team stored as
    // "ÉTOILE SUD".
    ASSERT_EQ(own.exitCode, 0) << own.err.toStdString();
    {
        QFile f(file);
        // Truncate clears the longer full calendar that was written to the same file before.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(own.out.toUtf8());
    }
    const ParsedCalendar team = ParseICalendar(python, file);
    ASSERT_TRUE(team.error.isEmpty()) << team.error.toStdString();
    const QList<ParsedEvent> teamExpected = ExpectedEvents(csv.out, description, QStringLiteral("ÉTOILE SUD"));
    // Each of the 10 teams plays on every day, so the team has 17 matches: 18 days minus the
    // undated day 5.
    ASSERT_EQ(teamExpected.size(), 17);
    ASSERT_EQ(team.events.size(), teamExpected.size());
    for (qsizetype i = 0; i < teamExpected.size(); ++i) {
        EXPECT_EQ(team.events.at(i).summary, teamExpected.at(i).summary) << i;
        EXPECT_EQ(team.events.at(i).start, teamExpected.at(i).start) << i;
        // A match keeps the same UID in the team calendar as in the full one. This is checked
        // against the UIDs collected above.
        EXPECT_TRUE(uids.contains(team.events.at(i).uid)) << "le même match garde son UID";
    }
    // The team calendar's name ends with " - " and the team as the league spells it.
    EXPECT_TRUE(team.name.endsWith(QStringLiteral(" - ÉTOILE SUD"))) << team.name.toStdString();
}

TEST_F(FixturesCliTest, TheCalendarRefusesAnUnknownTeamAndMixedFormats)
{
    PairedLeague(MakeLeague(TeamsOf(10)));
    const CliRun unknown = Cli({QStringLiteral("journees"), League(), QStringLiteral("--ics"),
                                QStringLiteral("--equipe"), QStringLiteral("Personne")});
    EXPECT_EQ(unknown.exitCode, 2);
    // An unknown team is refused with exit 2, and the message lists the league's teams.
    EXPECT_TRUE(
        unknown.err.startsWith(QStringLiteral("Équipe inconnue : Personne\nÉquipes du championnat : EQUIPE A, ")))
        << unknown.err.toStdString();
    EXPECT_TRUE(unknown.out.isEmpty());
    // --ics with --csv, --ics with --pdf, --equipe without --ics, and --pdf with no path each
    // print the usage.
    for (const QStringList& words :
         {QStringList{QStringLiteral("--ics"), QStringLiteral("--csv")},
          QStringList{QStringLiteral("--ics"), QStringLiteral("--pdf"), Path(QStringLiteral("x.pdf"))},
          QStringList{QStringLiteral("--equipe"), QStringLiteral("EQUIPE A")}, QStringList{QStringLiteral("--pdf")}}) {
        const CliRun run = Cli(QStringList{QStringLiteral("journees"), League()} + words);
        EXPECT_EQ(run.exitCode, 2) << words.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Usage : "))) << run.err.toStdString();
    }
    // The refused --pdf run did not create the file it named.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("x.pdf"))));
}

// The notice board: an 18-team season on several A4 pages; pdftotext, in
// the order the page was drawn, finds every match of the CSV, day after day.
TEST_F(FixturesCliTest, ThePdfHoldsEveryMatchOfTheCsvInDayOrder)
{
    if (Tool("pdftotext").isEmpty() || Tool("pdfinfo").isEmpty())
        GTEST_SKIP() << "pdftotext et pdfinfo (poppler-utils) absents : PDF non relu";
    // Seventeen generated names plus one with hyphens and accents, for 18 teams. That makes 34
    // days of 9 matches each.
    QStringList teams = TeamsOf(17);
    teams << QStringLiteral("Saint-Étienne-Lès");
    PairedLeague(MakeLeague(teams));
    ASSERT_EQ(
        Cli({QStringLiteral("calendrier"), League(), QStringLiteral("--debut"), QStringLiteral("05/09/2026")}).exitCode,
        0);
    // Days 1 to 3 have scores, so day 4, dated 26/09/2026, is shown as the next day to play.
    for (int d = 1; d <= 3; ++d)
        Play(d, 18);
    const QString out = Path(QStringLiteral("affiche.pdf"));
    const CliRun run = Cli({QStringLiteral("journees"), League(), QStringLiteral("--pdf"), out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    const QString info = ToolOutput(Tool("pdfinfo"), {out});
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    // With -raw, pdftotext gives the text in the order it was drawn, which makes the order checks
    // below meaningful.
    const QString text = ToolOutput(Tool("pdftotext"), {QStringLiteral("-raw"), out, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Journée 4 : 26/09/2026 (prochaine journée)"))) << text.toStdString();

    const QList<QStringList> rows = CsvRows(Cli({QStringLiteral("journees"), League(), QStringLiteral("--csv")}).out);
    ASSERT_EQ(rows.size(), 1 + 34 * 9);
    // The search position only moves forward. Each heading, team and score must therefore appear
    // after the one before it, in CSV order.
    qsizetype at = 0;
    QString day;
    for (const QStringList& row : rows.mid(1)) {
        if (row.at(0) != day) {
            day = row.at(0);
            const qsizetype heading =
                text.indexOf(QStringLiteral("Journée ") + day + QStringLiteral(" : ") + row.at(1), at);
            ASSERT_GE(heading, 0) << "journée " << day.toStdString();
            at = heading;
        }
        // An unplayed match shows a lone "-", and a played one "2 - 0".
        const QString score = row.at(4).isEmpty() ? QStringLiteral("-") : row.at(4) + QStringLiteral(" - ") + row.at(5);
        for (const QString& piece : {row.at(2), score, row.at(3)}) {
            const qsizetype found = text.indexOf(piece, at);
            ASSERT_GE(found, 0) << "journée " << day.toStdString() << " : " << piece.toStdString();
            // The next search starts after this piece, so home, score and away must appear in that
            // order.
            at = found + piece.size();
        }
    }
    // pdfinfo reports the page count on a line "Pages: N".
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(pages.hasMatch());
    EXPECT_GE(pages.captured(1).toInt(), 2);
    // 34 days need between 2 and 5 A4 pages.
    EXPECT_LE(pages.captured(1).toInt(), 5) << "deux colonnes de journées par page";

    // Never over a file of the league.
    const QByteArray days = FileBytes(Days());
    // Asking to write the PDF over the league's day file fails with exit 1, and the day file stays
    // unchanged.
    EXPECT_EQ(Cli({QStringLiteral("journees"), League(), QStringLiteral("--pdf"), Days()}).exitCode, 1);
    EXPECT_EQ(FileBytes(Days()), days);
}

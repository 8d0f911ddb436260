// zorvane-cli: the reports of a league and of its team diary on the command
// line, from the same libraries as the windows. The reports read the league's
// files and never write them; the calendar and the import write its match
// days, under the league's lock, and a PDF page or the league's site is
// written where the user names it.
#include "app/cli.h"

#include "app/pdfreport.h"
#include "app/site.h"
#include "diary/balance.h"
#include "diary/diaryreports.h"
#include "diary/diarywalk.h"
#include "reports/season.h"
#include "reports/seasonreports.h"
#include "reports/teamresults.h"
#include "sheet/calendar.h"
#include "sheet/icalendar.h"
#include "sheet/resultscsv.h"
#include "sheet/seasondates.h"
#include "store/ansi.h"
#include "store/dayfile.h"
#include "store/global.h"
#include "store/leaguelock.h"
#include "store/matchdays.h"
#include "store/recordfile.h"
#include "store/teamname.h"
#include "store/texts.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <optional>

namespace {

// --excel: the CSV is written for a spreadsheet set up for French
// (semicolons, decimal comma, byte-order mark, CR LF line ends).
bool gSpreadsheet = false;

int Fail(const QString& message, int code)
{
    QTextStream err(stderr);
    err << message << Qt::endl;
    return code;
}

int Usage()
{
    return Fail(CliUsage(), 2);
}

// A command-line word the program does not know: named first, so that the
// user sees which one, then the usage.
int Unknown(const QString& what, const QString& word)
{
    return Fail(what + PrintableText(word) + QLatin1Char('\n') + CliUsage(), 2);
}

bool IsOption(const QString& arg)
{
    return arg.size() > 1 && arg.startsWith(QLatin1Char('-'));
}

// What is left once a command has taken its options: an option left there
// is one it does not know (also where a file name should be), and the
// number of other words must be `expected`. 0 when all is well.
int CheckWords(const QStringList& args, qsizetype expected)
{
    for (const QString& arg : args)
        if (IsOption(arg))
            return Unknown(QStringLiteral("Option inconnue : "), arg);
    return args.size() == expected ? 0 : Usage();
}

// The league of `path`, or the exit code of the error already printed.
struct Opened {
    LeagueRecord league;
    QString dayFile;
    int error = 0;
};

Opened OpenLeague(const QString& path, bool needDays = true)
{
    Opened o;
    switch (ReadLeagueFile(path, o.league)) {
    case LeagueFileCheck::Missing:
        o.error = Fail(QStringLiteral("Fichier introuvable : ") + PrintableText(path), 1);
        return o;
    case LeagueFileCheck::Unreadable:
        o.error = Fail(QStringLiteral("Impossible de lire le fichier ") + PrintableText(path), 1);
        return o;
    case LeagueFileCheck::NotALeague:
        o.error = Fail(QStringLiteral("Ce fichier n'est pas un championnat valide : ") + PrintableText(path), 1);
        return o;
    case LeagueFileCheck::Valid: break;
    }
    // The names as the windows hold them (cut to 15 characters), so that the
    // user's team is found and titled as it is on screen.
    o.league = BoxedNames(o.league);
    o.dayFile = DayFileNameOf(path);
    if (!needDays)
        return o;
    // A missing match-day file is a league with nothing played; one that is
    // there and cannot be read would print a table of zeros that lies. The
    // read says which; it is refused here, once, so the commands' reads below
    // need not look again.
    if (!DayFile::ReadSeason(o.dayFile, o.league.TeamCount).readable)
        o.error = Fail(QStringLiteral("Impossible de lire le fichier ") + PrintableText(o.dayFile), 1);
    return o;
}

// Takes `--name VALUE` out of the arguments.
std::optional<QString> TakeValue(QStringList& args, const QString& name, bool& bad)
{
    const qsizetype at = args.indexOf(name);
    if (at < 0)
        return std::nullopt;
    if (at + 1 >= args.size()) {
        bad = true;
        return std::nullopt;
    }
    const QString value = args.at(at + 1);
    args.remove(at, 2);
    return value;
}

// Writes `text` to standard output: the empty string, or why it did not
// reach its reader (a full disk, a closed pipe), in French.
QString WriteOut(const QString& text)
{
    const QByteArray bytes = (gSpreadsheet ? SpreadsheetCsv(text) : text).toUtf8();
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    const bool flushed = std::fflush(stdout) == 0;
    if (written && flushed && !std::ferror(stdout))
        return {};
    QString why;
    if (errno == ENOSPC)
        why = QStringLiteral(" : le disque est plein");
    else if (errno == EPIPE || errno == EBADF)
        why = QStringLiteral(" : la sortie a été fermée");
    return QStringLiteral("Impossible d'écrire la sortie standard") + why;
}

// Writes `text` to standard output. A report that does not reach its
// reader is an error, said on standard error.
int Print(const QString& text)
{
    const QString error = WriteOut(text);
    return error.isEmpty() ? 0 : Fail(error, 1);
}

// The account of a command that has written match days into `dayFile`.
// When it cannot be printed, the error says that the days are written all
// the same: the user must not run the command again believing nothing was.
int PrintAfterWriting(const QString& text, const QString& dayFile, const QList<int>& days)
{
    const QString error = WriteOut(text);
    if (error.isEmpty())
        return 0;
    return Fail(error + QStringLiteral("\nLes journées ont bien été écrites dans le fichier ") +
                    PrintableText(dayFile) + QStringLiteral(" : ") + DayList(days) + QLatin1Char('.'),
                1);
}

// Removes what saves of the match-day file of `league` killed before their
// rename left, once the league's lock is held. The lock is named after the
// league's real file: it keeps away the saves of the day file beside that
// file, and of no other. A day file that links elsewhere (another league's,
// whose program may be saving it now) is cleaned only beside its name.
void RemoveDayFileLeftovers(const QString& dayFile, const QString& league)
{
    RecordFile::RemoveSaveLeftovers(dayFile);
    const QFileInfo info(dayFile);
    const QString real = info.canonicalFilePath();
    const QString realLeague = QFileInfo(league).canonicalFilePath();
    if (info.isSymLink() && !real.isEmpty() && !realLeague.isEmpty() && real == DayFileNameOf(realLeague))
        RecordFile::RemoveSaveLeftovers(real);
}

// Where a report goes: the aligned table or CSV (`format`), a web page
// (--html) or an A4 PDF file (--pdf FILE).
struct Target {
    Output format = Output::Table;
    std::optional<QString> pdf;
    QString league; // the league file the report reads
};

// Whether `path` names the league file or its match days or its diary: a
// PDF written there would replace the user's data.
bool IsFileOfLeague(const QString& path, const QString& league)
{
    if (league.isEmpty())
        return false;
    const QFileInfo target(path);
    for (const QString& file : {league, DayFileNameOf(league), DiaryFileNameOf(league)}) {
        const QFileInfo own(file);
        if (target.absoluteFilePath() == own.absoluteFilePath())
            return true;
        const QString canonical = own.canonicalFilePath();
        if (!canonical.isEmpty() && canonical == target.canonicalFilePath())
            return true;
    }
    return false;
}

// Takes --html and, where the command has it, --pdf FILE out of the
// arguments. False when they are given with each other or with a CSV form,
// or --pdf without its file.
bool TakeTarget(QStringList& args, Output format, bool pdfToo, Target& target)
{
    bool bad = false;
    target.format = format;
    if (pdfToo)
        target.pdf = TakeValue(args, QStringLiteral("--pdf"), bad);
    const bool html = args.removeAll(QStringLiteral("--html")) > 0;
    const int chosen = (format == Output::Csv ? 1 : 0) + (html ? 1 : 0) + (target.pdf ? 1 : 0);
    if (bad || chosen > 1)
        return false;
    if (html)
        target.format = Output::Html;
    target.league = args.value(0);
    return true;
}

// The one place that picks the writer of a report from the format asked
// for. The page and the PDF get `pageTitle` as their title lines when the
// report has none (the text table of such a report starts with its
// heading), and the page `name` and `note`.
int Emit(Report report, const Target& target, const QStringList& pageTitle = {}, const QString& name = {},
         const QString& note = {})
{
    if (target.pdf || target.format == Output::Html) {
        if (report.title.isEmpty())
            report.title = pageTitle;
    }
    if (target.pdf) {
        if (IsFileOfLeague(*target.pdf, target.league))
            return Fail(QStringLiteral("Le PDF remplacerait un fichier du championnat : ") + PrintableText(*target.pdf),
                        1);
        const QString error = WriteReportPdf(report, *target.pdf);
        return error.isEmpty() ? 0 : Fail(error, 1);
    }
    switch (target.format) {
    case Output::Csv: return Print(CsvTable(report));
    case Output::Html: return Print(HtmlPage(report, name, note));
    default: return Print(TextTable(report));
    }
}

// A report in the format asked for: the aligned table, CSV, or a web page
// named `page` (its first title line first), with `note` under its title.
int Print(const Report& report, Output format, const QString& page = {}, const QString& note = {})
{
    return Emit(report, Target{format, std::nullopt, {}}, {}, page, note);
}

// Takes `--html` out of the arguments: the format becomes the web page.
// False when another file format was asked for as well.
bool TakeHtml(QStringList& args, Output& format)
{
    Target target;
    if (!TakeTarget(args, format, false, target))
        return false;
    format = target.format;
    return true;
}

int Standings(QStringList args, Output format)
{
    bool bad = false;
    const std::optional<QString> journee = TakeValue(args, QStringLiteral("--journee"), bad);
    Target target;
    if (bad || !TakeTarget(args, format, true, target))
        return Usage();
    if (const int error = CheckWords(args, 1))
        return error;
    const Opened o = OpenLeague(args.at(0));
    if (o.error)
        return o.error;
    Season season;
    int upTo = LastDay(o.league.TeamCount);
    if (journee) {
        bool number = false;
        const int day = journee->toInt(&number);
        const int last = LastDay(o.league.TeamCount);
        if (!number || day < 1 || day > last)
            return Fail(QStringLiteral("La journée doit être un nombre compris entre 1 et %1 : ").arg(last) +
                            PrintableText(*journee),
                        2);
        season = ComputeSeasonUpTo(o.league, o.dayFile, day).value;
        upTo = day;
    } else {
        season = ComputeSeason(o.league, o.dayFile).value;
    }
    QString note;
    if (target.format == Output::Html) {
        const int n = season.TeamCount();
        const std::vector<DayRecord> days = DayFile::ReadSeason(o.dayFile, n, upTo).value.Days();
        PlayedDay played;
        played.day = LastPlayedDay(days, n);
        if (played.day > 0)
            played.date = ControlText(days[size_t(played.day - 1)].Date);
        note = PlayedDayNote(played);
    }
    // The marks of the user's team only colour the page and the PDF.
    return Emit(StandingsReport(season, o.league.Names(1)), target, {}, QStringLiteral("Classement"), note);
}

int Results(QStringList args, Output format)
{
    ResultFilter filter = ResultFilter::All;
    int filters = 0;
    const struct {
        const char* option;
        ResultFilter filter;
    } options[] = {
        {"--victoires", ResultFilter::Wins}, {"--nuls", ResultFilter::Draws}, {"--defaites", ResultFilter::Defeats}};
    for (const auto& o : options) {
        if (args.removeAll(QString::fromLatin1(o.option)) > 0) {
            filter = o.filter;
            ++filters;
        }
    }
    Target target;
    if (filters > 1 || !TakeTarget(args, format, true, target))
        return Usage();
    if (const int error = CheckWords(args, 2))
        return error;
    const Opened o = OpenLeague(args.at(0));
    if (o.error)
        return o.error;
    const QStringList clubs = ClubListOf(o.league);
    const std::optional<QString> team = TeamNamed(clubs, args.at(1));
    if (!team) {
        QStringList names;
        for (const QString& c : clubs)
            names << PrintableText(c.trimmed());
        return Fail(QStringLiteral("Équipe inconnue : ") + PrintableText(args.at(1)) +
                        QStringLiteral("\nÉquipes du championnat : ") + names.join(QStringLiteral(", ")),
                    2);
    }
    const std::vector<DayRecord> days = DayFile::ReadSeason(o.dayFile, int(clubs.size())).value.Days();
    const std::vector<TeamMatch> matches = TeamMatches(days, clubs, *team, filter);
    const QString heading = QStringLiteral("Résultats de ") + team->trimmed();
    return Emit(TeamResultsReport(matches), target, {heading, SeasonTitle(o.league)}, heading);
}

// The statistics or the evolution: `heading` titles their page and PDF.
template <Report (*ReportOf)(const Season&), bool kPdf>
int SeasonReport(QStringList args, Output format, const char* heading)
{
    Target target;
    if (!TakeTarget(args, format, kPdf, target))
        return Usage();
    if (const int error = CheckWords(args, 1))
        return error;
    const Opened o = OpenLeague(args.at(0));
    if (o.error)
        return o.error;
    const Season season = ComputeSeason(o.league, o.dayFile).value;
    const QString name = QString::fromUtf8(heading);
    return Emit(ReportOf(season), target, {name, season.title, season.division}, name);
}

int StatisticsCommand(QStringList args, Output format)
{
    return SeasonReport<StatisticsReport, true>(std::move(args), format, "Statistiques");
}

int EvolutionCommand(QStringList args, Output format)
{
    return SeasonReport<EvolutionReport, false>(std::move(args), format, "Évolution des points");
}

// The league of `path` and the first records of its diary; a league without
// a diary has an empty one.
struct OpenedDiary {
    LeagueRecord league;
    std::vector<DiaryRecord> head;
    int error = 0;
};

OpenedDiary OpenDiary(const QString& path)
{
    OpenedDiary d;
    const Opened o = OpenLeague(path, false);
    d.error = o.error;
    if (d.error)
        return d;
    d.league = o.league;
    const QString diary = DiaryFileNameOf(path);
    ReadResult<std::vector<DiaryRecord>> read = ReadDiaryHead(diary);
    d.head = std::move(read.value);
    if (!read.readable)
        d.error = Fail(QStringLiteral("Impossible de lire le fichier ") + PrintableText(diary), 1);
    return d;
}

int Matches(QStringList args, Output format)
{
    if (!TakeHtml(args, format))
        return Usage();
    if (const int error = CheckWords(args, 1))
        return error;
    const OpenedDiary d = OpenDiary(args.at(0));
    if (d.error)
        return d.error;
    const MatchListing listing = ListMatches(d.head, MatchLineLayout::ScoresBesideTeams);
    return Print(MatchesReport(listing, d.head), format, QStringLiteral("Matches du carnet"));
}

int Players(QStringList args, Output format)
{
    bool bad = false;
    const std::optional<QString> list = TakeValue(args, QStringLiteral("--liste"), bad);
    if (bad || !TakeHtml(args, format))
        return Usage();
    if (const int error = CheckWords(args, 1))
        return error;
    const struct {
        const char* name;
        PlayerListKind kind;
        const char* page;
    } kinds[] = {{"joues", PlayerListKind::Appearances, "Matches joués"},
                 {"buts", PlayerListKind::Goals, "Liste des buteurs"},
                 {"jaunes", PlayerListKind::YellowCards, "Cartons jaunes"},
                 {"rouges", PlayerListKind::RedCards, "Cartons rouges"},
                 {"blesses", PlayerListKind::Injuries, "Joueurs blessés"}};
    std::optional<PlayerListKind> kind;
    QString page = QStringLiteral("Joueurs");
    if (list) {
        for (const auto& k : kinds)
            if (*list == QLatin1String(k.name)) {
                kind = k.kind;
                page = QString::fromUtf8(k.page);
            }
        if (!kind)
            return Fail(QStringLiteral("Liste inconnue : ") + PrintableText(*list) +
                            QStringLiteral(" (joues, buts, jaunes, rouges ou blesses)"),
                        2);
    }
    const OpenedDiary d = OpenDiary(args.at(0));
    if (d.error)
        return d.error;
    const Roster roster = StoredRoster(d.head);
    if (kind) {
        const QList<RankedPlayer> rows = RankedList(CountPlayers(d.head, roster, *kind).count, roster);
        return Print(RankedReport(rows), format, page);
    }
    return Print(PlayersReport(RosterTotals(d.head, roster)), format, page);
}

int Balance(QStringList args, Output format)
{
    bool bad = false;
    const std::optional<QString> player = TakeValue(args, QStringLiteral("--joueur"), bad);
    BalanceVariant variant = player ? BalanceVariant::Player : BalanceVariant::General;
    int kinds = 0;
    const struct {
        const char* option;
        BalanceVariant variant;
    } options[] = {{"--championnat", BalanceVariant::League},
                   {"--coupe", BalanceVariant::Cup},
                   {"--amical", BalanceVariant::Friendly}};
    for (const auto& o : options) {
        if (args.removeAll(QString::fromLatin1(o.option)) > 0) {
            variant = o.variant;
            ++kinds;
        }
    }
    if (bad || kinds > 1 || !TakeHtml(args, format))
        return Usage();
    if (const int error = CheckWords(args, 1))
        return error;
    int slot = 0;
    if (player) {
        bool number = false;
        slot = player->toInt(&number);
        if (!number || slot < 0 || slot >= kRosterSize)
            return Fail(
                QStringLiteral("Le joueur doit être un numéro compris entre 0 et 19 : ") + PrintableText(*player), 2);
    }
    const OpenedDiary d = OpenDiary(args.at(0));
    if (d.error)
        return d.error;
    const Roster roster = StoredRoster(d.head);
    if (player && roster[size_t(slot)].isEmpty())
        return Fail(QStringLiteral("Aucun joueur n'est inscrit à la place %1 de la liste des joueurs.").arg(slot), 2);
    const QString team = UpperAnsi(d.league.Names(1).trimmed());
    const QString name = roster[size_t(slot)];
    const QList<BalanceRow> rows =
        BalanceRows(CountBalance(d.head, variant, slot, team), variant == BalanceVariant::Player,
                    gSpreadsheet ? QLatin1Char(',') : QLatin1Char('.'));
    return Print(BalanceReport(BalanceTitle(variant, name, team), name, team, rows), format);
}

// The season's match days: the calendar, the listing and the import. The
// two writing commands hold the league's lock while they work, so that they
// never write under a window that has the league open.

// The writing commands' way past a lock left by a program that is gone.
const QString kForce = QStringLiteral("--forcer");

// Takes the lock of `path` into `lock`; 0, or the exit code of the refusal.
// `--forcer` takes over a lock whose holder cannot be checked from here
// (another machine's, one naming no one), never one of a program running
// on this machine.
int LockLeague(LeagueLock& lock, const QString& path, bool force)
{
    LeagueLock::Result result = lock.Take(path);
    if (result == LeagueLock::Result::HeldElsewhere && force && !lock.Holder().RunsHere()) {
        const LockHolder agreed = lock.Holder();
        result = lock.Take(path, &agreed);
    }
    const QString name = PrintableText(path);
    if (result == LeagueLock::Result::NotAFile)
        return Fail(LockNotAFileText(name, lock.Holder(), lock.RefusedLockPath()), 1);
    if (result != LeagueLock::Result::HeldElsewhere)
        return 0;
    QString text = LeagueHeldElsewhereText(name, lock.Holder(), lock.RefusedLockPath());
    if (force && lock.FailedTakeover() != LeagueLock::Takeover::None) {
        text += QStringLiteral("\n") + LockTakeoverFailedText(lock.FailedTakeover());
    } else if (lock.Holder().RunsHere()) {
        if (force)
            text += QStringLiteral("\n") + kForce +
                    QStringLiteral(" ne peut pas le lui prendre : ce programme est en marche sur cette machine. "
                                   "Fermez-le d'abord.");
    } else if (!force) {
        text += QStringLiteral("\n") + LockTakeoverCondition(lock.Holder()) +
                QStringLiteral(", relancez la commande avec ") + kForce + QStringLiteral(" pour prendre son verrou.");
    }
    return Fail(text, 1);
}

// The days of the league's match-day file, or the exit code of the error.
struct OpenedSeason {
    Opened league;
    DaySeason season;
    QStringList clubs;
    int error = 0;
};

OpenedSeason OpenSeason(const QString& path)
{
    OpenedSeason o;
    o.league = OpenLeague(path);
    o.error = o.league.error;
    if (o.error)
        return o;
    o.clubs = ClubListOf(o.league.league);
    const ReadResult<DaySeason> read = DayFile::ReadSeason(o.league.dayFile, int(o.clubs.size()));
    o.season = read.value;
    if (!read.readable)
        o.error = Fail(QStringLiteral("Impossible de lire le fichier ") + PrintableText(o.league.dayFile), 1);
    return o;
}

// Whether the folder `folder` is the folder of the league file `league`, or
// holds it deeper down, however either is spelled: the site's pages would
// go among the league's files, and replacing the folder would move them.
bool HoldsLeague(const QString& folder, const QString& league)
{
    const auto real = [](const QString& path) {
        const QFileInfo info(QDir::cleanPath(path));
        const QString canonical = info.canonicalFilePath();
        return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
    };
    const QString site = real(folder);
    QString at = QFileInfo(real(league)).absolutePath();
    for (;;) {
        if (at == site)
            return true;
        const QString up = QFileInfo(at).absolutePath();
        if (up == at)
            return false;
        at = up;
    }
}

// The league as a static site in a folder: the day file and the diary read
// once each, as the other commands read them.
int Publish(QStringList args, Output format)
{
    if (format != Output::Table)
        return Usage();
    if (const int error = CheckWords(args, 2))
        return error;
    const QString folder = args.at(1);
    if (folder.isEmpty())
        return Fail(QStringLiteral("Le nom du dossier du site est vide : indiquez le dossier où publier le "
                                   "championnat."),
                    2);
    if (HoldsLeague(folder, args.at(0)))
        return Fail(QStringLiteral("Le site ne peut pas être publié dans le dossier du championnat, ni dans un "
                                   "dossier qui le contient : ") +
                        PrintableText(folder),
                    1);
    const OpenedSeason o = OpenSeason(args.at(0));
    if (o.error)
        return o.error;
    OpenedDiary d = OpenDiary(args.at(0));
    if (d.error)
        return d.error;
    SiteSources sources;
    sources.league = o.league.league;
    sources.season = SeasonOf(o.league.league, o.clubs, o.season);
    sources.days = o.season.Days();
    sources.diary = std::move(d.head);
    sources.leagueFile = args.at(0);
    sources.matchDays = o.season;
    const QString error = WriteSite(folder, SitePages(sources));
    return error.isEmpty() ? 0 : Fail(error, 1);
}

// `calendrier --debut`: the dates of the days that have none. Every word is
// checked before the league is even opened; the days are written in one
// save, under the league's lock.
int DateSeason(QStringList args, Output format)
{
    bool bad = false;
    const std::optional<QString> start = TakeValue(args, QStringLiteral("--debut"), bad);
    const std::optional<QString> interval = TakeValue(args, QStringLiteral("--intervalle"), bad);
    QStringList breaks;
    while (const std::optional<QString> pause = TakeValue(args, QStringLiteral("--pause"), bad))
        breaks << *pause;
    const bool follow = args.removeAll(QStringLiteral("--suivre")) > 0;
    const bool force = args.removeAll(kForce) > 0;
    if (bad || format == Output::Csv)
        return Usage();
    if (!start)
        return Fail(QStringLiteral("--intervalle, --pause et --suivre datent les journées : donnez la première date "
                                   "avec --debut JJ/MM/AAAA."),
                    2);
    if (const int error = CheckWords(args, 1))
        return error;
    const ReadRequest read = ReadDatesRequest(*start, interval, breaks, follow);
    if (!read.refusal.isEmpty())
        return Fail(read.refusal, 2);
    LeagueLock lock;
    if (const int error = LockLeague(lock, args.at(0), force))
        return error;
    const OpenedSeason o = OpenSeason(args.at(0));
    if (o.error)
        return o.error;
    RemoveDayFileLeftovers(o.league.dayFile, args.at(0));
    const DatesFill fill = FillDates(o.season, read.request);
    if (!fill.refusal.isEmpty())
        return Fail(fill.refusal, 2);
    QString report;
    if (fill.dated.isEmpty()) {
        report += QStringLiteral("Aucune journée sans date.\n");
    } else {
        if (!DayFile::WriteDays(o.league.dayFile, fill.records))
            return Fail(QStringLiteral("Impossible d'écrire dans le fichier ") + PrintableText(o.league.dayFile) +
                            QStringLiteral(" : rien n'a été changé."),
                        1);
        report += QStringLiteral("Journées datées : ") + DatedDaysText(fill) + QLatin1Char('\n');
    }
    if (!fill.kept.isEmpty())
        report += QStringLiteral("Journées laissées telles quelles (elles ont déjà une date) : ") + DayList(fill.kept) +
                  QLatin1Char('\n');
    if (fill.dated.isEmpty())
        return Print(report);
    return PrintAfterWriting(report, o.league.dayFile, fill.dated);
}

int Calendar(QStringList args, Output format)
{
    for (const char* dating : {"--debut", "--intervalle", "--pause", "--suivre"})
        if (args.contains(QString::fromLatin1(dating)))
            return DateSeason(std::move(args), format);
    bool bad = false;
    const std::optional<QString> graine = TakeValue(args, QStringLiteral("--graine"), bad);
    const bool force = args.removeAll(kForce) > 0;
    if (bad || format == Output::Csv)
        return Usage();
    if (const int error = CheckWords(args, 1))
        return error;
    std::optional<quint32> seed;
    if (graine) {
        bool number = false;
        seed = graine->toUInt(&number);
        if (!number)
            return Fail(QStringLiteral("La graine doit être un nombre entier positif : ") + PrintableText(*graine), 2);
    }
    LeagueLock lock;
    if (const int error = LockLeague(lock, args.at(0), force))
        return error;
    const OpenedSeason o = OpenSeason(args.at(0));
    if (o.error)
        return o.error;
    RemoveDayFileLeftovers(o.league.dayFile, args.at(0));
    const CalendarFill fill = FillCalendar(o.season, seed, o.clubs);
    if (!fill.refusal.isEmpty())
        return Fail(fill.refusal.join(QLatin1Char('\n')), 1);
    QString report;
    if (!fill.filled.isEmpty()) {
        if (!DayFile::WriteDays(o.league.dayFile, fill.records))
            return Fail(QStringLiteral("Impossible d'écrire dans le fichier ") + PrintableText(o.league.dayFile) +
                            QStringLiteral(" : rien n'a été changé."),
                        1);
        report += QStringLiteral("Journées remplies : ") + DayList(fill.filled) + QLatin1Char('\n');
        for (const QString& note : fill.notes)
            report += note + QLatin1Char('\n');
    } else {
        report += QStringLiteral("Aucune journée à remplir.\n");
    }
    if (!fill.kept.isEmpty())
        report +=
            QStringLiteral("Journées laissées telles quelles (elles contiennent déjà des équipes ou des scores) : ") +
            DayList(fill.kept) + QLatin1Char('\n');
    if (fill.filled.isEmpty())
        return Print(report);
    return PrintAfterWriting(report, o.league.dayFile, fill.filled);
}

// `journees --ics` and `journees --pdf`: the season for a phone's calendar
// or for the notice board.
int FixturesOut(QStringList args, Output format)
{
    bool bad = false;
    const bool ics = args.removeAll(QStringLiteral("--ics")) > 0;
    const std::optional<QString> pdf = TakeValue(args, QStringLiteral("--pdf"), bad);
    const std::optional<QString> teamWord = TakeValue(args, QStringLiteral("--equipe"), bad);
    if (bad || format == Output::Csv || ics == bool(pdf) || (teamWord && !ics))
        return Usage();
    if (const int error = CheckWords(args, 1))
        return error;
    const OpenedSeason o = OpenSeason(args.at(0));
    if (o.error)
        return o.error;
    if (pdf) {
        if (IsFileOfLeague(*pdf, args.at(0)))
            return Fail(QStringLiteral("Le PDF remplacerait un fichier du championnat : ") + PrintableText(*pdf), 1);
        const QString error = WriteFixturesPdf(FixturesOf(o.season, o.clubs, FixturesTitle(o.league.league)), *pdf);
        return error.isEmpty() ? 0 : Fail(error, 1);
    }
    std::optional<int> team;
    if (teamWord) {
        const std::optional<QString> named = TeamNamed(o.clubs, *teamWord);
        if (!named) {
            QStringList names;
            for (const QString& c : o.clubs)
                names << PrintableText(c.trimmed());
            return Fail(QStringLiteral("Équipe inconnue : ") + PrintableText(*teamWord) +
                            QStringLiteral("\nÉquipes du championnat : ") + names.join(QStringLiteral(", ")),
                        2);
        }
        team = int(o.clubs.indexOf(*named));
    }
    const SeasonIcs calendar = FixturesIcs(o.season, o.clubs, IcsLeagueOf(args.at(0), o.league.league), team);
    if (!calendar.undated.isEmpty())
        QTextStream(stderr) << QStringLiteral("Journées laissées hors du calendrier, leur date ne se lit pas comme "
                                              "une date JJ/MM/AAAA : ")
                            << DayList(calendar.undated) << Qt::endl;
    errno = 0;
    const QByteArray& bytes = calendar.bytes;
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    if (written && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    return Fail(QStringLiteral("Impossible d'écrire la sortie standard") +
                    (errno == ENOSPC ? QStringLiteral(" : le disque est plein") : QString()),
                1);
}

int Days(QStringList args, Output format)
{
    for (const char* option : {"--ics", "--pdf", "--equipe"})
        if (args.contains(QString::fromLatin1(option)))
            return FixturesOut(std::move(args), format);
    if (const int error = CheckWords(args, 1))
        return error;
    const OpenedSeason o = OpenSeason(args.at(0));
    if (o.error)
        return o.error;
    if (format == Output::Csv)
        return Print(ResultsCsv(o.season, o.clubs));
    int width = 0;
    for (const QString& c : o.clubs)
        width = qMax(width, int(c.trimmed().size()));
    QString text;
    for (const ListedDay& day : ListedDays(o.season, o.clubs)) {
        text += QStringLiteral("Journée %1").arg(day.day);
        if (!day.date.isEmpty())
            text += QStringLiteral(" : ") + PrintableText(day.date);
        text += QLatin1Char('\n');
        for (const ListedMatch& m : day.matches)
            text += QStringLiteral("  ") + FitText(PrintableText(m.home), width) + QLatin1Char(' ') +
                    PrintableText(m.homeScore).rightJustified(2) + QStringLiteral(" - ") +
                    FitText(PrintableText(m.awayScore), 2) + QLatin1Char(' ') + PrintableText(m.away) +
                    QLatin1Char('\n');
    }
    if (text.isEmpty())
        text = QStringLiteral("Aucune journée n'a encore été saisie.\n");
    return Print(text);
}

// The largest CSV file the import reads: a season of 18 teams is some
// 20 KB, a file of megabytes is not one.
constexpr qint64 kMaxImported = RecordFile::kMaxRewrite;

int Import(QStringList args, Output format)
{
    const bool force = args.removeAll(kForce) > 0;
    if (format == Output::Csv)
        return Usage();
    if (const int error = CheckWords(args, 2))
        return error;
    LeagueLock lock;
    if (const int error = LockLeague(lock, args.at(0), force))
        return error;
    const OpenedSeason o = OpenSeason(args.at(0));
    if (o.error)
        return o.error;
    RemoveDayFileLeftovers(o.league.dayFile, args.at(0));
    const QString csvPath = args.at(1);
    if (RecordFile::KindOf(csvPath) != RecordFile::Kind::Regular)
        return Fail(QStringLiteral("Fichier introuvable : ") + PrintableText(csvPath), 1);
    QString csv;
    {
        bool readable = true;
        const QByteArray bytes = RecordFile::ReadPrefix(csvPath, kMaxImported + 1, &readable);
        // A read that stopped before the end would import half a season.
        if (!readable || (bytes.size() <= kMaxImported && bytes.size() != RecordFile::Length(csvPath)))
            return Fail(QStringLiteral("Impossible de lire le fichier ") + PrintableText(csvPath), 1);
        if (bytes.size() > kMaxImported)
            return Fail(QStringLiteral("Le fichier ") + PrintableText(csvPath) +
                            QStringLiteral(" est trop gros pour être importé : %1 Mio au plus. Rien n'a été importé.")
                                .arg(kMaxImported / (1024 * 1024)),
                        1);
        csv = ResultsCsvText(bytes); // the bytes go, the text stays
    }
    const ImportPlan plan = PlanImport(csv, o.season, o.clubs);
    if (!plan.faults.isEmpty())
        return Fail((FaultLines(plan) << QStringLiteral("Rien n'a été importé.")).join(QLatin1Char('\n')), 1);
    if (plan.records.empty())
        return Print(QStringLiteral("Aucune journée dans le fichier : rien n'a été importé.\n"));
    if (!DayFile::WriteDays(o.league.dayFile, plan.records))
        return Fail(QStringLiteral("Impossible d'écrire dans le fichier ") + PrintableText(o.league.dayFile) +
                        QStringLiteral(" : rien n'a été importé."),
                    1);
    QList<int> days;
    for (const auto& [day, record] : plan.records)
        days << day;
    return PrintAfterWriting(QStringLiteral("Journées importées : ") + DayList(days) + QLatin1Char('\n'),
                             o.league.dayFile, days);
}

} // namespace

const std::vector<CliCommand>& CliCommands()
{
    const CliOptionGroup files = {
        {QStringLiteral("--csv"), {}}, {QStringLiteral("--excel"), {}}, {QStringLiteral("--html"), {}}};
    const CliOptionGroup spreadsheet = {{QStringLiteral("--csv"), {}}, {QStringLiteral("--excel"), {}}};
    const CliOption taking = {kForce, {}};
    CliOptionGroup printed = files;
    printed.push_back({QStringLiteral("--pdf"), QStringLiteral("SORTIE.pdf")});
    static const std::vector<CliCommand> commands = {
        {QStringLiteral("classement"),
         QStringLiteral("FICHIER.zrv"),
         {{{QStringLiteral("--journee"), QStringLiteral("N")}}, printed},
         QStringLiteral("Le classement, ou tel qu'il était après une journée ; en page web avec --html, "
                        "sur une page A4 avec --pdf."),
         Standings},
        {QStringLiteral("resultats"),
         QStringLiteral("FICHIER.zrv EQUIPE"),
         {{{QStringLiteral("--victoires"), {}}, {QStringLiteral("--nuls"), {}}, {QStringLiteral("--defaites"), {}}},
          printed},
         QStringLiteral("Les matches d'une équipe, ou seulement ses victoires, ses nuls ou ses défaites."),
         Results},
        {QStringLiteral("statistiques"),
         QStringLiteral("FICHIER.zrv"),
         {printed},
         QStringLiteral("Buts, victoires, nuls et défaites, au total, à domicile et à l'extérieur."),
         StatisticsCommand},
        {QStringLiteral("evolution"),
         QStringLiteral("FICHIER.zrv"),
         {files},
         QStringLiteral("Les points de chaque équipe après chaque journée."),
         EvolutionCommand},
        {QStringLiteral("calendrier"),
         QStringLiteral("FICHIER.zrv"),
         {{{QStringLiteral("--graine"), QStringLiteral("N")}},
          {taking},
          {{QStringLiteral("--debut"), QStringLiteral("JJ/MM/AAAA")}},
          {{QStringLiteral("--intervalle"), QStringLiteral("JOURS")}},
          {{QStringLiteral("--pause"), QStringLiteral("JJ/MM/AAAA-JJ/MM/AAAA")}},
          {{QStringLiteral("--suivre"), {}}}},
         QStringLiteral("Remplit les journées sans équipes ni scores avec les rencontres aller-retour qui restent "
                        "à jouer ; --graine change le calendrier choisi. Avec --debut, date les journées sans "
                        "date (tous les 7 jours ou tous les JOURS, hors des pauses) et ne touche pas aux "
                        "rencontres."),
         Calendar},
        {QStringLiteral("importer"),
         QStringLiteral("FICHIER.zrv FICHIER.csv"),
         {{taking}},
         QStringLiteral("Écrit les journées d'un fichier CSV (colonnes de journees --csv), tout ou rien."),
         Import},
        {QStringLiteral("journees"),
         QStringLiteral("FICHIER.zrv"),
         {spreadsheet,
          {{QStringLiteral("--ics"), {}}, {QStringLiteral("--pdf"), QStringLiteral("SORTIE.pdf")}},
          {{QStringLiteral("--equipe"), QStringLiteral("NOM")}}},
         QStringLiteral("Les rencontres et les scores de chaque journée saisie ; en agenda iCalendar avec --ics "
                        "(d'une seule équipe avec --equipe), en PDF à afficher avec --pdf."),
         Days},
        {QStringLiteral("publier"),
         QStringLiteral("FICHIER.zrv DOSSIER"),
         {},
         QStringLiteral("Le championnat en petit site web : classement, pages des équipes, évolution, "
                        "statistiques et carnet."),
         Publish},
        {QStringLiteral("matches"),
         QStringLiteral("FICHIER.zrv"),
         {files},
         QStringLiteral("Les matches du carnet de l'équipe."),
         Matches},
        {QStringLiteral("joueurs"),
         QStringLiteral("FICHIER.zrv"),
         {{{QStringLiteral("--liste"), QStringLiteral("joues|buts|jaunes|rouges|blesses")}}, files},
         QStringLiteral("Les joueurs avec les nombres des cinq listes, ou une seule liste classée."),
         Players},
        {QStringLiteral("bilan"),
         QStringLiteral("FICHIER.zrv"),
         {{{QStringLiteral("--joueur"), QStringLiteral("N")}},
          {{QStringLiteral("--championnat"), {}}, {QStringLiteral("--coupe"), {}}, {QStringLiteral("--amical"), {}}},
          files},
         QStringLiteral("Le bilan d'un joueur à côté de celui de l'équipe, pour une sorte de match ou toutes."),
         Balance},
    };
    return commands;
}

const std::vector<CliOption>& CliGlobalOptions()
{
    static const std::vector<CliOption> options = {{QStringLiteral("--csv"), {}},
                                                   {QStringLiteral("--excel"), {}},
                                                   {QStringLiteral("--help"), {}},
                                                   {QStringLiteral("-h"), {}},
                                                   {QStringLiteral("--version"), {}}};
    return options;
}

QString CliUsage()
{
    QStringList lines;
    for (const CliCommand& c : CliCommands()) {
        QString line = (lines.isEmpty() ? QStringLiteral("Usage : ") : QStringLiteral("        ")) +
                       QStringLiteral("zorvane-cli ") + c.name + QLatin1Char(' ') + c.arguments;
        for (const CliOptionGroup& group : c.options) {
            QStringList alternatives;
            for (const CliOption& o : group)
                alternatives << (o.value.isEmpty() ? o.name : o.name + QLatin1Char(' ') + o.value);
            line += QStringLiteral(" [") + alternatives.join(QStringLiteral(" | ")) + QLatin1Char(']');
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

int RunCli(QStringList args)
{
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h")))
        return Print(CliUsage() + QLatin1Char('\n'));
    if (args.contains(QStringLiteral("--version")))
        return Print(QStringLiteral("zorvane-cli " ZORVANE_VERSION "\n"));
    gSpreadsheet = args.removeAll(QStringLiteral("--excel")) > 0;
    const bool plainCsv = args.removeAll(QStringLiteral("--csv")) > 0;
    if (plainCsv && gSpreadsheet)
        return Usage();
    const Output format = plainCsv || gSpreadsheet ? Output::Csv : Output::Table;
    if (args.isEmpty())
        return Usage();
    const QString command = args.takeFirst();
    for (const CliCommand& c : CliCommands())
        if (command == c.name)
            return c.run(args, format);
    if (IsOption(command))
        return Unknown(QStringLiteral("Option inconnue : "), command);
    return Unknown(QStringLiteral("Commande inconnue : "), command);
}

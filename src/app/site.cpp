#include "app/site.h"

#include "diary/balance.h"
#include "diary/diaryreports.h"
#include "diary/diarywalk.h"
#include "reports/seasonreports.h"
#include "reports/teamresults.h"
#include "sheet/fixtures.h"
#include "store/ansi.h"
#include "store/recordfile.h"
#include "store/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

QString TeamPageName(int index)
{
    return QStringLiteral("equipe-%1.html").arg(index + 1, 2, 10, QLatin1Char('0'));
}

QString TeamCalendarName(int index)
{
    return QStringLiteral("equipe-%1.ics").arg(index + 1, 2, 10, QLatin1Char('0'));
}

QStringList FixturesTitle(const LeagueRecord& league)
{
    return {QStringLiteral("Calendrier et résultats"), SeasonTitle(league), league.Division.trimmed()};
}

IcsLeague IcsLeagueOf(const QString& leagueFile, const LeagueRecord& league)
{
    // As typed, not in capitals: a phone lists it among the user's own.
    QStringList title;
    for (const QString& part : {league.Title.trimmed(), league.Category.trimmed()})
        if (!part.isEmpty())
            title << part;
    return {QFileInfo(leagueFile).fileName(), title.join(QStringLiteral(" - ")), league.Division};
}

namespace {

const QString kIndex = QStringLiteral("index.html");
const QString kEvolution = QStringLiteral("evolution.html");
const QString kStatistics = QStringLiteral("statistiques.html");
const QString kDiaryMatches = QStringLiteral("carnet-matches.html");
const QString kDiaryPlayers = QStringLiteral("carnet-joueurs.html");
const QString kDiaryBalance = QStringLiteral("carnet-bilan.html");
const QString kFixtures = QStringLiteral("journees.html");
const QString kLeagueCalendar = QStringLiteral("calendrier.ics");

// Rules of the site on top of the reports' own: a narrow body, the links,
// and the frames that let a wide table scroll on a phone instead of the page.
const char* const kSiteStyle = "body { margin: 0.5em; }\n"
                               "h1, h2, h3 { overflow-wrap: anywhere; }\n"
                               "h3 { font-size: 1.1em; text-align: center; margin: 1.2em 0 0.4em; }\n"
                               "nav { text-align: center; margin: 0.6em 0 1em; }\n"
                               "nav a, nav span { display: inline-block; margin: 0.1em 0.5em; }\n"
                               "nav span { font-weight: bold; }\n"
                               "div.cadre { overflow-x: auto; max-width: 100%; margin: 0 0 1em; }\n"
                               "ul.equipes { list-style: none; padding: 0; text-align: center; }\n"
                               "ul.equipes li { display: inline-block; margin: 0.2em 0.6em; }\n"
                               "svg { display: block; max-width: 100%; height: auto; margin: 0 auto; }\n"
                               "pre { white-space: pre; margin: 0; }\n"
                               "p.agenda { text-align: center; }\n"
                               "table.journee { margin: 0 auto 1em; border-collapse: collapse; }\n"
                               "table.journee td { padding: 0.15em 0.5em; }\n"
                               "table.journee td.domicile { text-align: right; }\n"
                               "table.journee td.score { text-align: center; white-space: nowrap; }\n"
                               ".prochaine { background: #ffffc0; }\n";

// What every page of the site begins with, up to its title; then, after
// the style, what opens its body, up to its heading's text. Every version
// of the program has written them so: a page that has both is one of its
// pages.
const char* const kPageHead = "<!DOCTYPE html>\n"
                              "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"fr\" xml:lang=\"fr\">\n"
                              "<head>\n"
                              "<meta charset=\"utf-8\"/>\n"
                              "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n"
                              "<title>";
const char* const kPageBody = "</style>\n</head>\n<body>\n<h1>";
const char* const kPageEnd = "</body>\n</html>\n";

QString Link(const QString& target, const QString& text)
{
    return QStringLiteral("<a href=\"") + HtmlEscaped(target) + QStringLiteral("\">") + HtmlEscaped(text) +
           QStringLiteral("</a>");
}

QString Framed(const QString& table)
{
    return QStringLiteral("<div class=\"cadre\">\n") + table + QStringLiteral("</div>\n");
}

QString Heading3(const QString& text)
{
    return QStringLiteral("<h3>") + HtmlEscaped(text) + QStringLiteral("</h3>\n");
}

// What a team's link and page are called: its name, or its place in the
// league when the name is blank, so the link can still be clicked.
QString TeamHeading(const QString& club, int index)
{
    const QString name = club.trimmed();
    return name.isEmpty() ? QStringLiteral("Équipe %1").arg(index + 1) : name;
}

// The link a phone follows to take a calendar into its own.
QString AgendaLink(const QString& calendar)
{
    return QStringLiteral("<p class=\"agenda\">") + Link(calendar, QStringLiteral("Ajouter à mon agenda")) +
           QStringLiteral("</p>\n");
}

QString DayTitle(const ListedDay& day, int nextDay)
{
    QString title = QStringLiteral("Journée %1").arg(day.day);
    if (!day.date.isEmpty())
        title += QStringLiteral(" : ") + PrintableText(day.date);
    if (day.day == nextDay)
        title += QStringLiteral(" (prochaine journée)");
    return title;
}

// One day's matches: home team, score, visiting team.
QString DayTable(const ListedDay& day)
{
    QString table = QStringLiteral("<table class=\"journee\">\n<tbody>\n");
    for (const ListedMatch& m : day.matches) {
        QString score = QStringLiteral("-");
        if (!m.homeScore.isEmpty() || !m.awayScore.isEmpty())
            score = (PrintableText(m.homeScore) + QStringLiteral(" - ") + PrintableText(m.awayScore)).trimmed();
        table += QStringLiteral("<tr><td class=\"domicile\">") + HtmlEscaped(PrintableText(m.home)) +
                 QStringLiteral("</td><td class=\"score\">") + HtmlEscaped(score) +
                 QStringLiteral("</td><td class=\"exterieur\">") + HtmlEscaped(PrintableText(m.away)) +
                 QStringLiteral("</td></tr>\n");
    }
    return table + QStringLiteral("</tbody>\n</table>\n");
}

// A day under its heading; the next day to play carries an anchor and the
// marking colour.
QString DaySection(const ListedDay& day, int nextDay)
{
    const bool next = day.day == nextDay;
    return QStringLiteral("<h3 id=\"journee-%1\"%2>")
               .arg(day.day)
               .arg(next ? QStringLiteral(" class=\"prochaine\"") : QString()) +
           HtmlEscaped(DayTitle(day, nextDay)) + QStringLiteral("</h3>\n") + Framed(DayTable(day));
}

} // namespace

QByteArray SitePageBytes(const QString& title, const QStringList& subtitles, const std::vector<SitePage>& links,
                         const QString& current, const QString& body, const QString& style)
{
    QString out = QString::fromLatin1(kPageHead);
    out += HtmlEscaped(title) + QStringLiteral("</title>\n");
    out += QStringLiteral("<style>\n") + HtmlReportStyle(Report{}) + style + QString::fromLatin1(kSiteStyle) +
           QString::fromLatin1(kPageBody);
    out += HtmlEscaped(title) + QStringLiteral("</h1>\n");
    for (const QString& line : subtitles)
        if (!line.trimmed().isEmpty())
            out += QStringLiteral("<h2>") + HtmlEscaped(line) + QStringLiteral("</h2>\n");
    out += QStringLiteral("<nav>\n");
    for (const SitePage& page : links) {
        out += page.name == current ? QStringLiteral("<span>") + HtmlEscaped(page.heading) + QStringLiteral("</span>")
                                    : Link(page.name, page.heading);
        out += QLatin1Char('\n');
    }
    out += QStringLiteral("</nav>\n") + body + QString::fromLatin1(kPageEnd);
    return out.toUtf8();
}

QString PointsChartSvg(const QString& team, const std::vector<int>& points, const std::vector<bool>& played)
{
    const int days = int(points.size());
    constexpr int kLeft = 30, kStep = 22, kBar = 16, kTop = 20, kHeight = 160, kBottom = 30;
    int most = 1;
    for (int d = 0; d < days; ++d)
        if (played[size_t(d)])
            most = qMax(most, points[size_t(d)]);
    const int width = kLeft + days * kStep + 10;
    const int height = kTop + kHeight + kBottom;
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                 "viewBox=\"0 0 %1 %2\" role=\"img\">\n")
                      .arg(width)
                      .arg(height);
    svg += QStringLiteral("<title>") + HtmlEscaped(QStringLiteral("Points de ") + team.trimmed()) +
           QStringLiteral("</title>\n");
    const int base = kTop + kHeight;
    svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"#808080\"/>\n")
               .arg(kLeft - 4)
               .arg(base)
               .arg(width - 6);
    for (int d = 0; d < days; ++d) {
        const int x = kLeft + d * kStep;
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"10\" text-anchor=\"middle\">%3</text>\n")
                   .arg(x + kBar / 2)
                   .arg(base + 14)
                   .arg(d + 1);
        if (!played[size_t(d)])
            continue;
        const int value = points[size_t(d)];
        const int h = value <= 0 ? 0 : qMax(1, value * kHeight / most);
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"#000080\"/>\n")
                   .arg(x)
                   .arg(base - h)
                   .arg(kBar)
                   .arg(h);
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"10\" text-anchor=\"middle\">%3</text>\n")
                   .arg(x + kBar / 2)
                   .arg(base - h - 3)
                   .arg(value);
    }
    svg += QStringLiteral("<text x=\"4\" y=\"%1\" font-size=\"10\">Journées</text>\n").arg(base + 26);
    svg += QStringLiteral("</svg>\n");
    return svg;
}

std::vector<SitePage> DiaryPages(const SiteSources& sources, const std::vector<SitePage>& links)
{
    const std::vector<DiaryRecord>& head = sources.diary;
    if (head.empty())
        return {};
    const QStringList subtitles = {sources.season.title, sources.season.division};
    const Roster roster = StoredRoster(head);
    std::vector<SitePage> pages;

    const Report matches = MatchesReport(ListMatches(head, MatchLineLayout::ScoresBesideTeams), head);
    pages.push_back({kDiaryMatches, QStringLiteral("Matches du carnet"),
                     SitePageBytes(QStringLiteral("Matches du carnet"), subtitles, links, kDiaryMatches,
                                   Framed(HtmlTable(matches)), matches.style)});

    // The roster with its five counts, then each list ranked as its window
    // ranks it.
    const Report players = PlayersReport(RosterTotals(head, roster));
    QString body = Framed(HtmlTable(players));
    const struct {
        PlayerListKind kind;
        const char* heading;
    } lists[] = {{PlayerListKind::Appearances, "Matches joués"},
                 {PlayerListKind::Goals, "Liste des buteurs"},
                 {PlayerListKind::YellowCards, "Cartons jaunes"},
                 {PlayerListKind::RedCards, "Cartons rouges"},
                 {PlayerListKind::Injuries, "Joueurs blessés"}};
    for (const auto& list : lists) {
        const Report ranked = RankedReport(RankedList(CountPlayers(head, roster, list.kind).count, roster));
        body += Heading3(QString::fromUtf8(list.heading)) + Framed(HtmlTable(ranked));
    }
    pages.push_back({kDiaryPlayers, QStringLiteral("Joueurs"),
                     SitePageBytes(QStringLiteral("Joueurs"), subtitles, links, kDiaryPlayers, body, players.style)});

    // The general balance sheet: the first roster slot against the team.
    const QString team = UpperAnsi(sources.league.Names(1).trimmed());
    const QString name = roster[0];
    const QString title = BalanceTitle(BalanceVariant::General, name, team);
    const Report balance = BalanceReport(
        title, name, team, BalanceRows(CountBalance(head, BalanceVariant::General, 0, team), false, QLatin1Char('.')));
    pages.push_back({kDiaryBalance, QStringLiteral("Bilan"),
                     SitePageBytes(QStringLiteral("Bilan général"), QStringList{title} + subtitles, links,
                                   kDiaryBalance, Framed(HtmlTable(balance)), balance.style)});
    return pages;
}

std::vector<SitePage> SitePages(const SiteSources& sources)
{
    const Season& season = sources.season;
    const int n = season.TeamCount();
    std::vector<SitePage> pages;
    pages.push_back({kIndex, QStringLiteral("Classement"), {}});
    pages.push_back({kEvolution, QStringLiteral("Évolution des points"), {}});
    pages.push_back({kStatistics, QStringLiteral("Statistiques"), {}});
    pages.push_back({kFixtures, QStringLiteral("Journées"), {}});
    if (!sources.diary.empty()) {
        pages.push_back({kDiaryMatches, QStringLiteral("Matches du carnet"), {}});
        pages.push_back({kDiaryPlayers, QStringLiteral("Joueurs"), {}});
        pages.push_back({kDiaryBalance, QStringLiteral("Bilan"), {}});
    }
    const std::vector<SitePage> links = pages; // the menu every page carries
    const std::vector<SitePage> diary = DiaryPages(sources, links);
    const QStringList subtitles = {season.title, season.division};

    // The standings after the last day played, and the teams' pages.
    const int last = LastPlayedDay(sources.days, n);
    PlayedDay played;
    played.day = last;
    if (last > 0)
        played.date = ControlText(sources.days[size_t(last - 1)].Date);
    const Report standings = StandingsReport(season, sources.league.Names(1));
    QString body = QStringLiteral("<p class=\"journee\">") + HtmlEscaped(PlayedDayNote(played)) +
                   QStringLiteral("</p>\n") + Framed(HtmlTable(standings)) + Heading3(QStringLiteral("Équipes")) +
                   QStringLiteral("<ul class=\"equipes\">\n");
    for (int j = 0; j < n; ++j)
        body += QStringLiteral("<li>") + Link(TeamPageName(j), TeamHeading(season.clubs.at(j), j)) +
                QStringLiteral("</li>\n");
    body += QStringLiteral("</ul>\n");
    // The season's fixtures, the next day's on the front page, and the
    // calendars a phone takes in.
    const SeasonFixtures fixtures = FixturesOf(sources.matchDays, season.clubs, {});
    QString nextDay;
    for (const ListedDay& day : fixtures.days)
        if (day.day == fixtures.nextDay)
            nextDay = DaySection(day, 0);
    body = AgendaLink(kLeagueCalendar) + body;
    if (!nextDay.isEmpty())
        body.insert(body.indexOf(Heading3(QStringLiteral("Équipes"))),
                    Heading3(QStringLiteral("Prochaine journée")) + nextDay);
    pages[0].bytes = SitePageBytes(season.title.isEmpty() ? QStringLiteral("Classement") : season.title,
                                   {season.division}, links, kIndex, body, standings.style);

    const Report evolution = EvolutionReport(season);
    pages[1].bytes = SitePageBytes(QStringLiteral("Évolution des points"), subtitles, links, kEvolution,
                                   Framed(HtmlTable(evolution)), evolution.style);
    const Report statistics = StatisticsReport(season);
    pages[2].bytes = SitePageBytes(QStringLiteral("Statistiques"), subtitles, links, kStatistics,
                                   Framed(HtmlTable(statistics)), statistics.style);
    QString fixturesBody = AgendaLink(kLeagueCalendar);
    if (fixtures.nextDay > 0)
        fixturesBody += QStringLiteral("<p class=\"agenda\">") +
                        Link(QStringLiteral("#journee-%1").arg(fixtures.nextDay),
                             QStringLiteral("Prochaine journée : %1").arg(fixtures.nextDay)) +
                        QStringLiteral("</p>\n");
    for (const ListedDay& day : fixtures.days)
        fixturesBody += DaySection(day, fixtures.nextDay);
    if (fixtures.days.isEmpty())
        fixturesBody += QStringLiteral("<p class=\"journee\">Aucune journée n'a encore été saisie.</p>\n");
    pages[3].bytes = SitePageBytes(QStringLiteral("Journées"), subtitles, links, kFixtures, fixturesBody, QString());
    for (size_t k = 0; k < diary.size(); ++k)
        pages[4 + k].bytes = diary[k].bytes;

    const Evolution e = EvolutionOf(season);
    const std::vector<bool> dayPlayed = [&e] {
        std::vector<bool> p;
        for (bool unplayed : e.unplayed)
            p.push_back(!unplayed);
        return p;
    }();
    for (int j = 0; j < n; ++j) {
        const QString& club = season.clubs.at(j);
        const QString heading = TeamHeading(club, j);
        const Report results = TeamResultsReport(TeamMatches(sources.days, season.clubs, club, ResultFilter::All));
        Report row = statistics;
        row.rows.clear();
        for (qsizetype r = 0; r < statistics.rows.size(); ++r)
            if (season.order[size_t(r)] == j)
                row.rows.append(statistics.rows.at(r));
        QString teamBody = AgendaLink(TeamCalendarName(j)) + Heading3(QStringLiteral("Résultats")) +
                           Framed(HtmlTable(results)) + Heading3(QStringLiteral("Statistiques")) +
                           Framed(HtmlTable(row)) + Heading3(QStringLiteral("Points après chaque journée")) +
                           Framed(PointsChartSvg(heading, e.cumulative[size_t(j)], dayPlayed));
        pages.push_back(
            {TeamPageName(j), heading,
             SitePageBytes(heading, subtitles, links, QString(), teamBody, results.style + statistics.style)});
    }
    const IcsLeague named = IcsLeagueOf(sources.leagueFile, sources.league);
    pages.push_back(
        {kLeagueCalendar, QStringLiteral("Calendrier"), FixturesIcs(sources.matchDays, season.clubs, named).bytes});
    for (int j = 0; j < n; ++j)
        pages.push_back({TeamCalendarName(j), TeamHeading(season.clubs.at(j), j),
                         FixturesIcs(sources.matchDays, season.clubs, named, j).bytes});
    return pages;
}

namespace {

// Why a file operation failed, in the user's words: never the system's own
// English text.
QString Reason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return QStringLiteral("accès refusé");
    case EROFS: return QStringLiteral("le disque est en lecture seule");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("le disque est plein");
    case EFBIG: return QStringLiteral("fichier trop grand");
    case ENOTDIR: return QStringLiteral("ce n'est pas un dossier");
    case EEXIST: return QStringLiteral("un fichier de ce nom vient d'y apparaître");
    case EWOULDBLOCK: return QStringLiteral("une autre publication de ce site est en cours");
    case EBUSY: return QStringLiteral("le dossier est occupé par le système");
    case ENOENT: return QStringLiteral("le dossier ou le fichier a disparu");
    case EIO: return QStringLiteral("erreur de lecture ou d'écriture sur le disque");
    case ENAMETOOLONG: return QStringLiteral("le nom est trop long");
    case ELOOP: return QStringLiteral("trop de liens symboliques à suivre");
    case EXDEV: return QStringLiteral("le fichier est sur un autre disque");
    case ENOTEMPTY: return QStringLiteral("le dossier n'est pas vide");
    case EMFILE:
    case ENFILE: return QStringLiteral("trop de fichiers ouverts");
    case ENOMEM: return QStringLiteral("mémoire insuffisante");
    case ETXTBSY: return QStringLiteral("le fichier est en cours d'utilisation");
    case EINVAL:
    case ENOSYS:
    case EOPNOTSUPP: return QStringLiteral("ce disque ne permet pas cette opération");
    case ENOLCK: return QStringLiteral("ce disque ne permet pas de verrouiller le dossier");
    case 0: return QStringLiteral("cause inconnue");
    default: return QStringLiteral("erreur du système n° %1").arg(error);
    }
}

QString Failure(const QString& folder, const QString& why)
{
    return QStringLiteral("Impossible de publier le championnat dans le dossier ") + PrintableText(folder) +
           QStringLiteral(" : ") + why;
}

QString Failure(const QString& folder, int error)
{
    return Failure(folder, Reason(error));
}

// Paths are handled as the system's bytes: a user's file whose name is not
// valid UTF-8 is still found, kept and carried over under its own name.
using Native = QByteArray;

Native Join(const Native& folder, const Native& name)
{
    return folder + '/' + name;
}

QString Shown(const Native& name)
{
    return PrintableText(QFile::decodeName(name));
}

QString Shown(const QList<Native>& names)
{
    QStringList shown;
    for (const Native& name : names)
        shown << Shown(name);
    return shown.join(QStringLiteral(", "));
}

// What lies at `path`, links not followed; false when nothing does.
bool Look(const Native& path, struct stat& st)
{
    return ::lstat(path.constData(), &st) == 0;
}

// The names in a folder, "." and ".." left out; false when it cannot be read.
bool NamesIn(const Native& folder, std::vector<Native>& names)
{
    names.clear();
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return false;
    while (const dirent* entry = ::readdir(dir)) {
        const Native name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return true;
}

void SyncFolder(const Native& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Renames without ever replacing what is at `to`, on file systems that
// cannot be asked so as well.
bool MoveNoReplace(const Native& from, const Native& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    struct stat st;
    if (Look(to, st)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}

// True for the names a site of this program may give a page, whatever the
// league: the fixed pages and every team's page.
bool IsSitePageName(const Native& name)
{
    static const QList<Native> fixed = {kIndex.toLatin1(),        kEvolution.toLatin1(),     kStatistics.toLatin1(),
                                        kDiaryMatches.toLatin1(), kDiaryPlayers.toLatin1(),  kDiaryBalance.toLatin1(),
                                        kFixtures.toLatin1(),     kLeagueCalendar.toLatin1()};
    if (fixed.contains(name))
        return true;
    static const QRegularExpression team(QStringLiteral("^equipe-(\\d+)\\.(html|ics)$"));
    const QString text = QString::fromLatin1(name);
    const QRegularExpressionMatch m = team.match(text);
    if (!m.hasMatch())
        return false;
    bool ok = false;
    const int number = m.captured(1).toInt(&ok);
    return ok && number >= 1 && (TeamPageName(number - 1) == text || TeamCalendarName(number - 1) == text);
}

// True for `prefix` followed by the six letters or digits of mkdtemp and
// mkstemp.
bool IsLeftoverName(const Native& name, const Native& prefix)
{
    if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
        return false;
    return std::all_of(name.begin() + prefix.size(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// The site's list of its own files, kept in its folder. Only these, and
// the list itself, are ever replaced or removed; every other file of the
// folder is the user's. While pages are moved in, it names the old pages
// and the new ones together: at every moment, each file of the site that
// the program owns is on it.
const Native kManifestName = ".zorvane-site";
const Native kManifestHeader = "# zorvane-cli publier : les pages de ce site, qu'il remplace à chaque publication";
// The most a list of pages takes; a bigger file by that name is not one.
constexpr qint64 kManifestMax = 64 * 1024;

struct Manifest {
    bool present = false; // a list is there
    bool valid = true;    // and reads as one
    QSet<Native> pages;
    Native bytes; // as it is on disk
};

Native ManifestBytes(const QList<Native>& pages)
{
    Native bytes = kManifestHeader + '\n';
    for (const Native& page : pages)
        bytes += page + '\n';
    return bytes;
}

Manifest ReadManifest(const Native& folder)
{
    Manifest m;
    const Native path = Join(folder, kManifestName);
    struct stat st;
    if (!Look(path, st))
        return m;
    m.present = true;
    m.valid = false;
    if (!S_ISREG(st.st_mode) || st.st_size > kManifestMax)
        return m;
    bool readable = false;
    const QByteArray bytes = RecordFile::ReadPrefix(QFile::decodeName(path), kManifestMax + 1, &readable);
    if (!readable || bytes.size() > kManifestMax)
        return m;
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.first() != kManifestHeader || !bytes.endsWith('\n'))
        return m;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        // Only a page's name: a list that names anything else (a path, the
        // user's notes) is not the program's and removes nothing.
        if (!IsSitePageName(lines.at(i)))
            return m;
        m.pages.insert(lines.at(i));
    }
    m.valid = true;
    m.bytes = bytes;
    return m;
}

// True for what the site of `folder` owns: a regular file on its list, or
// the list itself. A page the user replaced by a folder or a link is his.
bool Owned(const Native& folder, const Native& name, const Manifest& manifest)
{
    const bool listed = name == kManifestName ? manifest.present && manifest.valid : manifest.pages.contains(name);
    struct stat st;
    return listed && Look(Join(folder, name), st) && S_ISREG(st.st_mode);
}

// The largest page this program writes is some tens of kilobytes.
constexpr qint64 kPageMax = 4 * 1024 * 1024;

// True for a page as this program writes it: the head, the site's own
// style closing the head, the end. A site published before its folder held
// the list of its pages is known by them; a user's own page is not.
bool IsPageOfThisProgram(const Native& path)
{
    struct stat st;
    if (!Look(path, st) || !S_ISREG(st.st_mode) || st.st_size > kPageMax)
        return false;
    bool readable = false;
    const QByteArray bytes = RecordFile::ReadPrefix(QFile::decodeName(path), kPageMax + 1, &readable);
    return readable && bytes.startsWith(kPageHead) && bytes.endsWith(kPageEnd) &&
           bytes.contains(QByteArray(kSiteStyle) + kPageBody);
}

// Removes what saves of the site's own files killed before their rename
// left in `folder`.
void RemoveSaveLeftovers(const Native& folder, const Manifest& manifest)
{
    QSet<Native> listed = manifest.pages;
    listed.insert(kManifestName);
    for (const Native& name : listed)
        RecordFile::RemoveSaveLeftovers(QFile::decodeName(Join(folder, name)));
}

// Carries what is not the site's own from `from` into `to`, never replacing
// anything there; what could not be moved stays in `from`.
void CarryOver(const Native& from, const Native& to, const Manifest& manifest)
{
    std::vector<Native> names;
    NamesIn(from, names);
    for (const Native& name : names)
        if (!Owned(from, name, manifest))
            MoveNoReplace(Join(from, name), Join(to, name));
}

// Removes the site's own files from `folder` (and what saves of them killed
// before their rename left), then the folder once it is empty.
void RemoveSiteFolder(const Native& folder, const Manifest& manifest)
{
    RemoveSaveLeftovers(folder, manifest);
    std::vector<Native> names;
    NamesIn(folder, names);
    for (const Native& name : names)
        if (name != kManifestName && Owned(folder, name, manifest))
            ::unlink(Join(folder, name).constData());
    // The list last: a removal killed half-way still knows what is the site's.
    if (Owned(folder, kManifestName, manifest))
        ::unlink(Join(folder, kManifestName).constData());
    ::rmdir(folder.constData());
}

// The folder inside the site where a publication builds its new pages
// before moving them into place: ".zorvane-publier-XXXXXX". It is on the
// site's own disk, so that each move is one rename.
const Native kStagingPrefix = ".zorvane-publier-";
const Native kSaveMark = ".zorvane-tmp-";

// Removes a staging folder: the pages in it (never moved into place, so
// copies of nothing) and what their saves left, then the folder once empty.
// Nothing else in it is touched.
void RemoveStaging(const Native& folder)
{
    std::vector<Native> names;
    NamesIn(folder, names);
    Manifest pages;
    for (const Native& name : names) {
        // A page's own name, or that of the save of a page killed before
        // its rename: "equipe-01.html.zorvane-tmp-XXXXXX".
        const qsizetype saved = name.size() - 6 - kSaveMark.size();
        const Native page = saved > 0 && IsLeftoverName(name, name.left(saved) + kSaveMark) ? name.left(saved) : name;
        if (IsSitePageName(page))
            pages.pages.insert(page);
    }
    pages.present = false; // no list of its own: none is ever written there
    RemoveSiteFolder(folder, pages);
}

// True for a file protected by chattr (immutable, append only): a page of
// the site that is would fail half-way, when it is replaced or removed.
bool Protected(const Native& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    const bool got = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(fd);
    return got && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL));
}

// Holds an exclusive lock on a folder for as long as it lives.
class FolderLock {
public:
    // errno when the lock could not be taken, else 0. Without `wait`, a lock
    // held by another process is EWOULDBLOCK at once.
    int Take(const Native& folder, bool wait)
    {
        fd_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0)
            return errno;
        return ::flock(fd_, LOCK_EX | (wait ? 0 : LOCK_NB)) == 0 ? 0 : errno;
    }
    ~FolderLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

private:
    int fd_ = -1;
};

// Puts back what the earlier way of publishing left beside a site when it
// was killed: it built the new site in ".SITE.zorvane-publier-XXXXXX" beside
// the folder and swapped the two, or, where the disk cannot swap, set the
// old folder aside under such a name before renaming the new one in. When
// the site itself is missing, the set-aside old site (the one holding the
// user's files), else a complete site, takes its place again; from the
// others the user's files go back into the site and the pages are removed.
// Only real folders named exactly so are looked into, links never followed.
void PutBackLeftoversBeside(const Native& parent, const Native& base, const Native& target)
{
    const Native prefix = '.' + base + ".zorvane-publier-";
    std::vector<Native> found;
    struct stat st;
    const auto find = [&] {
        std::vector<Native> names;
        NamesIn(parent, names);
        found.clear();
        for (const Native& name : names)
            if (IsLeftoverName(name, prefix) && Look(Join(parent, name), st) && S_ISDIR(st.st_mode))
                found.push_back(Join(parent, name));
    };
    find();
    if (found.empty())
        return;
    // One at a time beside a site, as the earlier way was: a run of it still
    // at work is waited for, and what it leaves looked at afresh.
    FolderLock lock;
    lock.Take(parent, true);
    find();
    struct Leftover {
        Native path;
        Manifest manifest;
        bool userFiles = false;
        bool complete = false;
    };
    std::vector<Leftover> leftovers;
    for (const Native& path : found) {
        Leftover l{path, ReadManifest(path)};
        RemoveSaveLeftovers(path, l.manifest);
        std::vector<Native> inside;
        NamesIn(path, inside);
        l.userFiles =
            std::any_of(inside.begin(), inside.end(), [&](const Native& n) { return !Owned(path, n, l.manifest); });
        l.complete = l.manifest.present && l.manifest.valid && !l.manifest.pages.isEmpty() &&
                     std::all_of(l.manifest.pages.begin(), l.manifest.pages.end(),
                                 [&](const Native& n) { return Owned(path, n, l.manifest); });
        leftovers.push_back(l);
    }
    if (!Look(target, st)) {
        auto back = std::find_if(leftovers.begin(), leftovers.end(), [](const Leftover& l) { return l.userFiles; });
        if (back == leftovers.end())
            back = std::find_if(leftovers.begin(), leftovers.end(), [](const Leftover& l) { return l.complete; });
        if (back != leftovers.end() && MoveNoReplace(back->path, target)) {
            leftovers.erase(back);
            SyncFolder(parent);
        }
    }
    for (const Leftover& l : leftovers) {
        if (l.userFiles && Look(target, st) && S_ISDIR(st.st_mode))
            CarryOver(l.path, target, l.manifest);
        RemoveSiteFolder(l.path, l.manifest);
    }
}

// Removes the staging folders that killed publications left inside the
// site, and what saves of its list killed before their rename left.
void RemoveLeftoversInside(const Native& target)
{
    std::vector<Native> names;
    NamesIn(target, names);
    struct stat st;
    for (const Native& name : names)
        if (IsLeftoverName(name, kStagingPrefix) && Look(Join(target, name), st) && S_ISDIR(st.st_mode))
            RemoveStaging(Join(target, name));
    RecordFile::RemoveSaveLeftovers(QFile::decodeName(Join(target, kManifestName)));
}

// "le fichier X n'a pas" or "les fichiers X, Y n'ont pas": `one` and `many`
// hold what follows the names.
QString Named(const char* one, const char* many, const QList<Native>& names)
{
    return names.size() == 1 ? QStringLiteral("le fichier ") + Shown(names) + QString::fromUtf8(one)
                             : QStringLiteral("les fichiers ") + Shown(names) + QString::fromUtf8(many);
}

// What the folder `target` holds before the new pages go in: the refusal,
// else empty. `owned` gets the site's own pages there now.
QString CheckFolder(const QString& folder, const Native& target, const std::vector<SitePage>& pages, Manifest& manifest,
                    QSet<Native>& owned)
{
    manifest = ReadManifest(target);
    if (!manifest.valid)
        return Failure(folder, QStringLiteral("le fichier ") + Shown(kManifestName) +
                                   QStringLiteral(" n'est pas la liste des pages d'un site publié ; rien n'a été "
                                                  "écrit"));
    QSet<Native> written;
    for (const SitePage& page : pages)
        written.insert(QFile::encodeName(page.name));
    std::vector<Native> names;
    if (!NamesIn(target, names))
        return Failure(folder, errno);
    QList<Native> theirs, locked;
    for (const Native& name : names) {
        if (name == kManifestName)
            continue;
        const Native path = Join(target, name);
        // A folder published before it kept its list: the pages this
        // publication writes that the program wrote are its own.
        if (Owned(target, name, manifest) ||
            (!manifest.present && written.contains(name) && IsPageOfThisProgram(path))) {
            owned.insert(name);
            if (Protected(path))
                locked << name;
        } else if (written.contains(name)) {
            theirs << name;
        }
    }
    if (!theirs.isEmpty())
        return Failure(folder, Named(" n'a pas été écrit par une publication du site : il ne sera pas remplacé ; "
                                     "déplacez-le ou choisissez un autre dossier (rien n'a été écrit)",
                                     " n'ont pas été écrits par une publication du site : ils ne seront pas "
                                     "remplacés ; déplacez-les ou choisissez un autre dossier (rien n'a été écrit)",
                                     theirs));
    if (!locked.isEmpty())
        return Failure(folder,
                       (locked.size() == 1
                            ? QStringLiteral("la page ") + Shown(locked) + QStringLiteral(" est protégée")
                            : QStringLiteral("les pages ") + Shown(locked) + QStringLiteral(" sont protégées")) +
                           QStringLiteral(" contre les modifications ; rien n'a été écrit"));
    return {};
}

// Fault injection for tests.
SiteStepHook& StepHook()
{
    static SiteStepHook hook;
    return hook;
}

// False, errno set, when the test's hook makes this step fail.
bool StepAllowed(const Native& name)
{
    if (StepHook() && !StepHook()(QFile::decodeName(name))) {
        errno = EIO;
        return false;
    }
    return true;
}

// Saves the site's list naming `pages`, through the checked save; nothing
// is written when it already says so.
bool SaveList(const Native& target, const QList<Native>& pages, Manifest& manifest)
{
    const Native bytes = ManifestBytes(pages);
    if (manifest.present && manifest.valid && manifest.bytes == bytes)
        return true;
    if (!StepAllowed(kManifestName) || !RecordFile::ReplaceWhole(QFile::decodeName(Join(target, kManifestName)), bytes))
        return false;
    manifest.present = true;
    manifest.valid = true;
    manifest.bytes = bytes;
    return true;
}

// The staging folder inside the site, removed with the pages left in it.
class Staging {
public:
    bool Make(const Native& pattern)
    {
        Native name = pattern;
        if (!::mkdtemp(name.data()))
            return false;
        path_ = name;
        return true;
    }
    const Native& Path() const { return path_; }
    ~Staging()
    {
        if (!path_.isEmpty())
            RemoveStaging(path_);
    }

private:
    Native path_;
};

// A folder made for the site, removed again when the site could not be
// written into it and it is still empty.
class MadeFolder {
public:
    void Made(const Native& path) { path_ = path; }
    void Keep() { path_.clear(); }
    ~MadeFolder()
    {
        if (!path_.isEmpty())
            ::rmdir(path_.constData());
    }

private:
    Native path_;
};

// The message of a publication stopped while its pages were moved in: which
// page failed and why, then exactly which pages are new, which are still
// those of the last publication, which are not there yet.
QString HalfPublished(const QString& folder, const Native& failed, bool removing, int error, const QList<Native>& fresh,
                      const QList<Native>& old, const QList<Native>& missing)
{
    QString text =
        (removing ? QStringLiteral("l'ancienne page ") + Shown(failed) + QStringLiteral(" n'a pas pu être retirée (")
                  : QStringLiteral("la page ") + Shown(failed) + QStringLiteral(" n'a pas pu être mise en place (")) +
        Reason(error) + QStringLiteral(") ; le site n'est publié qu'en partie.");
    if (!fresh.isEmpty())
        text += QStringLiteral("\nPages nouvelles : ") + Shown(fresh);
    if (!old.isEmpty())
        text += QStringLiteral("\nPages encore de la publication précédente : ") + Shown(old);
    if (!missing.isEmpty())
        text += QStringLiteral("\nPages pas encore écrites : ") + Shown(missing);
    return Failure(folder, text + QStringLiteral("\nPubliez à nouveau pour compléter le site."));
}

} // namespace

void SetSiteStepHook(SiteStepHook hook)
{
    StepHook() = std::move(hook);
}

QString WriteSite(const QString& folder, const std::vector<SitePage>& pages)
{
    if (folder.isEmpty())
        return QStringLiteral("Le nom du dossier du site est vide : indiquez le dossier où publier le championnat.");
    // "www/site/" names the folder "www/site". A folder reached through a
    // link is written where the link points, and the link stays.
    QFileInfo info(QDir::cleanPath(folder));
    if (info.isSymLink()) {
        if (!info.exists())
            return Failure(folder, ENOTDIR);
        info = QFileInfo(info.canonicalFilePath());
    }
    const Native target = QFile::encodeName(info.absoluteFilePath());
    const QString parentPath = info.absolutePath();
    struct stat st;
    if (Look(target, st) && !S_ISDIR(st.st_mode))
        return Failure(folder, ENOTDIR);
    PutBackLeftoversBeside(QFile::encodeName(parentPath), QFile::encodeName(info.fileName()), target);

    // The folder itself is never replaced: it may be a disk mounted there,
    // belong to someone else, carry its own rights, hold the user's shell;
    // only what is in it changes. A missing one is made.
    MadeFolder made;
    if (!Look(target, st)) {
        if (!QDir().mkpath(parentPath))
            return Failure(folder, QFileInfo(parentPath).exists() ? ENOTDIR : EACCES);
        if (::mkdir(target.constData(), 0777) != 0)
            return Failure(folder, errno);
        made.Made(target);
    }
    if (!Look(target, st) || !S_ISDIR(st.st_mode))
        return Failure(folder, ENOTDIR);
    // One publication of a site at a time: the leftovers below are a killed
    // run's, never those of a run still at work. A disk that knows no locks
    // is published without.
    FolderLock lock;
    if (const int error = lock.Take(target, false))
        if (error != ENOLCK && error != EOPNOTSUPP && error != ENOSYS && error != EINVAL)
            return Failure(folder, error);
    RemoveLeftoversInside(target);

    Manifest manifest;
    QSet<Native> owned;
    if (const QString refused = CheckFolder(folder, target, pages, manifest, owned); !refused.isEmpty())
        return refused;

    // The new pages are built whole beside the old ones, each saved and
    // synced; a failure here leaves the site as it was.
    Staging staging;
    if (!staging.Make(Join(target, kStagingPrefix + "XXXXXX")))
        return Failure(folder, errno);
    QList<Native> names;
    for (const SitePage& page : pages) {
        names << QFile::encodeName(page.name);
        if (!RecordFile::ReplaceWhole(QFile::decodeName(Join(staging.Path(), names.last())), page.bytes))
            return Failure(folder, errno);
    }
    SyncFolder(staging.Path());

    // The list names the old pages and the new ones before any moves: a kill
    // from here on leaves every page of the site on it, each either old or
    // new, and the next publication completes the site.
    QList<Native> leaving;
    for (const Native& name : owned)
        if (!names.contains(name))
            leaving << name;
    std::sort(leaving.begin(), leaving.end());
    if (!SaveList(target, names + leaving, manifest))
        return Failure(folder, errno);

    // Each new page takes its place in one rename; then the old pages the
    // new site has not go. A page that cannot move in stops nothing: the
    // site is left as close to the new one as it can be.
    QList<Native> fresh, old, missing;
    Native failed;
    bool removing = false;
    int error = 0;
    for (const Native& name : names) {
        const Native from = Join(staging.Path(), name);
        const Native to = Join(target, name);
        // A name not the site's is never replaced, even one that appeared
        // since the folder was looked at.
        if (StepAllowed(name) &&
            (owned.contains(name) ? ::rename(from.constData(), to.constData()) == 0 : MoveNoReplace(from, to))) {
            fresh << name;
            continue;
        }
        if (!error) {
            error = errno;
            failed = name;
        }
        (owned.contains(name) ? old : missing) << name;
    }
    for (const Native& name : leaving) {
        // Pages still old may link to them: they stay until every new page
        // is in.
        if (fresh.size() < names.size()) {
            old << name;
            continue;
        }
        if (StepAllowed(name) && (::unlink(Join(target, name).constData()) == 0 || errno == ENOENT))
            continue;
        if (!error) {
            error = errno;
            failed = name;
            removing = true;
        }
        old << name;
    }
    SyncFolder(target);
    made.Keep();
    if (error)
        return HalfPublished(folder, failed, removing, error, fresh, old, missing);
    // The list now names the new pages alone.
    if (!SaveList(target, names, manifest))
        return Failure(folder, QStringLiteral("les pages sont publiées, mais la liste des pages du site (") +
                                   Shown(kManifestName) + QStringLiteral(") n'a pas pu être mise à jour : ") +
                                   Reason(errno));
    return {};
}

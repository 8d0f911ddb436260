#include "app/site.h"

#include "diary/balance.h"
#include "diary/diaryreports.h"
#include "diary/diarywalk.h"
#include "reports/seasonreports.h"
#include "reports/teamresults.h"
#include "store/ansi.h"
#include "store/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString TeamPageName(int index)
{
    return QStringLiteral("equipe-%1.html").arg(index + 1, 2, 10, QLatin1Char('0'));
}

namespace {

const QString kIndex = QStringLiteral("index.html");
const QString kEvolution = QStringLiteral("evolution.html");
const QString kStatistics = QStringLiteral("statistiques.html");
const QString kDiaryMatches = QStringLiteral("carnet-matches.html");
const QString kDiaryPlayers = QStringLiteral("carnet-joueurs.html");
const QString kDiaryBalance = QStringLiteral("carnet-bilan.html");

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
                               "pre { white-space: pre; margin: 0; }\n";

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

} // namespace

QByteArray SitePageBytes(const QString& title, const QStringList& subtitles, const std::vector<SitePage>& links,
                         const QString& current, const QString& body, const QString& style)
{
    QString out = QStringLiteral("<!DOCTYPE html>\n"
                                 "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"fr\" xml:lang=\"fr\">\n"
                                 "<head>\n"
                                 "<meta charset=\"utf-8\"/>\n"
                                 "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n");
    out += QStringLiteral("<title>") + HtmlEscaped(title) + QStringLiteral("</title>\n");
    out += QStringLiteral("<style>\n") + HtmlReportStyle(Report{}) + style + QString::fromLatin1(kSiteStyle) +
           QStringLiteral("</style>\n</head>\n<body>\n");
    out += QStringLiteral("<h1>") + HtmlEscaped(title) + QStringLiteral("</h1>\n");
    for (const QString& line : subtitles)
        if (!line.trimmed().isEmpty())
            out += QStringLiteral("<h2>") + HtmlEscaped(line) + QStringLiteral("</h2>\n");
    out += QStringLiteral("<nav>\n");
    for (const SitePage& page : links) {
        out += page.name == current ? QStringLiteral("<span>") + HtmlEscaped(page.heading) + QStringLiteral("</span>")
                                    : Link(page.name, page.heading);
        out += QLatin1Char('\n');
    }
    out += QStringLiteral("</nav>\n") + body + QStringLiteral("</body>\n</html>\n");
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
    pages[0].bytes = SitePageBytes(season.title.isEmpty() ? QStringLiteral("Classement") : season.title,
                                   {season.division}, links, kIndex, body, standings.style);

    const Report evolution = EvolutionReport(season);
    pages[1].bytes = SitePageBytes(QStringLiteral("Évolution des points"), subtitles, links, kEvolution,
                                   Framed(HtmlTable(evolution)), evolution.style);
    const Report statistics = StatisticsReport(season);
    pages[2].bytes = SitePageBytes(QStringLiteral("Statistiques"), subtitles, links, kStatistics,
                                   Framed(HtmlTable(statistics)), statistics.style);
    for (size_t k = 0; k < diary.size(); ++k)
        pages[3 + k].bytes = diary[k].bytes;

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
        QString teamBody = Heading3(QStringLiteral("Résultats")) + Framed(HtmlTable(results)) +
                           Heading3(QStringLiteral("Statistiques")) + Framed(HtmlTable(row)) +
                           Heading3(QStringLiteral("Points après chaque journée")) +
                           Framed(PointsChartSvg(heading, e.cumulative[size_t(j)], dayPlayed));
        pages.push_back(
            {TeamPageName(j), heading,
             SitePageBytes(heading, subtitles, links, QString(), teamBody, results.style + statistics.style)});
    }
    return pages;
}

namespace {

// Why a file operation failed, in the user's words.
QString Reason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return QStringLiteral("accès refusé");
    case EROFS: return QStringLiteral("le disque est en lecture seule");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("le disque est plein");
    case EFBIG: return QStringLiteral("fichier trop grand");
    case ENOTDIR:
    case EEXIST: return QStringLiteral("ce n'est pas un dossier");
    case EISDIR: return QStringLiteral("un dossier porte le nom d'une page");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString Failure(const QString& folder, int error)
{
    return QStringLiteral("Impossible de publier le championnat dans le dossier ") + PrintableText(folder) +
           QStringLiteral(" : ") + Reason(error);
}

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

// Files written and still open, synced together once all are written: the
// disk then takes the whole site in one go instead of one wait per page.
class OpenFiles {
public:
    ~OpenFiles()
    {
        for (int fd : fds_)
            ::close(fd);
    }
    // Writes `bytes` as the new file `path` and keeps it open; errno on
    // failure, else 0.
    int Write(const QString& path, const QByteArray& bytes)
    {
        const int fd = ::open(Native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            return errno;
        fds_.push_back(fd);
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return n < 0 ? errno : ENOSPC;
            done += n;
        }
        return 0;
    }
    // Syncs and closes every file; the first error, else 0.
    int SyncAndClose()
    {
        int error = 0;
        for (int fd : fds_) {
            if (::fsync(fd) != 0 && error == 0)
                error = errno;
            if (::close(fd) != 0 && error == 0)
                error = errno;
        }
        fds_.clear();
        return error;
    }

private:
    std::vector<int> fds_;
};

void SyncFolder(const QString& folder)
{
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The temporary folder and what has been written into it, removed when the
// site could not be put in place.
class Staging {
public:
    bool Make(const QString& pattern)
    {
        QByteArray name = Native(pattern);
        if (!::mkdtemp(name.data()))
            return false;
        path_ = QFile::decodeName(name);
        return true;
    }
    const QString& Path() const { return path_; }
    QString FileOf(const QString& name) const { return path_ + QLatin1Char('/') + name; }
    void Release() { path_.clear(); }
    ~Staging()
    {
        if (path_.isEmpty())
            return;
        const QStringList names = QDir(path_).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : names)
            ::unlink(Native(FileOf(name)).constData());
        ::rmdir(Native(path_).constData());
    }

private:
    QString path_;
};

} // namespace

namespace {

// True for the names a site of this program may give a page, whatever the
// league: the fixed pages and every team's page.
bool IsSitePageName(const QString& name)
{
    static const QStringList fixed = {kIndex, kEvolution, kStatistics, kDiaryMatches, kDiaryPlayers, kDiaryBalance};
    if (fixed.contains(name))
        return true;
    static const QRegularExpression team(QStringLiteral("^equipe-(\\d+)\\.html$"));
    const QRegularExpressionMatch m = team.match(name);
    if (!m.hasMatch())
        return false;
    bool ok = false;
    const int number = m.captured(1).toInt(&ok);
    return ok && number >= 1 && TeamPageName(number - 1) == name;
}

// Removes the pages an earlier site left in `target` that this one did not
// write (a league with fewer teams, or without a diary): they would show old
// data under the new menus. Only regular files with a page's name go.
void RemoveStalePages(const QString& target, const std::vector<SitePage>& pages)
{
    QSet<QString> written;
    for (const SitePage& page : pages)
        written.insert(page.name);
    const QStringList names = QDir(target).entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    for (const QString& name : names) {
        if (written.contains(name) || !IsSitePageName(name))
            continue;
        const QByteArray path = Native(target + QLatin1Char('/') + name);
        struct stat st {};
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(path.constData());
    }
}

} // namespace

QString WriteSite(const QString& folder, const std::vector<SitePage>& pages)
{
    // "www/site/" names the folder "www/site": without cleaning, its name
    // would be empty and the site staged inside the folder it replaces.
    const QFileInfo info(QDir::cleanPath(folder));
    const QString target = info.absoluteFilePath();
    const bool exists = info.exists() || info.isSymLink();
    if (exists && !info.isDir())
        return Failure(folder, ENOTDIR);
    Staging staging;
    if (exists) {
        // Staged inside the folder: the same file system, so each page's
        // rename is atomic, and nothing beside the folder is touched.
        if (!staging.Make(target + QStringLiteral("/.zorvane-publier-XXXXXX")))
            return Failure(folder, errno);
    } else {
        const QString parent = info.absolutePath();
        if (!QDir().mkpath(parent))
            return Failure(folder, QFileInfo(parent).exists() ? ENOTDIR : EACCES);
        if (!staging.Make(parent + QLatin1Char('/') + QStringLiteral(".") + info.fileName() +
                          QStringLiteral(".zorvane-publier-XXXXXX")))
            return Failure(folder, errno);
    }
    {
        OpenFiles files;
        for (const SitePage& page : pages)
            if (const int error = files.Write(staging.FileOf(page.name), page.bytes))
                return Failure(folder, error);
        if (const int error = files.SyncAndClose())
            return Failure(folder, error);
    }
    if (!exists) {
        // The whole site appears at once, its entries on disk first.
        SyncFolder(staging.Path());
        ::chmod(Native(staging.Path()).constData(), 0755);
        if (::rename(Native(staging.Path()).constData(), Native(target).constData()) != 0)
            return Failure(folder, errno);
        staging.Release();
        SyncFolder(info.absolutePath());
        return {};
    }
    // A page name taken by something that is not a file would stop the
    // renames half-way: refused before any of them.
    for (const SitePage& page : pages) {
        const QFileInfo old(target + QLatin1Char('/') + page.name);
        if ((old.exists() || old.isSymLink()) && (!old.isFile() || old.isSymLink()))
            return Failure(folder, EISDIR);
    }
    for (const SitePage& page : pages)
        if (::rename(Native(staging.FileOf(page.name)).constData(),
                     Native(target + QLatin1Char('/') + page.name).constData()) != 0)
            return Failure(folder, errno);
    RemoveStalePages(target, pages);
    SyncFolder(target);
    return {};
}

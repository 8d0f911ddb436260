#pragma once
#include "diary/diaryrecord.h"
#include "reports/season.h"
#include "sheet/icalendar.h"
#include "store/records.h"
#include "store/report.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// A league published as a small static site: plain HTML5 pages (UTF-8,
// inline style, no script, nothing fetched) linked to one another by
// relative links, readable on a phone (a table wider than the screen
// scrolls inside its frame). Pages are built in memory, then written
// together; nothing in them depends on the time, so publishing the same
// league twice gives the same bytes.

struct SitePage {
    QString name;    // the file name inside the site's folder
    QString heading; // what the links to it say
    QByteArray bytes;
};

// What the site is built from: the league (names as the windows hold them),
// its match days and its season, and its diary (empty when it has none).
// The league file's path and its days as read name the calendars' events.
struct SiteSources {
    LeagueRecord league;
    std::vector<DayRecord> days;
    Season season;
    std::vector<DiaryRecord> diary;
    QString leagueFile;
    DaySeason matchDays;
};

// The fixtures page's and PDF's title lines for `league`.
QStringList FixturesTitle(const LeagueRecord& league);
// What names the league in its calendars: the league file's name (never its
// folder), its title and category as typed, its division.
IcsLeague IcsLeagueOf(const QString& leagueFile, const LeagueRecord& league);

// The file name of the page of team `index` (its position in the club list,
// from 0): "equipe-01.html" for the first. Never taken from the team's name.
QString TeamPageName(int index);
// The file name of the calendar of team `index`: "equipe-01.ics" for the
// first.
QString TeamCalendarName(int index);

// Every page of the site: index.html (the standings after the last day
// played, the next day's matches, links to every page and to the league's
// calendar), one page per team (with a link to its calendar),
// evolution.html, statistiques.html, journees.html (every day with its date,
// pairings and results, the next day to play marked), the diary's pages
// when there is a diary, and the calendars: calendrier.ics for the league,
// equipe-01.ics and so on for each team (FixturesIcs).
std::vector<SitePage> SitePages(const SiteSources& sources);

// The diary's pages of the site, each carrying the menu `links`:
// carnet-matches.html (the match list), carnet-joueurs.html (the roster's
// counts and the five ranked lists) and carnet-bilan.html (the general
// balance sheet); none for a league without a diary.
std::vector<SitePage> DiaryPages(const SiteSources& sources, const std::vector<SitePage>& links);

// One page of the site around `body` (already HTML): the title, the links to
// the other pages `links` (the current one `current` shown as text), the
// style of `styled` reports' tables.
QByteArray SitePageBytes(const QString& title, const QStringList& subtitles, const std::vector<SitePage>& links,
                         const QString& current, const QString& body, const QString& style);

// An inline SVG chart of a team's points after each day: one bar per day
// played, the day number under it and the points above it. Days not yet
// played (`played` false) have no bar.
QString PointsChartSvg(const QString& team, const std::vector<int>& points, const std::vector<bool>& played);

// Writes the pages into `folder`, every file through the program's checked
// save. The folder itself is kept (its owner, rights, the disk mounted
// there); a missing one is made. The new pages are built and synced in a
// hidden folder inside it (".zorvane-publier-XXXXXX"), then each takes its
// place in one rename and the old pages the new site has not are removed.
//
// The site owns only the files it wrote: their list is kept in the folder
// (".zorvane-site"). A file of the folder not on it is the user's and is
// never replaced, moved or removed; one that has the name of a page to
// write is refused, named, before anything is written, unless the folder
// has no list and the file is a page this program wrote (a site published
// before the list was kept). While pages move in, the list names the old
// ones and the new ones: a kill at any moment leaves each page old or new,
// every one of them on the list, and the next publication completes the
// site. A page that could not take its place is told with exactly which
// pages are new and which are still old. What killed publications left
// (inside the folder, or beside it from the earlier way of publishing, the
// user's files and a whole site put back) is removed first. The empty
// string on success, else what went wrong, in French.
QString WriteSite(const QString& folder, const std::vector<SitePage>& pages);

// Fault injection for tests: asked before each change a publication makes
// in the site's folder once its new pages are built (its list saved, a page
// moved into place, an old page removed), with the file's name; that change
// fails, as a refused rename would, when it returns false.
using SiteStepHook = std::function<bool(const QString& name)>;
void SetSiteStepHook(SiteStepHook hook);

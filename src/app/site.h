#pragma once
#include "diary/diaryrecord.h"
#include "reports/season.h"
#include "store/records.h"
#include "store/report.h"

#include <QByteArray>
#include <QString>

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
struct SiteSources {
    LeagueRecord league;
    std::vector<DayRecord> days;
    Season season;
    std::vector<DiaryRecord> diary;
};

// The file name of the page of team `index` (its position in the club list,
// from 0): "equipe-01.html" for the first. Never taken from the team's name.
QString TeamPageName(int index);

// Every page of the site: index.html (the standings after the last day
// played, links to every page), one page per team, evolution.html,
// statistiques.html, and the diary's pages when there is a diary.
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

// Writes the pages into `folder` all at once: the folder is created when it
// is missing, a page already there is replaced, nothing else in the folder
// is touched. The pages are first written and synced in a temporary folder
// beside or inside `folder`, then renamed into place; on any failure the
// temporary folder is removed and the old files stay as they were. The
// empty string on success, else what went wrong, in French.
QString WriteSite(const QString& folder, const std::vector<SitePage>& pages);

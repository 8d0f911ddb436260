#pragma once
#include "reports/season.h"
#include "reports/teamresults.h"
#include "store/report.h"

#include <QString>

// The season's reports as models: the standings window, the statistics
// window and zorvane-cli take their columns and cells from these.

// The standings in standings order: rang (unheaded in the text table, "N°"
// on the page), CLUB, Pts, J, G, N, P, BP, BC, Diff, BD, BE, and relégué
// (oui or non) in CSV only. The title lines are the league's; a dashed
// "relégation" line marks the start of the zone. Row marks: "premier" for
// the leader, "relegue" in the zone, "limite" on its first row, "equipe" on
// the row of the user's team `ownTeam` (matched trimmed, in capitals).
Report StandingsReport(const Season& season, const QString& ownTeam = QString());
QList<Column> StandingsColumns();

// What the web page says of the last match day played: its number (0 when
// nothing is played yet) and its date as typed.
struct PlayedDay {
    int day = 0;
    QString date;
};
// The line the page writes under the title for `lastPlayed`.
QString PlayedDayNote(const PlayedDay& lastPlayed);

// The statistics window's rows in standings order: EQUIPE, the fifteen
// counters (each with the explanation the window gives of it), and the
// attack and defence ranks, which the window keeps out of sight.
Report StatisticsReport(const Season& season);
QList<Column> StatisticsColumns();

// Every team's points after each match day, in team order; a day not yet
// played is a null cell ("-" in the table, an empty CSV field).
Report EvolutionReport(const Season& season);

// One team's matches: the compact lines of the team results window in the
// text table (no heading line, the cells with their blanks), and in CSV
// journee,date,domicile,score_domicile,exterieur,score_exterieur,resultat,
// texts trimmed. Row marks: "victoire", "nul", "defaite" by the result
// letter, "domicile" for a home match; `title` are the page's title lines
// (the text table writes none when it is empty).
Report TeamResultsReport(const std::vector<TeamMatch>& matches, const QStringList& title = {});
QString ResultsText(const std::vector<TeamMatch>& matches);
QString ResultsCsv(const std::vector<TeamMatch>& matches);

// A standalone HTML5 page (UTF-8, inline style, no script, nothing fetched,
// well-formed XML as well) around the report's table: its first title line
// (or `name` without one) as the page's title and heading, the other title
// lines under it, then `note`. Rows are styled by their marks as the
// standings window colours them: the leader blue, the relegation zone red,
// the user's team grey, highlighted cells yellow. Every text is escaped.
QString HtmlPage(const Report& report, const QString& name, const QString& note);

// The style rules of that page: the body, titles and table, the standings'
// row colours, then the report's own rules.
QString HtmlReportStyle(const Report& report);

#pragma once
#include "reports/season.h"
#include "reports/teamresults.h"

#include "store/texts.h"

#include <QString>

// The standings as text, for the command line: the same rows, in the same
// order and with the same headings as the standings window.

// An aligned table under the title lines; a dashed line marks the start of
// the relegation zone.
QString StandingsTable(const Season& season);
// One header line, then one line per team: rang,CLUB,Pts,J,G,N,P,BP,BC,Diff,
// BD,BE,relégué (oui or non).
QString StandingsCsv(const Season& season);

// What the web page says of the last match day played: its number (0 when
// nothing is played yet) and its date as typed.
struct PlayedDay {
    int day = 0;
    QString date;
};
// A standalone HTML5 page (UTF-8, inline style, no script, nothing fetched,
// well-formed XML as well): the title lines, the day last played, the table
// under the window's headings, the leader and the relegation zone coloured
// as in the window, the row of the user's team `ownTeam` in grey. Every text
// is escaped.
QString StandingsHtml(const Season& season, const PlayedDay& lastPlayed, const QString& ownTeam);

// One team's matches (compact lines of the team results window) as text, and
// as CSV: journee,date,domicile,score_domicile,exterieur,score_exterieur,
// resultat, texts trimmed.
QString ResultsText(const std::vector<TeamMatch>& matches);
QString ResultsCsv(const std::vector<TeamMatch>& matches);

// The statistics window's rows in standings order: EQUIPE, the fifteen
// counters, the attack and defence ranks.
QString StatisticsTable(const Season& season);
QString StatisticsCsv(const Season& season);

// Every team's points after each match day, in team order; a day not yet
// played is "-" in the table and an empty cell in CSV.
QString EvolutionTable(const Season& season);
QString EvolutionCsv(const Season& season);

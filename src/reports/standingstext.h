#pragma once
#include "reports/tally.h"

#include <QString>
#include <QStringList>

// The standings as text, for the command line: the same rows, in the same
// order and with the same headings as the standings window.
struct StandingsReport {
    QString title;     // "TITRE - CATÉGORIE"
    QString division;
    QStringList clubs; // club list entries, entry j names team j
    std::vector<TeamTally> tally;
    int relegated = 0;
};

// An aligned table under the title lines; a dashed line marks the start of
// the relegation zone.
QString StandingsTable(const StandingsReport& report);
// One header line, then one line per team: rang,CLUB,Pts,J,G,N,P,BP,BC,Diff,
// BD,BE,relégué (oui or non).
QString StandingsCsv(const StandingsReport& report);

#pragma once
#include "reports/season.h"

#include <QString>

// The standings as text, for the command line: the same rows, in the same
// order and with the same headings as the standings window.

// The text with every control character (C0, DEL, C1) replaced by "?": what
// a league file holds is printed, never obeyed, by the user's terminal.
QString PrintableText(const QString& text);

// An aligned table under the title lines; a dashed line marks the start of
// the relegation zone.
QString StandingsTable(const Season& season);
// One header line, then one line per team: rang,CLUB,Pts,J,G,N,P,BP,BC,Diff,
// BD,BE,relégué (oui or non).
QString StandingsCsv(const Season& season);

#pragma once
#include "sheet/fixtures.h"
#include "store/report.h"

#include <QString>

// A report printed on one A4 page as the standings are printed: the title
// lines centred and bold, the grey heading band, one row per line with the
// window's colours (the leader blue, the relegation zone red, the user's team
// on grey, highlighted columns yellow, result letters coloured). The table
// is scaled to the page: down when it is too wide or too long, up to 1.6
// times when it is small.
//
// Needs a QGuiApplication (fonts). The page is drawn in memory, then saved
// whole through the program's one checked save (store/recordfile.h): the
// old file stays as it was on any failure, a full disk included. The empty
// string on success, else what went wrong, in French.
QString WriteReportPdf(const Report& report, const QString& path);

// The season's fixtures for the notice board, on as many A4 pages as they
// take: the title lines at the top of each page, then the days in order,
// each under its number and date (the next day to play marked), one line
// per match: home team, score once typed, visiting team. Two columns of days
// a page when the longest names fit side by side at a readable size, one
// otherwise. Drawn and saved as WriteReportPdf does.
QString WriteFixturesPdf(const SeasonFixtures& fixtures, const QString& path);

#pragma once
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

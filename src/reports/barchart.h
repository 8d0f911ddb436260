#pragma once
#include "reports/barchartmodule.h"

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

// The folders where the chart module is looked for, in order, for a program
// in `programDir`: that folder itself (the build folder), then the installed
// module folder (`relativeModuleDir` leads there from the program's folder).
QStringList ChartModuleFolders(const QString& programDir, const QString& relativeModuleDir);

// The chart maker of the module in the first of `folders` that holds it.
// Null when none holds it or it cannot be loaded, with `error` saying why
// in French. Only these folders are looked in: never the current folder or
// a path from the environment.
BarChartMaker LoadBarChartMaker(const QStringList& folders, QString* error);

// One day's bar chart in a view owned by `parent`, made by the module loaded
// once for the process. When the module cannot be loaded, a caption saying
// so stands in for the chart.
QWidget* MakeBarChartView(const QStringList& labels, const std::vector<int>& values, QWidget* parent);
// Puts another day's points into `view`, a chart view MakeBarChartView made.
// False, `view` unchanged, when it is the caption that stands in for one.
bool SetBarChartView(QWidget* view, const QStringList& labels, const std::vector<int>& values);

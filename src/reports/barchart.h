#pragma once
#include "reports/barchartmodule.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

// The folders where the chart module is looked for, in order, for a program
// in `programDir`: that folder itself (the build folder), then the installed
// module folder (`relativeModuleDir` leads there from the program's folder).
QStringList ChartModuleFolders(const QString& programDir, const QString& relativeModuleDir);

// The chart maker of the module in the first of `folders` whose copy is the
// module the build made (the digest beside it) and loads: a copy that is
// not does not hide one further on. What is loaded is the very bytes that
// were checked, whatever becomes of the file meanwhile. Null when no folder
// holds such a copy, with `error` saying why in French (each copy refused
// and its reason). Only these folders are looked in: never the current
// folder or a path from the environment.
BarChartMaker LoadBarChartMaker(const QStringList& folders, QString* error);

// For tests: `hook` runs with the path of each copy of the module that has
// passed its check, just before it is loaded (to change the file there).
void SetBeforeChartModuleLoad(std::function<void(const QString& path)> hook);

// One day's bar chart in a view owned by `parent`, made by the module loaded
// once for the process. When the module cannot be loaded, a caption saying
// so stands in for the chart.
QWidget* MakeBarChartView(const QStringList& labels, const std::vector<int>& values, QWidget* parent);
// Puts another day's points into `view`, a chart view MakeBarChartView made.
// False, `view` unchanged, when it is the caption that stands in for one.
bool SetBarChartView(QWidget* view, const QStringList& labels, const std::vector<int>& values);

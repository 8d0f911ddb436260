#pragma once
#include <QStringList>

#include <vector>

class QWidget;

// The points-evolution chart is a component of its own, a module loaded when
// a chart is first drawn, so that it can be replaced or left out without
// touching the program. The module's first entry point makes the chart of
// one day: a horizontal bar per team, `labels[i]` beside the bar of
// `values[i]`, in a view owned by `parent`.
using BarChartMaker = QWidget* (*)(const QStringList& labels, const std::vector<int>& values, QWidget* parent);
// The second one puts another day's points into a view the first one made,
// so that one view serves every day; false (nothing changed) for a widget
// that is no such view.
using BarChartSetter = bool (*)(QWidget* view, const QStringList& labels, const std::vector<int>& values);

inline constexpr char kBarChartMakerName[] = "ZorvaneMakeBarChart";
inline constexpr char kBarChartSetterName[] = "ZorvaneSetBarChart";
inline constexpr char kChartModuleFile[] = "libzorvane-charts.so";
// Beside the module, one line written when it is linked and again when it is
// installed (a package strips it): its size in bytes, a blank and its SHA-256
// in hexadecimal. Only a module that matches it is loaded.
inline constexpr char kChartModuleDigestSuffix[] = ".digest";

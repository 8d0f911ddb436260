#pragma once
#include <QStringList>

#include <vector>

class QWidget;

// The points-evolution chart lives in a module of its own, loaded when a
// chart is first drawn: Qt Charts and the OpenGL libraries it brings then
// cost nothing at the program's start. The module's one entry point makes
// the chart of one day: a horizontal bar per team, `labels[i]` beside the
// bar of `values[i]`, in a view owned by `parent`.
using BarChartMaker = QWidget* (*)(const QStringList& labels, const std::vector<int>& values, QWidget* parent);

inline constexpr char kBarChartMakerName[] = "ZorvaneMakeBarChart";
inline constexpr char kChartModuleFile[] = "libzorvane-charts.so";

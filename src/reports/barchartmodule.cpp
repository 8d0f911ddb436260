#include "reports/barchartmodule.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QValueAxis>

extern "C" Q_DECL_EXPORT QWidget* ZorvaneMakeBarChart(const QStringList& labels, const std::vector<int>& values,
                                                      QWidget* parent)
{
    auto* set = new QBarSet(QStringLiteral("Points"));
    for (int v : values)
        *set << v;
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    auto* names = new QBarCategoryAxis;
    names->append(labels);
    chart->addAxis(names, Qt::AlignLeft);
    series->attachAxis(names);
    auto* points = new QValueAxis;
    points->setLabelFormat(QStringLiteral("%d"));
    int most = 1;
    for (int v : values)
        most = qMax(most, v);
    points->setRange(0, most);
    chart->addAxis(points, Qt::AlignBottom);
    series->attachAxis(points);
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// The maker's type and the loader's expectation must not drift apart.
static_assert(std::is_same_v<decltype(&ZorvaneMakeBarChart), BarChartMaker>);

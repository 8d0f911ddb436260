#include "reports/barchartmodule.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QValueAxis>

namespace {

// Qt Charts draws axis labels as rich text, which would fold a run of blanks
// into one ("AUTUN  ( 3 Pts)" drawn "AUTUN ( 3 Pts)") and read a "<" or a
// "&" of a team name as markup: every blank is kept and every character is
// drawn as it is.
QString AsDrawnText(const QString& label)
{
    return label.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

// The points scale: a gridline on whole points only, every `step` points,
// so that every label tells the truth; at most ten steps, and the top
// gridline at or above the highest total.
struct PointsScale {
    int top;
    int step;
};
PointsScale ScaleFor(int most)
{
    int step = 1;
    for (int decade = 1;; decade *= 10) {
        for (int factor : {1, 2, 5}) {
            step = factor * decade;
            if (most <= 10 * step) {
                const int steps = qMax(1, (most + step - 1) / step);
                return {steps * step, step};
            }
        }
    }
}

// Puts one day's points into the chart: the bars, their names and the
// points scale. The same chart takes day after day; only what differs from
// the day it showed is changed, so that it is laid out again, not built.
void Fill(QChart* chart, QHorizontalBarSeries* series, const QStringList& labels, const std::vector<int>& values)
{
    QBarSet* set = series->barSets().constFirst();
    const qsizetype count = qsizetype(values.size());
    while (set->count() > count)
        set->remove(set->count() - 1);
    for (qsizetype i = 0; i < count; ++i) {
        if (i < set->count()) {
            if (set->at(i) != values[size_t(i)])
                set->replace(i, values[size_t(i)]);
        } else {
            set->append(values[size_t(i)]);
        }
    }
    auto* names = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Vertical).constFirst());
    QStringList drawn;
    for (const QString& label : labels)
        drawn << AsDrawnText(label);
    if (names->categories() != drawn)
        names->setCategories(drawn);
    auto* points = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).constFirst());
    int most = 0;
    for (int v : values)
        most = qMax(most, v);
    const PointsScale scale = ScaleFor(most);
    if (points->max() != scale.top || points->min() != 0)
        points->setRange(0, scale.top);
    if (points->tickCount() != scale.top / scale.step + 1)
        points->setTickCount(scale.top / scale.step + 1);
}

} // namespace

extern "C" Q_DECL_EXPORT QWidget* ZorvaneMakeBarChart(const QStringList& labels, const std::vector<int>& values,
                                                      QWidget* parent)
{
    auto* set = new QBarSet(QStringLiteral("Points"));
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    auto* names = new QBarCategoryAxis;
    names->setTruncateLabels(false);
    chart->addAxis(names, Qt::AlignLeft);
    series->attachAxis(names);
    auto* points = new QValueAxis;
    points->setLabelFormat(QStringLiteral("%d"));
    points->setMinorTickCount(0);
    chart->addAxis(points, Qt::AlignBottom);
    series->attachAxis(points);
    Fill(chart, series, labels, values);
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

extern "C" Q_DECL_EXPORT bool ZorvaneSetBarChart(QWidget* view, const QStringList& labels,
                                                 const std::vector<int>& values)
{
    auto* chartView = qobject_cast<QChartView*>(view);
    QChart* chart = chartView ? chartView->chart() : nullptr;
    if (!chart || chart->series().size() != 1 || chart->axes(Qt::Vertical).size() != 1 ||
        chart->axes(Qt::Horizontal).size() != 1)
        return false;
    auto* series = qobject_cast<QHorizontalBarSeries*>(chart->series().constFirst());
    if (!series || series->barSets().size() != 1 ||
        !qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Vertical).constFirst()) ||
        !qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).constFirst()))
        return false;
    Fill(chart, series, labels, values);
    return true;
}

// The entry points' types and the loader's expectations must not drift apart.
static_assert(std::is_same_v<decltype(&ZorvaneMakeBarChart), BarChartMaker>);
static_assert(std::is_same_v<decltype(&ZorvaneSetBarChart), BarChartSetter>);

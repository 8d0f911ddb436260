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

} // namespace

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
    QStringList drawn;
    for (const QString& label : labels)
        drawn << AsDrawnText(label);
    names->append(drawn);
    names->setTruncateLabels(false);
    chart->addAxis(names, Qt::AlignLeft);
    series->attachAxis(names);
    auto* points = new QValueAxis;
    points->setLabelFormat(QStringLiteral("%d"));
    int most = 0;
    for (int v : values)
        most = qMax(most, v);
    const PointsScale scale = ScaleFor(most);
    points->setRange(0, scale.top);
    points->setTickCount(scale.top / scale.step + 1);
    points->setMinorTickCount(0);
    chart->addAxis(points, Qt::AlignBottom);
    series->attachAxis(points);
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// The maker's type and the loader's expectation must not drift apart.
static_assert(std::is_same_v<decltype(&ZorvaneMakeBarChart), BarChartMaker>);

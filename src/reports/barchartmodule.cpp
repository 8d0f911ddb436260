#include "reports/barchartmodule.h"

#include <QEvent>
#include <QPainter>
#include <QStaticText>
#include <QWidget>
#include <QtMath>

#include <algorithm>

namespace {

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

constexpr int kMargin = 8;
constexpr int kLabelGap = 6;
constexpr int kTickLength = 4;
constexpr int kTextPixels = 12;
const QColor kBar(0x20, 0x9f, 0xdf);
const QColor kBarEdge(0x18, 0x77, 0xa7);
const QColor kGrid(0xd8, 0xd8, 0xd8);
const QColor kAxis(0x80, 0x80, 0x80);

} // namespace

// One day's horizontal bar chart, painted in one pass: a row per team in
// team order from the top, the team's label on the left as it was built
// (plain text: runs of blanks kept, no character read as markup), its bar,
// and the points scale below. The texts are laid out once per day given,
// not at every paint, so that a day change or a repaint costs little more
// than filling the rectangles.
class BarChartView : public QWidget {
    Q_OBJECT
    // What the chart holds, for whoever checks it from outside the module.
    Q_PROPERTY(QStringList labels READ Labels)
    Q_PROPERTY(QList<int> values READ Values)
    Q_PROPERTY(int scaleTop READ ScaleTop)
    Q_PROPERTY(int scaleStep READ ScaleStep)
public:
    explicit BarChartView(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Sized in pixels, whatever the desktop's font and resolution: the
        // rows of 18 teams must fit the window's fixed chart area.
        QFont small = font();
        small.setPixelSize(kTextPixels);
        setFont(small);
    }

    void SetPoints(const QStringList& labels, const std::vector<int>& values)
    {
        const QList<int> given(values.begin(), values.end());
        if (prepared_ && labels == labels_ && given == values_)
            return;
        labels_ = labels;
        values_ = given;
        int most = 0;
        for (int v : values_)
            most = qMax(most, v);
        scale_ = ScaleFor(most);
        Prepare();
        update();
    }

    QStringList Labels() const { return labels_; }
    QList<int> Values() const { return values_; }
    int ScaleTop() const { return scale_.top; }
    int ScaleStep() const { return scale_.step; }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange && prepared_)
            Prepare();
        QWidget::changeEvent(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const int lineHeight = fontMetrics().height();
        const int tickTextWidth = ticks_.isEmpty() ? 0 : int(ticks_.constLast().size().width());
        // The plot: right of the labels, above the scale; half a tick text
        // free on the right so that the last one is not cut.
        const int left = kMargin + labelWidth_ + kLabelGap;
        const int right = width() - kMargin - tickTextWidth / 2 - 1;
        const int top = kMargin;
        const int bottom = height() - kMargin - lineHeight - kTickLength;
        const int plotWidth = qMax(1, right - left);
        auto xOf = [&](int points) { return left + int(qint64(points) * plotWidth / qMax(1, scale_.top)); };

        for (int points = 0; points <= scale_.top; points += scale_.step)
            painter.fillRect(xOf(points), top, 1, bottom - top, kGrid);

        const int rows = int(texts_.size());
        if (rows > 0) {
            const double pitch = double(bottom - top) / rows;
            const int thickness = qMax(1, int(pitch * 0.6));
            painter.setPen(Qt::black);
            for (int i = 0; i < rows; ++i) {
                const int rowTop = top + int(i * pitch);
                const int rowBottom = top + int((i + 1) * pitch);
                const int middle = (rowTop + rowBottom) / 2;
                const int value = i < values_.size() ? values_[i] : 0;
                if (value > 0) {
                    const QRect bar(left, middle - thickness / 2, xOf(value) - left, thickness);
                    painter.fillRect(bar, kBarEdge);
                    painter.fillRect(bar.adjusted(1, 1, -1, -1), kBar);
                }
                const QSizeF size = texts_[i].size();
                painter.drawStaticText(QPointF(kMargin + labelWidth_ - size.width(), middle - size.height() / 2),
                                       texts_[i]);
            }
        }

        painter.fillRect(left, top, 1, bottom - top + 1, kAxis);
        painter.fillRect(left, bottom, right - left + 1, 1, kAxis);
        for (int t = 0; t < ticks_.size(); ++t) {
            const int x = xOf(t * scale_.step);
            painter.fillRect(x, bottom, 1, kTickLength, Qt::black);
            const double w = ticks_[t].size().width();
            painter.drawStaticText(QPointF(x - w / 2, bottom + kTickLength), ticks_[t]);
        }
    }

private:
    static QStaticText PlainText(const QString& text, const QFont& font)
    {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font);
        return laid;
    }

    // Lays out the labels and the scale's numbers in the widget's font.
    void Prepare()
    {
        texts_.clear();
        labelWidth_ = 0;
        for (const QString& label : labels_) {
            texts_.push_back(PlainText(label, font()));
            labelWidth_ = qMax(labelWidth_, qCeil(texts_.back().size().width()));
        }
        ticks_.clear();
        for (int points = 0; points <= scale_.top; points += scale_.step)
            ticks_.push_back(PlainText(QString::number(points), font()));
        prepared_ = true;
    }

    QStringList labels_;
    QList<int> values_;
    PointsScale scale_ = ScaleFor(0);
    QList<QStaticText> texts_;
    QList<QStaticText> ticks_;
    int labelWidth_ = 0;
    bool prepared_ = false;
};

extern "C" Q_DECL_EXPORT QWidget* ZorvaneMakeBarChart(const QStringList& labels, const std::vector<int>& values,
                                                      QWidget* parent)
{
    auto* view = new BarChartView(parent);
    view->SetPoints(labels, values);
    return view;
}

extern "C" Q_DECL_EXPORT bool ZorvaneSetBarChart(QWidget* view, const QStringList& labels,
                                                 const std::vector<int>& values)
{
    auto* chart = qobject_cast<BarChartView*>(view);
    if (!chart)
        return false;
    chart->SetPoints(labels, values);
    return true;
}

// The entry points' types and the loader's expectations must not drift apart.
static_assert(std::is_same_v<decltype(&ZorvaneMakeBarChart), BarChartMaker>);
static_assert(std::is_same_v<decltype(&ZorvaneSetBarChart), BarChartSetter>);

#include "barchartmodule.moc"

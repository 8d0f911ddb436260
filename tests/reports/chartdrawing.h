#pragma once
// What the evolution's bar chart paints, read back from its painting: the
// team labels (the texts ending in "Pts)") and the bars, each bar matched to
// the label whose row it sits in.
#include "support/drawntext.h"

#include <gtest/gtest.h>

#include <vector>

struct ChartDrawing {
    QList<DrawnText> labels;
    // Per label, its bar (an empty box when the row has none).
    QList<QRectF> bars;
    // The numbers of the points scale, left to right.
    QList<DrawnText> scale;
};

inline ChartDrawing ReadChart(QWidget* view)
{
    ChartDrawing d;
    const Drawing drawing = DrawingOf(view);
    for (const DrawnText& text : drawing.texts) {
        bool number = false;
        text.text.toInt(&number);
        if (text.text.endsWith(QStringLiteral("Pts)")))
            d.labels << text;
        else if (number)
            d.scale << text;
    }
    // Bars: filled boxes taller than a tick mark but within a row (the
    // background and the gridlines span the plot); a bar's inner fill lies
    // inside its edge and is not another bar.
    QList<QRectF> boxes;
    for (const DrawnRect& r : drawing.rects)
        if (r.box.height() > 5 && r.box.height() < view->height() / 2.0 && r.box.width() >= 1)
            boxes << r.box;
    QList<QRectF> outer;
    for (const QRectF& box : boxes) {
        bool inside = false;
        for (const QRectF& other : boxes)
            inside = inside || (other != box && other.contains(box));
        if (!inside)
            outer << box;
    }
    for (const DrawnText& label : d.labels) {
        QRectF bar;
        for (const QRectF& box : outer)
            if (box.center().y() >= label.box.top() && box.center().y() <= label.box.bottom()) {
                EXPECT_TRUE(bar.isNull()) << "two bars in the row of " << label.text.toStdString();
                bar = box;
            }
        d.bars << bar;
    }
    return d;
}

// Each positive value has a bar that ends where its points stand on the
// scale drawn below (between the numbers 0 and the top); a zero has none;
// no bar starts left of where the labels end.
inline void ExpectBarsMatch(const ChartDrawing& d, const std::vector<int>& values)
{
    ASSERT_EQ(d.bars.size(), qsizetype(values.size()));
    int most = 0;
    for (int v : values)
        most = qMax(most, v);
    double labelsEnd = 0;
    for (const DrawnText& label : d.labels)
        labelsEnd = qMax(labelsEnd, label.box.right());
    for (size_t i = 0; i < values.size(); ++i) {
        const QRectF& bar = d.bars[qsizetype(i)];
        if (values[i] <= 0) {
            EXPECT_TRUE(bar.isNull()) << i;
            continue;
        }
        ASSERT_FALSE(bar.isNull()) << i;
        EXPECT_GE(bar.left(), labelsEnd) << i;
        ASSERT_GE(d.scale.size(), 2);
        const double zero = d.scale.constFirst().box.center().x();
        const double top = d.scale.constLast().box.center().x();
        const double expected = zero + (top - zero) * values[i] / d.scale.constLast().text.toInt();
        EXPECT_NEAR(bar.left(), zero, 2.0) << i;
        EXPECT_NEAR(bar.right(), expected, 2.0) << i << ": " << values[i] << " of " << most;
    }
}

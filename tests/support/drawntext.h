#pragma once
// The texts and filled rectangles a widget really paints, in the order it
// paints them: the widget is rendered onto a device whose engine keeps every
// text item and rectangle it is given (with where it lands) and draws
// nothing.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QWidget>

struct DrawnText {
    QString text;
    QRectF box; // in the widget's coordinates: baseline left, advance, font height
};

struct DrawnRect {
    QRectF box; // in the widget's coordinates
    QColor colour;
};

class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    QList<DrawnText> texts() const { return engine_.texts; }
    QList<DrawnRect> rects() const { return engine_.rects; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & QPaintEngine::DirtyBrush)
                brush = state.brush();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawLines(const QLineF*, int) override {}
        void drawRects(const QRectF* given, int count) override
        {
            for (int i = 0; i < count; ++i)
                rects.append({painter()->transform().mapRect(given[i]), brush.color()});
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            const QPointF at = painter()->transform().map(p);
            texts.append(
                {item.text(), QRectF(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent())});
        }
        Type type() const override { return QPaintEngine::User; }
        QList<DrawnText> texts;
        QList<DrawnRect> rects;
        QBrush brush;
    };
    QSize size_;
    mutable Engine engine_;
};

struct Drawing {
    QList<DrawnText> texts;
    QList<DrawnRect> rects;
};

// Everything `widget` paints in one rendering.
inline Drawing DrawingOf(QWidget* widget)
{
    TextRecorder recorder(widget->size());
    widget->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
    return {recorder.texts(), recorder.rects()};
}

inline QList<DrawnText> DrawnTexts(QWidget* widget)
{
    return DrawingOf(widget).texts;
}

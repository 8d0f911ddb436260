/*
 * Paints small pictures into pixmaps of the asked size, each antialiased with a QPainter of its
 * own. The ball, arrow, card and cross start from a transparent fill, and the pitch starts from
 * green. Sizes given in pixels scale each drawing, since its parts are fractions of the width or
 * height. No state is kept between calls, so every call draws afresh.
 */
#include "store/ui/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

QPixmap BallPicture(int size)
{
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // The one-pixel inset keeps the 1.5 px outline inside the pixmap.
    const QRectF r(1, 1, size - 2, size - 2);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(r);
    // A black pentagon in the middle and the seams running out of it.
    const QPointF c = r.center();
    // A size of 32 gives a pentagon radius of 5.76 px.
    const double rad = size * 0.18;
    QPolygonF pent;
    for (int i = 0; i < 5; ++i) {
        // Starting at -90° puts the first corner straight up, and the corners follow 72° apart.
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        pent << c + QPointF(rad * std::cos(a), rad * std::sin(a));
    }
    p.setBrush(Qt::black);
    p.drawPolygon(pent);
    for (const QPointF& corner : pent) {
        const QPointF dir = corner - c;
        // Each seam runs out along the line from the centre through the corner: at size 32 it ends
        // 5.76 × 2.6 ≈ 15 px from the centre, about on the circle of radius 15.
        p.drawLine(corner, c + dir * 2.6);
    }
    return pix;
}

QPixmap PitchPicture(int width, int height)
{
    QPixmap pix(width, height);
    pix.fill(QColor(0, 128, 0));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    // A 4 px band of grass is left outside the lines.
    const QRectF field(4, 4, width - 8, height - 8);
    p.drawRect(field);
    p.drawLine(QPointF(field.center().x(), field.top()), QPointF(field.center().x(), field.bottom()));
    // A pitch 100 px high has a 92 px field, a centre circle of radius 23 and boxes 46 px high.
    const double circle = field.height() / 4;
    p.drawEllipse(field.center(), circle, circle);
    const double boxH = field.height() / 2;
    const double boxW = field.width() / 8;
    p.drawRect(QRectF(field.left(), field.center().y() - boxH / 2, boxW, boxH));
    p.drawRect(QRectF(field.right() - boxW, field.center().y() - boxH / 2, boxW, boxH));
    return pix;
}

QPixmap ArrowPicture(int size, bool left)
{
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const double s = size;
    // The tip is at 10% of the width. The head spans 15% to 85% of the height and the shaft 35% to
    // 65%.
    path.moveTo(s * 0.1, s * 0.5);
    path.lineTo(s * 0.5, s * 0.15);
    path.lineTo(s * 0.5, s * 0.35);
    path.lineTo(s * 0.9, s * 0.35);
    path.lineTo(s * 0.9, s * 0.65);
    path.lineTo(s * 0.5, s * 0.65);
    path.lineTo(s * 0.5, s * 0.85);
    path.closeSubpath();
    if (!left)
        path = QTransform(-1, 0, 0, 1, s, 0).map(path);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(QColor(0, 0, 255));
    p.drawPath(path);
    return pix;
}

QPixmap CardPicture(int width, int height, const QColor& colour)
{
    QPixmap pix(width, height);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // A card held up, slightly turned.
    p.translate(width / 2.0, height / 2.0);
    p.rotate(12);
    const double w = width * 0.55;
    const double h = height * 0.8;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(-w / 2, -h / 2, w, h), 2, 2);
    return pix;
}

QPixmap InjuryPicture(int size)
{
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 8.0, size / 8.0);
    const double arm = size * 0.2;
    const double c = size / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 0, 0));
    // Each bar is 20% thick and 64% long from 18%, so it ends at 82% and is centred.
    p.drawRect(QRectF(c - arm / 2, size * 0.18, arm, size * 0.64));
    p.drawRect(QRectF(size * 0.18, c - arm / 2, size * 0.64, arm));
    return pix;
}

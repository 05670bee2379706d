/*
 * Paints the two small icons of an exercise's title band, scaled to whatever rectangle they are
 * given.
 */
#include "exercises/FrameIcons.h"

#include "widgets/Look.h"

#include <QPainter>

namespace exercises {

void paintWindowIcon(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Inset by half a pixel so the card's edge falls on whole pixels.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    const double w = r.width(), h = r.height();
    p.setBrush(look::darkBlue);
    const QRectF head(r.left() + w * 0.18, r.top() + h * 0.62, w * 0.46, h * 0.26);
    // The rotation is undone by restore, so only the head is tilted by 20 degrees around its
    // centre, and the stem is drawn upright.
    p.save();
    p.translate(head.center());
    p.rotate(-20);
    p.drawEllipse(QRectF(-head.width() / 2, -head.height() / 2, head.width(), head.height()));
    p.restore();
    // The stem's right edge meets the head's right edge and runs from 12% to 76% of the height.
    p.drawRect(QRectF(head.right() - w * 0.1, r.top() + h * 0.12, w * 0.1, h * 0.64));
}

void paintFinishIcon(QPainter& p, const QRectF& r) {
    const QRectF box = r.adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(128, 0, 0), 1));
    p.setBrush(look::red);
    p.drawRoundedRect(box, 2, 2);
    p.setPen(QPen(Qt::white, r.width() * 0.14, Qt::SolidLine, Qt::RoundCap));
    // On a 24-pixel icon the cross starts 7.2 pixels in from each corner and is drawn with a
    // 3.36-pixel pen.
    const double m = r.width() * 0.3;
    p.drawLine(r.topLeft() + QPointF(m, m), r.bottomRight() - QPointF(m, m));
    p.drawLine(r.topRight() + QPointF(-m, m), r.bottomLeft() + QPointF(m, -m));
}

} // namespace exercises

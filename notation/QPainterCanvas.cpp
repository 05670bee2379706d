#include "notation/QPainterCanvas.h"

#include "notation/GlyphShapes.h"
#include "notation/TextMetrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <cmath>

namespace notation {

QPainterCanvas::QPainterCanvas(QPainter& painter, const QTransform& unitsToDevice)
    : painter_(painter) {
    painter_.save();
    painter_.setTransform(unitsToDevice, true);
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

QPainterCanvas::~QPainterCanvas() {
    painter_.restore();
}

void QPainterCanvas::glyph(char32_t codePoint, QPointF origin, double scale, QColor colour,
                           bool mirrored) {
    QTransform t;
    t.translate(origin.x(), origin.y());
    t.scale(scale, mirrored ? -scale : scale);
    painter_.fillPath(t.map(GlyphShapes::path(codePoint)), colour);
}

void QPainterCanvas::line(QPointF from, QPointF to, double width, QColor colour) {
    QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap);
    painter_.setPen(pen);
    painter_.drawLine(from, to);
}

void QPainterCanvas::rect(const QRectF& r, QColor fill, QColor outline, double outlineWidth) {
    if (fill.alpha() > 0)
        painter_.fillRect(r, fill);
    if (outline.alpha() > 0 && outlineWidth > 0) {
        painter_.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(r);
    }
}

void QPainterCanvas::path(const QPainterPath& p, QColor fill, QColor outline, double outlineWidth) {
    if (fill.alpha() > 0)
        painter_.fillPath(p, fill);
    if (outline.alpha() > 0 && outlineWidth > 0)
        painter_.strokePath(p, QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap));
}

void QPainterCanvas::text(const QString& text, const TextPlacement& where, const TextStyle& style) {
    // Text is set at the device's pixel size so that it keeps its hinting: undo the scale
    // of the unit transform around the anchor and draw with a font of the scaled size.
    const QTransform& t = painter_.worldTransform();
    const double scale = std::sqrt(std::abs(t.determinant()));
    if (scale <= 0)
        return;
    QFont font = TextMetrics::font(style);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(style.size * scale))));
    const QFontMetricsF fm(font);
    const double width = fm.horizontalAdvance(text);
    double x = 0;
    if (where.h == HAlign::Centre)
        x = -width / 2;
    else if (where.h == HAlign::Right)
        x = -width;
    double y = 0;
    if (where.v == VAlign::Top)
        y = fm.ascent();
    else if (where.v == VAlign::Bottom)
        y = -fm.descent();
    else if (where.v == VAlign::Centre)
        y = (fm.ascent() - fm.descent()) / 2;
    painter_.save();
    painter_.translate(where.anchor);
    painter_.scale(1 / scale, 1 / scale);
    if (where.upwards)
        painter_.rotate(-90);
    painter_.setFont(font);
    painter_.setPen(style.colour);
    painter_.drawText(QPointF(x, y), text);
    painter_.restore();
}

UnitMapping paintFitted(QPainter& painter, const RecordingCanvas& picture, const QRectF& frame,
                        const QRectF& target, QColor background) {
    if (background.alpha() > 0)
        painter.fillRect(target, background);
    const UnitMapping mapping(frame, target);
    QPainterCanvas canvas(painter, mapping.transform());
    picture.replay(canvas);
    return mapping;
}

} // namespace notation

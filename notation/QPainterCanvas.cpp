/*
 * Implements the canvas on a QPainter. The constructor saves the painter's state and appends the
 * unit transform, and the destructor restores the state, so each canvas brackets one save/restore
 * pair. Shapes are drawn through the world transform. Text and pixel-snapped rectangles and lines
 * step out of that transform and work in device pixels. paintFitted chains the background fill,
 * the mapping, a canvas and the replay of a recorded picture.
 */
#include "notation/QPainterCanvas.h"

#include "notation/GlyphShapes.h"
#include "notation/TextMetrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <cmath>

namespace notation {

QPainterCanvas::QPainterCanvas(QPainter& painter, const QTransform& unitsToDevice,
                               bool snapToPixels)
    : painter_(painter), snap_(snapToPixels) {
    painter_.save();
    // Combining multiplies onto the painter's existing transform, so picture units land inside
    // whatever coordinates the caller has already set.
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
    // Mirroring negates only the y scale, which flips the glyph about the horizontal axis through
    // its origin.
    t.scale(scale, mirrored ? -scale : scale);
    painter_.fillPath(t.map(GlyphShapes::path(codePoint)), colour);
}

void QPainterCanvas::line(QPointF from, QPointF to, double width, QColor colour) {
    // This guard must match the test inside snapped(), because snappedLine dereferences
    // snapped()'s result without checking it. Only horizontal or vertical lines under a transform
    // without rotation or shear qualify.
    if (snap_ && (from.x() == to.x() || from.y() == to.y()) &&
        painter_.worldTransform().type() <= QTransform::TxScale) {
        snappedLine(from, to, width, colour);
        return;
    }
    QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap);
    painter_.setPen(pen);
    painter_.drawLine(from, to);
}

void QPainterCanvas::rect(const QRectF& r, QColor fill, QColor outline, double outlineWidth) {
    if (const std::optional<QRectF> s = snapped(r)) {
        if (fill.alpha() > 0) {
            painter_.save();
            // The fill is drawn with the transform reset, because *s is already mapped to device
            // pixels and rounded.
            painter_.resetTransform();
            painter_.fillRect(*s, fill);
            painter_.restore();
        }
        if (outline.alpha() > 0 && outlineWidth > 0) {
            // The sides are passed as unsnapped picture corners, because snappedLine rounds them
            // itself. Rectangles that share an edge therefore land on the same pixels.
            const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
            for (int i = 0; i < 4; ++i)
                snappedLine(corners[i], corners[(i + 1) % 4], outlineWidth, outline);
        }
        return;
    }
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
    // The square root of the determinant gives the uniform scale: scaling by 3 on both axes has
    // determinant 9, which gives 3.
    const double scale = std::sqrt(std::abs(t.determinant()));
    if (scale <= 0)
        return;
    QFont font = TextMetrics::font(style);
    // A text size of 1.5 units at scale 10 gives a 15-pixel font; a result that rounds below 1 is
    // held at 1 pixel.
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
    // After the move to the anchor in units, scaling by 1/scale returns to device pixels. The
    // offsets x and y and the font's metrics are therefore all in pixels.
    painter_.scale(1 / scale, 1 / scale);
    if (where.upwards)
        painter_.rotate(-90);
    painter_.setFont(font);
    painter_.setPen(style.colour);
    painter_.drawText(QPointF(x, y), text);
    painter_.restore();
}

std::optional<QRectF> QPainterCanvas::snapped(const QRectF& r) const {
    const QTransform& t = painter_.worldTransform();
    if (!snap_ || t.type() > QTransform::TxScale)
        return std::nullopt;
    const QRectF d = t.mapRect(r);
    return QRectF(QPointF(std::round(d.left()), std::round(d.top())),
                  QPointF(std::round(d.right()), std::round(d.bottom())));
}

// The line's pixels straddle the snapped edge, the same pixels for every rectangle that
// shares the edge; its ends reach half its width beyond the corners, as square caps do.
void QPainterCanvas::snappedLine(QPointF from, QPointF to, double width, QColor colour) {
    const QTransform& t = painter_.worldTransform();
    // The width in device pixels is rounded and at least 1: a width of 0.1 with an m11 of 20 gives
    // 2 pixels.
    const double pixels = std::max(1.0, std::round(width * std::abs(t.m11())));
    const QRectF ends = *snapped(QRectF(from, to).normalized());
    // Of 3 pixels, 1 falls before the snapped edge and 2 after; of 2 pixels, 1 falls on each side.
    const double before = std::floor(pixels / 2);
    QRectF band;
    if (from.y() == to.y())
        band = QRectF(ends.left() - before, ends.top() - before, ends.width() + pixels, pixels);
    else
        band = QRectF(ends.left() - before, ends.top() - before, pixels, ends.height() + pixels);
    painter_.save();
    painter_.resetTransform();
    painter_.fillRect(band, colour);
    painter_.restore();
}

UnitMapping paintFitted(QPainter& painter, const RecordingCanvas& picture, const QRectF& frame,
                        const QRectF& target, QColor background, bool snapToPixels) {
    if (background.alpha() > 0)
        painter.fillRect(target, background);
    const UnitMapping mapping(frame, target);
    QPainterCanvas canvas(painter, mapping.transform(), snapToPixels);
    picture.replay(canvas);
    return mapping;
}

} // namespace notation

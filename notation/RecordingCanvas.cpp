/*
 * Keeps drawing calls as Call values and plays them back, in the order recorded, onto another
 * canvas, optionally shifted. It also computes from TextMetrics the box each text call covers, so
 * a recorded picture carries text bounds without any painter. Path bounds are stored with their
 * calls in the same way.
 */
#include "notation/RecordingCanvas.h"

#include "notation/TextMetrics.h"

#include <QTransform>

namespace notation {

QRectF textBounds(const QString& text, const TextPlacement& where, const TextStyle& style) {
    const double w = TextMetrics::width(text, style);
    const double ascent = TextMetrics::ascent(style);
    const double descent = TextMetrics::descent(style);
    double x = 0;
    if (where.h == HAlign::Centre)
        x = -w / 2;
    else if (where.h == HAlign::Right)
        x = -w;
    // Baseline alignment puts the top one ascent above the anchor. Top puts the top at the anchor,
    // and Bottom puts the end of the descent there. For centred text with ascent 3 and descent 1,
    // the top is at -2.
    double top = -ascent;
    if (where.v == VAlign::Top)
        top = 0;
    else if (where.v == VAlign::Bottom)
        top = -ascent - descent;
    else if (where.v == VAlign::Centre)
        top = -(ascent + descent) / 2;
    QRectF r(x, top, w, ascent + descent);
    if (where.upwards)
        r = QTransform().rotate(-90).mapRect(r);
    return r.translated(where.anchor);
}

void RecordingCanvas::glyph(char32_t codePoint, QPointF origin, double scale, QColor colour,
                            bool mirrored) {
    Call c;
    c.kind = Kind::Glyph;
    c.codePoint = codePoint;
    c.a = origin;
    c.size = scale;
    c.colour = colour;
    c.flag = mirrored;
    calls_.append(c);
}

void RecordingCanvas::line(QPointF from, QPointF to, double width, QColor colour) {
    Call c;
    c.kind = Kind::Line;
    c.a = from;
    c.b = to;
    c.size = width;
    c.colour = colour;
    calls_.append(c);
}

void RecordingCanvas::rect(const QRectF& r, QColor fill, QColor outline, double outlineWidth) {
    Call c;
    c.kind = Kind::Rect;
    c.rect = r;
    c.colour = fill;
    c.outline = outline;
    c.size = outlineWidth;
    // The flag marks a rectangle with a fully transparent fill, so readers of the calls can pick
    // out outline-only rectangles.
    c.flag = fill.alpha() == 0;
    calls_.append(c);
}

void RecordingCanvas::path(const QPainterPath& p, QColor fill, QColor outline,
                           double outlineWidth) {
    Call c;
    c.kind = Kind::Path;
    // The bounds are stored so that queries over the recorded calls need not recompute them;
    // replay draws from shape.
    c.rect = p.boundingRect();
    c.shape = p;
    c.colour = fill;
    c.outline = outline;
    c.size = outlineWidth;
    calls_.append(c);
}

void RecordingCanvas::text(const QString& text, const TextPlacement& where,
                           const TextStyle& style) {
    Call c;
    c.kind = Kind::Text;
    c.a = where.anchor;
    c.size = style.size;
    c.colour = style.colour;
    c.flag = where.upwards;
    c.text = text;
    // The full placement and style are what replay uses. The fields a, size, colour and flag copy
    // parts of them for reading the calls.
    c.placement = where;
    c.style = style;
    c.rect = textBounds(text, where, style);
    calls_.append(c);
}

QList<RecordingCanvas::Call> RecordingCanvas::glyphs(char32_t codePoint) const {
    QList<Call> out;
    for (const Call& c : calls_)
        if (c.kind == Kind::Glyph && c.codePoint == codePoint)
            out.append(c);
    return out;
}

QList<RecordingCanvas::Call> RecordingCanvas::of(Kind kind) const {
    QList<Call> out;
    for (const Call& c : calls_)
        if (c.kind == kind)
            out.append(c);
    return out;
}

} // namespace notation

namespace notation {

void RecordingCanvas::replay(Canvas& to, QPointF offset) const {
    for (const Call& c : calls_) {
        switch (c.kind) {
        case Kind::Glyph:
            to.glyph(c.codePoint, c.a + offset, c.size, c.colour, c.flag);
            break;
        case Kind::Line:
            to.line(c.a + offset, c.b + offset, c.size, c.colour);
            break;
        case Kind::Rect:
            to.rect(c.rect.translated(offset), c.colour, c.outline, c.size);
            break;
        case Kind::Path:
            to.path(c.shape.translated(offset), c.colour, c.outline, c.size);
            break;
        case Kind::Text: {
            // Only the anchor moves with the offset; the alignment and the upward turn stay as
            // recorded.
            TextPlacement where = c.placement;
            where.anchor += offset;
            to.text(c.text, where, c.style);
            break;
        }
        }
    }
}

} // namespace notation

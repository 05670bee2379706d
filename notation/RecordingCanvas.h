#pragma once

#include "notation/Canvas.h"

#include <QList>

namespace notation {

// The rectangle a line of text covers when set as `where` says, in picture units.
QRectF textBounds(const QString& text, const TextPlacement& where, const TextStyle& style);

// Keeps every drawing call as data, in order. The layouts draw into one, so a picture is
// laid out once and replayed onto any canvas; tests read the calls to check what is drawn.
class RecordingCanvas : public Canvas {
public:
    enum class Kind { Glyph, Line, Rect, Path, Text };
    struct Call {
        Kind kind = Kind::Glyph;
        char32_t codePoint = 0; // Glyph
        QPointF a;              // Glyph origin, Line start, Text anchor
        QPointF b;              // Line end
        QRectF rect;            // Rect; Path and Text bounds
        double size = 0;        // Glyph scale, Line width, Text size
        QColor colour;          // Glyph and Text colour, Line colour, Rect and Path fill
        bool flag = false;      // Glyph mirrored, Text upwards, Rect outline only
        QString text;
        QPainterPath shape;      // Path
        QColor outline;          // Rect and Path outline
        TextPlacement placement; // Text
        TextStyle style;         // Text
    };

    void glyph(char32_t codePoint, QPointF origin, double scale, QColor colour,
               bool mirrored = false) override;
    void line(QPointF from, QPointF to, double width, QColor colour) override;
    void rect(const QRectF& r, QColor fill, QColor outline = Qt::transparent,
              double outlineWidth = 0) override;
    void path(const QPainterPath& p, QColor fill, QColor outline = Qt::transparent,
              double outlineWidth = 0) override;
    void text(const QString& text, const TextPlacement& where, const TextStyle& style) override;

    const QList<Call>& calls() const { return calls_; }
    // Draws the recorded calls again, in order, onto another canvas, moved by `offset`.
    void replay(Canvas& to, QPointF offset = {}) const;
    QList<Call> glyphs(char32_t codePoint) const;
    QList<Call> of(Kind kind) const;

private:
    QList<Call> calls_;
};

} // namespace notation

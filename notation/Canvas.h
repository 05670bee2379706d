#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace notation {

// How a piece of text is set. Sizes are in the picture's units (staff spaces or key widths).
struct TextStyle {
    QString family = QStringLiteral("Liberation Sans");
    double size = 1.4; // pixel size of the font, in units
    bool bold = false;
    bool italic = false;
    QColor colour = Qt::black;
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Baseline, Bottom };

// Where text goes: an anchor point, how the text sits on it, and whether the line is turned
// to run upwards (read from bottom to top). Upward text is aligned as if unturned, then turned
// about the anchor.
struct TextPlacement {
    QPointF anchor;
    HAlign h = HAlign::Centre;
    VAlign v = VAlign::Baseline;
    bool upwards = false;
};

// Free text anywhere in a picture; lines separated by '\n', left-aligned from `topLeft`.
// On a staff the signs ♯, ♭ and ♮ in it are drawn as music signs (see SignedText.h).
struct Caption {
    QPointF topLeft;
    QString text;
    TextStyle style;
    double width = 0; // lines longer than this break between words; 0: only at '\n'
    // On a staff: topLeft.y() counts down from the lowest point of the music and its labels.
    bool underLabels = false;
};

// The drawing surface the painters write to, in picture units. One implementation paints
// through a QPainter; another records the calls so that tests can check what was drawn.
class Canvas {
public:
    virtual ~Canvas() = default;
    // A music-font glyph with its baseline origin at `origin`, scaled by `scale` (1 = normal).
    // With `mirrored` the glyph is flipped upside down about its baseline.
    virtual void glyph(char32_t codePoint, QPointF origin, double scale, QColor colour,
                       bool mirrored = false) = 0;
    virtual void line(QPointF from, QPointF to, double width, QColor colour) = 0;
    virtual void rect(const QRectF& r, QColor fill, QColor outline = Qt::transparent,
                      double outlineWidth = 0) = 0;
    virtual void path(const QPainterPath& p, QColor fill, QColor outline = Qt::transparent,
                      double outlineWidth = 0) = 0;
    virtual void text(const QString& text, const TextPlacement& where, const TextStyle& style) = 0;
};

} // namespace notation

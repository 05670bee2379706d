#pragma once

#include <QPainterPath>
#include <QRectF>

namespace notation {

// Outlines of the music font's glyphs in staff units (em = 4 staff spaces), origin on the
// glyph's baseline. Loaded once from the bundled Noto Music and cached.
class GlyphShapes {
public:
    static const QPainterPath& path(char32_t codePoint);
    static QRectF bounds(char32_t codePoint) { return path(codePoint).boundingRect(); }
    // Staff units per em of the music font.
    static constexpr double emSize = 4.0;
};

} // namespace notation

/*
 * Reads the outline of each music glyph from the bundled music font on first request, scales it to
 * staff units and keeps it in a cache for later calls.
 */
#include "notation/GlyphShapes.h"

#include "assets/Fonts.h"

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QTransform>

namespace notation {

namespace {
constexpr double loadSize = 1000.0; // pixel size the outlines are read at

// The font is built once, on the first call, at a 1000-pixel size with hinting off, so the
// outlines are not fitted to a pixel grid.
const QRawFont& musicFont() {
    static const QRawFont font = [] {
        QFont f(QString::fromLatin1(fonts::musicFamily()));
        f.setPixelSize(static_cast<int>(loadSize));
        f.setHintingPreference(QFont::PreferNoHinting);
        return QRawFont::fromFont(f);
    }();
    return font;
}
} // namespace

const QPainterPath& GlyphShapes::path(char32_t codePoint) {
    static QHash<char32_t, QPainterPath> cache;
    auto it = cache.find(codePoint);
    if (it != cache.end())
        return *it;
    QPainterPath shape;
    const QString text = QString::fromUcs4(&codePoint, 1);
    const QList<quint32> indexes = musicFont().glyphIndexesForString(text);
    // Glyph index 0 is the font's missing-glyph slot, so a code point the font lacks is cached as
    // an empty path.
    if (!indexes.isEmpty() && indexes.first() != 0) {
        // k = 4 / 1000 = 0.004, so a 1000-pixel em becomes four staff units.
        const double k = emSize / loadSize;
        shape = QTransform::fromScale(k, k).map(musicFont().pathForGlyph(indexes.first()));
    }
    return *cache.insert(codePoint, shape);
}

} // namespace notation

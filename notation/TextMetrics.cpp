#include "notation/TextMetrics.h"

#include "assets/Fonts.h"

#include <QFontMetricsF>

namespace notation {

namespace {
constexpr int referenceSize = 100; // measure at this pixel size, then scale

QFontMetricsF metrics(const TextStyle& style) {
    QFont f = TextMetrics::font(style);
    f.setPixelSize(referenceSize);
    return QFontMetricsF(f);
}
} // namespace

// The faces come from the program's resources and are measured and drawn
// without hinting, so a picture is laid out alike on every machine whatever
// its font settings.
QFont TextMetrics::font(const TextStyle& style) {
    fonts::registerTextFonts();
    if (style.family == QLatin1String("Caladea"))
        fonts::registerTitleFont();
    if (style.italic)
        fonts::registerItalicFonts();
    QFont f(style.family);
    f.setBold(style.bold);
    f.setItalic(style.italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double TextMetrics::width(const QString& text, const TextStyle& style) {
    return metrics(style).horizontalAdvance(text) * style.size / referenceSize;
}

double TextMetrics::ascent(const TextStyle& style) {
    return metrics(style).ascent() * style.size / referenceSize;
}

double TextMetrics::descent(const TextStyle& style) {
    return metrics(style).descent() * style.size / referenceSize;
}

double TextMetrics::lineSpacing(const TextStyle& style) {
    return metrics(style).lineSpacing() * style.size / referenceSize;
}

} // namespace notation

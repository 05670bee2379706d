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

QFont TextMetrics::font(const TextStyle& style) {
    fonts::registerTextFonts();
    QFont f(style.family);
    f.setBold(style.bold);
    f.setItalic(style.italic);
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

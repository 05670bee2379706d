#pragma once

#include "notation/Canvas.h"

#include <QFont>
#include <QSizeF>

namespace notation {

// Measures text in picture units, for layouts that need to know how much room a label takes.
struct TextMetrics {
    static QFont font(const TextStyle& style);
    // Advance width of one line of text.
    static double width(const QString& text, const TextStyle& style);
    static double ascent(const TextStyle& style);
    static double descent(const TextStyle& style);
    // Distance from one baseline to the next.
    static double lineSpacing(const TextStyle& style);
};

} // namespace notation

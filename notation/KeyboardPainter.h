#pragma once

#include "notation/Canvas.h"
#include "notation/KeyboardLayout.h"
#include "notation/UnitMapping.h"

#include <QPainter>

namespace notation {

// Draws a laid-out keyboard.
struct KeyboardPainter {
    static void paint(Canvas& canvas, const KeyboardLayout& layout);
    // Into `target`: the layout's frame fitted in (one scale, centred), after filling the
    // target with `background`. Returns the mapping, for key rectangles in the same coordinates.
    static UnitMapping paint(QPainter& painter, const KeyboardLayout& layout, const QRectF& target,
                             QColor background = Qt::transparent);
};

} // namespace notation

#pragma once

#include "notation/KeyboardLayout.h"
#include "notation/QPainterCanvas.h"

namespace notation {

// Draws a laid-out keyboard (see paintFitted and LaidDrawing).
struct KeyboardPainter {
    // Onto a canvas in keyboard units, without background.
    static void paint(Canvas& canvas, const KeyboardLayout& layout) {
        layout.drawing().replay(canvas);
    }
    // Fitted into `target` of the painter's coordinates, as paintFitted does, with the key
    // edges on whole pixels.
    static UnitMapping paint(QPainter& painter, const KeyboardLayout& layout, const QRectF& target,
                             QColor background = Qt::transparent) {
        return paintFitted(painter, layout.drawing(), layout.frame(), target, background, true);
    }
};

} // namespace notation

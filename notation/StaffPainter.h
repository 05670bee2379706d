#pragma once

#include "notation/QPainterCanvas.h"
#include "notation/StaffLayout.h"

namespace notation {

// Draws a laid-out staff (see paintFitted and LaidDrawing).
struct StaffPainter {
    // Onto a canvas in staff units, without background.
    static void paint(Canvas& canvas, const StaffLayout& layout) {
        layout.drawing().replay(canvas);
    }
    // Fitted into `target` of the painter's coordinates, as paintFitted does.
    static UnitMapping paint(QPainter& painter, const StaffLayout& layout, const QRectF& target,
                             QColor background = Qt::transparent) {
        return paintFitted(painter, layout.drawing(), layout.frame(), target, background);
    }
};

} // namespace notation

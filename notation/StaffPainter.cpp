/*
 * Replays a laid-out staff's recorded drawing calls, either onto a canvas already in staff units
 * or onto a QPainter after fitting the layout's frame into a target rectangle.
 */
#include "notation/StaffPainter.h"

#include "notation/QPainterCanvas.h"

namespace notation {

void StaffPainter::paint(Canvas& canvas, const StaffLayout& layout) {
    layout.drawing().replay(canvas);
}

UnitMapping StaffPainter::paint(QPainter& painter, const StaffLayout& layout, const QRectF& target,
                                QColor background) {
    if (background.alpha() > 0)
        painter.fillRect(target, background);
    // The returned mapping lets callers turn pointer positions back into staff units.
    const UnitMapping mapping(layout.frame(), target);
    QPainterCanvas canvas(painter, mapping.transform());
    paint(canvas, layout);
    return mapping;
}

} // namespace notation

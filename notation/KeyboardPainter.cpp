/*
 * Paints a laid-out keyboard in one of two ways: it replays the keyboard's recorded drawing onto a
 * canvas in keyboard units, or it fits the keyboard's frame into a painter's target rectangle
 * after an optional background fill.
 */
#include "notation/KeyboardPainter.h"

#include "notation/QPainterCanvas.h"

namespace notation {

void KeyboardPainter::paint(Canvas& canvas, const KeyboardLayout& layout) {
    layout.drawing().replay(canvas);
}

UnitMapping KeyboardPainter::paint(QPainter& painter, const KeyboardLayout& layout,
                                   const QRectF& target, QColor background) {
    if (background.alpha() > 0)
        painter.fillRect(target, background);
    const UnitMapping mapping(layout.frame(), target);
    QPainterCanvas canvas(painter, mapping.transform());
    paint(canvas, layout);
    return mapping;
}

} // namespace notation

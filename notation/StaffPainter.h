#pragma once

#include "notation/Canvas.h"
#include "notation/StaffLayout.h"
#include "notation/UnitMapping.h"

#include <QPainter>

namespace notation {

// Draws a laid-out staff.
struct StaffPainter {
    // Onto a canvas in staff units, without background.
    static void paint(Canvas& canvas, const StaffLayout& layout);
    // Into `target` of the painter's coordinates: the layout's frame is fitted into it (one
    // scale, centred), the whole target filled with the model's background first. Returns
    // the mapping used, so that callers can map note heads into the same coordinates.
    static UnitMapping paint(QPainter& painter, const StaffLayout& layout, const QRectF& target,
                             QColor background = Qt::transparent);
};

} // namespace notation

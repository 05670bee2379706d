/*
 * Builds a notation layout once from a drawing that holds either a staff or a keyboard model, then
 * paints it and maps its note heads or keys into widget coordinates through that same layout
 * frame. The constructor sets exactly one of the two layout pointers, and paint and rectOf branch
 * on which one is set.
 */
#include "exercises/PointingGeometry.h"

#include "exercises/Drawings.h"
#include "notation/KeyboardLayout.h"
#include "notation/KeyboardPainter.h"
#include "notation/StaffLayout.h"
#include "notation/StaffPainter.h"
#include "notation/UnitMapping.h"

namespace exercises {

Engraved::Engraved(const Drawing& drawing) : drawing_(drawing) {
    // Anything that is not a staff is taken as a keyboard, and std::get throws if the drawing
    // holds neither.
    if (auto* staff = std::get_if<notation::StaffModel>(&drawing_))
        staff_ = std::make_unique<notation::StaffLayout>(*staff);
    else
        keyboard_ =
            std::make_unique<notation::KeyboardLayout>(std::get<notation::KeyboardModel>(drawing_));
}

Engraved::~Engraved() = default;

void Engraved::paint(QPainter& painter, const QRectF& area) const {
    if (staff_)
        notation::StaffPainter::paint(painter, *staff_, area, paper);
    else
        notation::KeyboardPainter::paint(painter, *keyboard_, area, paper);
}

QRectF Engraved::rectOf(int covers, const QRectF& area) const {
    if (staff_) {
        // Staff elements are indexed 0 to elementCount() - 1. An index outside that range gives an
        // empty rectangle, which callers can test with isEmpty().
        if (covers < 0 || covers >= staff_->elementCount())
            return {};
        return notation::UnitMapping(staff_->frame(), area).map(staff_->headRect(covers));
    }
    // The keyboard branch does no range check here, so keyRect decides what an unknown MIDI number
    // yields.
    return notation::UnitMapping(keyboard_->frame(), area).map(keyboard_->keyRect(covers));
}

QRect targetPixels(const QRectF& head, double margin) {
    // Example: a head (10.2, 5.5, 8, 6) with margin 2 becomes (8.2, 3.5, 12, 10), and
    // toAlignedRect rounds it outward to (8, 3, 13, 11).
    return head.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

} // namespace exercises

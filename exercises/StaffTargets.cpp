/*
 * Builds a pointing window's staff picture and its matching targets from one list of note places.
 * Twips are converted into staff spaces so that each whole note lands under the horizontal centre
 * of its target. Both functions walk the places in the same order, which lets targetsOver number
 * each target's covered element by its position.
 */
#include "exercises/StaffTargets.h"

#include "exercises/Drawings.h"

namespace exercises {

namespace {
constexpr double leftMargin = 0.6; // staff spaces before the staff lines start
} // namespace

notation::StaffModel staffUnderTargets(const TargetStaff& staff, const QList<NotePlace>& places) {
    notation::StaffModel m;
    m.clef = staff.clef;
    const double unit = staff.twipsPerSpace;
    const double width = staff.rect.width() / unit;
    // Example: a picture 3000 twips wide at 100 twips per space is 30 spaces wide, and its frame
    // starts 0.6 space left of the staff lines.
    m.frame = QRectF(-leftMargin, -staff.topLineTwips / unit, width, staff.rect.height() / unit);
    m.staffWidth = width - 2 * leftMargin;
    for (const NotePlace& p : places) {
        // The centre is measured from the picture's left edge, then shifted by the margin into
        // staff coordinates.
        const double centre = p.rect.center().x() - staff.rect.left();
        m.add(notation::note(p.pitch, notation::Duration::Whole, p.accidental)
                  .at(centre / unit - leftMargin));
    }
    m.background = paper;
    return m;
}

QList<TargetData> targetsOver(const QList<NotePlace>& places) {
    QList<TargetData> targets;
    int element = 0;
    for (const NotePlace& p : places) {
        TargetData t;
        t.name = QString::fromLatin1(p.target);
        t.rect = p.rect;
        t.answerSet = p.answerSet;
        t.covers = element++; // the notes are laid in the order of the places
        targets.append(t);
    }
    return targets;
}

} // namespace exercises

#pragma once

#include "exercises/PointingData.h"
#include "notation/StaffModel.h"

#include <QList>
#include <QRectF>

namespace exercises {

// The notes of a pointing window's staff picture, each under its target.
struct NotePlace {
    const char* target; // "D", "A1"
    notation::Pitch pitch;
    QRectF rect;          // the target's design rectangle in зад2 (twips)
    QList<int> answerSet; // the questions it answers
    notation::Accidental accidental = notation::Accidental::None;
};

// Where the staff lies in its picture "Picture1" of зад2.
struct TargetStaff {
    QRectF rect;          // the picture in зад2 (twips)
    double twipsPerSpace; // from one staff line to the next
    double topLineTwips;  // from the picture's top edge to the top line
    notation::Clef clef = notation::Clef::Treble;
};

// A staff with a whole note for each place, engraved at the horizontal centre
// of the place's target rectangle, in the order of the places.
notation::StaffModel staffUnderTargets(const TargetStaff& staff, const QList<NotePlace>& places);

// The targets over those notes, in the same order: a target covers the note
// laid for it.
QList<TargetData> targetsOver(const QList<NotePlace>& places);

} // namespace exercises

#pragma once

#include "notation/StaffModel.h"

#include <QList>

namespace exercises {

// A staff of the clef with the given whole notes in order, each labelled
// below with its syllable (with a flat sign for a flat) and its letter (B for
// B flat, H for B). A note right after the same letter flat gets its natural
// sign.
notation::StaffModel labelledNotes(const QList<notation::Pitch>& notes, double spacing,
                                   notation::Clef clef);

// The same on a treble staff.
inline notation::StaffModel labelledTrebleScale(const QList<notation::Pitch>& notes,
                                                double spacing) {
    return labelledNotes(notes, spacing, notation::Clef::Treble);
}

} // namespace exercises

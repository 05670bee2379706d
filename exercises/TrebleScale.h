#pragma once

#include "notation/StaffModel.h"

#include <QList>

namespace exercises {

// A treble staff with the given whole notes in order, each labelled below with
// its syllable (with a flat sign for a flat) and its letter (B for B flat, H
// for B). A note right after the same letter flat gets its natural sign.
notation::StaffModel labelledTrebleScale(const QList<notation::Pitch>& notes, double spacing);

} // namespace exercises

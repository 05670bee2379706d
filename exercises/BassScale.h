#pragma once

#include "notation/StaffModel.h"

namespace exercises {

// The explanation of the bass-clef exercises: a bass staff with the notes from
// E2 to A3 as a rising scale, each labelled with its syllable and letter, and
// under them, in dark blue, what the bass clef is for.
notation::StaffModel labelledBassScale();

} // namespace exercises

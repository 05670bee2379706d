#pragma once

#include "Sheet.h"

// Review sheets of staves: notes, durations, rests, accidentals, beams, ties, chords, key and
// time signatures, labels, and a staff fitted into a given rectangle.
QList<Sample> staffSamples();

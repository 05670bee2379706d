#pragma once

#include "notation/Pitch.h"

#include <QList>

namespace notation {

// Staff steps of the accidentals of a key signature, in the order they are written:
// `fifths` > 0 counts sharps (F C G D A E B), < 0 flats (B E A D G C F).
QList<int> keySignatureSteps(Clef clef, int fifths);

} // namespace notation

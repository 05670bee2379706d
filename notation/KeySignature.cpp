#include "notation/KeySignature.h"

#include <algorithm>

namespace notation {

QList<int> keySignatureSteps(Clef clef, int fifths) {
    // Treble-clef places; the bass clef writes the same letters one line lower.
    static const int sharps[] = {8, 5, 9, 6, 3, 7, 4}; // F5 C5 G5 D5 A4 E5 B4
    static const int flats[] = {4, 7, 3, 6, 2, 5, 1};  // B4 E5 A4 D5 G4 C5 F4
    const int* places = fifths > 0 ? sharps : flats;
    const int count = std::min(7, std::abs(fifths));
    const int shift = clef == Clef::Bass ? -2 : 0;
    QList<int> steps;
    for (int i = 0; i < count; ++i)
        steps.append(places[i] + shift);
    return steps;
}

} // namespace notation

#pragma once

#include <QString>

namespace notation {

// The seven note letters in the order of the scale from C.
enum class Letter { C, D, E, F, G, A, B };

enum class Clef { Treble, Bass, None };

// A written pitch: letter, octave (scientific: C4 is middle C) and alteration in semitones
// (-1 flat, +1 sharp).
struct Pitch {
    Letter letter = Letter::C;
    int octave = 4;
    int alteration = 0;

    // Number of diatonic steps above C0: C4 is 28, D4 29, B3 27.
    int diatonic() const { return octave * 7 + static_cast<int>(letter); }
    // MIDI key number: C4 is 60, C-sharp 4 61.
    int midi() const;
    bool operator==(const Pitch&) const = default;
};

constexpr Pitch pitch(Letter l, int octave, int alteration = 0) {
    return {l, octave, alteration};
}

// Position on a five-line staff: 0 is the bottom line, 1 the first space, 8 the top line;
// negative below the staff, above 8 above it. A staff without a clef reads as treble.
int staffStep(const Pitch& p, Clef clef);
// The natural pitch written on a staff step of the clef.
Pitch pitchAtStep(int step, Clef clef);

// Vertical position of a staff step in staff units: the top line is at 0, the bottom at 4.
constexpr double stepY(double step) {
    return 4.0 - step * 0.5;
}

// Russian solfege syllable of a letter: "до", "ре", ..., "си".
QString syllable(Letter l);
// Russian name with the alteration: "до", "до диез", "си бемоль".
QString russianName(const Pitch& p);
// Letter name as Russian schools write it: B-flat is "B", B is "H"; other letters as they are.
QString letterName(const Pitch& p);

} // namespace notation

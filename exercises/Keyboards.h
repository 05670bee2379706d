#pragma once

#include "notation/KeyboardModel.h"

#include <QColor>
#include <QList>

// What the piano-keyboard exercises share: the keyboards they draw, the red of
// the keys asked about, the names written on keys, and the targets laid on the
// keys of a keyboard.
namespace exercises {

// The keys of a question.
inline const QColor askedRed{220, 30, 30};
// Texts drawn in the explanation pictures.
inline const QColor explanationBlue{0, 0, 160};

// A stretch of keyboard from the white key `first` to the white key `last`.
notation::KeyboardModel keyboard(notation::Pitch first, notation::Pitch last,
                                 double whiteLength = 5);
// The same keyboard with its frame set to the keys alone, with the given
// proportions (width / height), so that the keys fill a picture of that shape.
void fitKeysTo(notation::KeyboardModel& m, double aspect);

// Pitch class (0 = до ... 11 = си) of a key.
inline int pitchClass(int midi) {
    return midi % 12;
}
inline bool isBlack(int midi) {
    const int c = pitchClass(midi);
    return c == 1 || c == 3 || c == 6 || c == 8 || c == 10;
}
// The keys on view from left to right, the white or the black ones.
QList<int> keysOf(const notation::KeyboardModel& m, bool black);
// Every key of the pitch class filled in the colour.
void colourEvery(notation::KeyboardModel& m, int pitchClass, QColor colour = askedRed);
// Every white key named under it with its syllable, and its letter if asked.
void nameWhiteKeys(notation::KeyboardModel& m, bool letters);

// A black key's two names: the sharp of the white key on its left and the flat
// of the white key on its right ("до диез", "ре бемоль").
QString sharpName(int blackMidi);
QString flatName(int blackMidi);

} // namespace exercises

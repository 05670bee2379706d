/*
 * Builds and edits the keyboard pictures the exercises draw. keyboard sets a model's ends and key
 * lengths, and fitKeysTo resizes the keys so the model's frame takes a given shape. keysOf builds
 * a KeyboardLayout from the model and reads back the keys on view from left to right; colourEvery
 * and nameWhiteKeys walk that list to add fills and labels to the model. sharpName and flatName
 * name a black key after the white key beside it.
 */
#include "exercises/Keyboards.h"

#include "notation/KeyboardLayout.h"

#include <algorithm>

namespace exercises {

using notation::KeyboardModel;
using notation::Letter;
using notation::Pitch;

namespace {
// A black key's length as a part of the white keys' length, as on a piano.
constexpr double blackPart = 0.62;
// Room around the keys for their edge lines.
constexpr double edgeRoom = 0.04;

// The white key with the given MIDI number, as a pitch.
Pitch whitePitch(int midi) {
    // Maps a pitch class to a Letter index (0 = C … 6 = B), with -1 for black keys, so only white
    // keys give a letter; e.g. MIDI 60 is class 0, C, in octave 60/12 - 1 = 4.
    static const int letters[] = {0, -1, 1, -1, 2, 3, -1, 4, -1, 5, -1, 6};
    return {static_cast<Letter>(letters[pitchClass(midi)]), midi / 12 - 1, 0};
}
} // namespace

KeyboardModel keyboard(Pitch first, Pitch last, double whiteLength) {
    KeyboardModel m;
    m.first = first;
    m.last = last;
    m.whiteLength = whiteLength;
    m.blackLength = blackPart * whiteLength;
    m.edges = QColor(40, 40, 40);
    return m;
}

void fitKeysTo(KeyboardModel& m, double aspect) {
    // Counts the white keys from first to last inclusive; the parts of the end keys not shown are
    // taken off the width.
    const int count = m.last.diatonic() - m.first.diatonic() + 1;
    const double left = 1 - m.firstShown;
    const double width = count - left - (1 - m.lastShown) + 2 * edgeRoom;
    // The frame is whiteLength + 2·edgeRoom high, so width / height equals aspect exactly; e.g. 10
    // whole keys at aspect 4 give width 10.08 and whiteLength 2.44.
    m.whiteLength = width / aspect - 2 * edgeRoom;
    m.blackLength = blackPart * m.whiteLength;
    m.frame = QRectF(left - edgeRoom, -edgeRoom, width, m.whiteLength + 2 * edgeRoom);
}

QList<int> keysOf(const KeyboardModel& m, bool black) {
    const notation::KeyboardLayout layout(m);
    QList<notation::KeyboardLayout::Key> keys;
    for (const auto& k : layout.keys())
        if (k.black == black && !k.rect.isEmpty())
            keys.append(k);
    std::sort(keys.begin(), keys.end(),
              [](const auto& a, const auto& b) { return a.rect.left() < b.rect.left(); });
    QList<int> out;
    for (const auto& k : keys)
        out.append(k.midi);
    return out;
}

void colourEvery(KeyboardModel& m, int pitchClass, QColor colour) {
    for (bool black : {false, true})
        for (int key : keysOf(m, black))
            if (exercises::pitchClass(key) == pitchClass)
                m.fills.insert(key, colour);
}

void nameWhiteKeys(KeyboardModel& m, bool letters) {
    for (int key : keysOf(m, false)) {
        const Pitch p = whitePitch(key);
        QString text = notation::syllable(p.letter);
        if (letters)
            text += QLatin1Char('\n') + notation::letterName(p);
        m.labels.append(notation::KeyLabel(key, text, m.labelStyle.colour));
    }
}

QString sharpName(int blackMidi) {
    // Expects a black key; e.g. 61 is named from 60 (C4) raised, and as a flat from 62 (D4)
    // lowered.
    Pitch p = whitePitch(blackMidi - 1);
    p.alteration = 1;
    return notation::russianName(p);
}

QString flatName(int blackMidi) {
    Pitch p = whitePitch(blackMidi + 1);
    p.alteration = -1;
    return notation::russianName(p);
}

} // namespace exercises

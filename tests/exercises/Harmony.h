#pragma once

// What a picture's notes make, worked out from their pitches as a music
// teacher would: the name of a chord stacked in thirds, the name of an
// interval, the length of a bar, and the key signature of a named key. The
// exercises' answers are checked against these.

#include "notation/Pitch.h"
#include "notation/StaffModel.h"

#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <optional>

namespace harmony {

using notation::Pitch;

// Diatonic steps and semitones from a to b (b above a).
inline int stepsBetween(const Pitch& a, const Pitch& b) {
    return b.diatonic() - a.diatonic();
}
inline int semitonesBetween(const Pitch& a, const Pitch& b) {
    return b.midi() - a.midi();
}

// "м. секунда" ... "октава", as the interval exercise names them; empty for
// anything else.
inline QString intervalName(Pitch a, Pitch b) {
    if (b.midi() < a.midi())
        std::swap(a, b);
    static const QMap<QPair<int, int>, QString> names{
        {{1, 1}, "м. секунда"},  {{1, 2}, "б. секунда"},  {{2, 3}, "м. терция"},
        {{2, 4}, "б. терция"},   {{3, 5}, "кварта"},      {{3, 6}, "ув. кварта"},
        {{4, 7}, "квинта"},      {{5, 8}, "м. секста"},   {{5, 9}, "б. секста"},
        {{6, 10}, "м. септима"}, {{6, 11}, "б. септима"}, {{7, 12}, "октава"}};
    return names.value({stepsBetween(a, b), semitonesBetween(a, b)});
}

// The chord the notes make in any voicing, doublings allowed: "до мажор",
// "ре минор", "фа септаккорд" (a major triad with a minor seventh); empty when
// they make none of these.
inline QString chordName(const QList<Pitch>& notes) {
    // Each note as (steps, semitones) above a candidate tonic, within an octave.
    const auto above = [](const Pitch& root, const Pitch& p) {
        const int steps =
            ((static_cast<int>(p.letter) - static_cast<int>(root.letter)) % 7 + 7) % 7;
        const int semis = ((p.midi() - root.midi()) % 12 + 12) % 12;
        return QPair<int, int>(steps, semis);
    };
    using Set = QList<QPair<int, int>>;
    const QMap<QString, Set> kinds{{"мажор", {{0, 0}, {2, 4}, {4, 7}}},
                                   {"минор", {{0, 0}, {2, 3}, {4, 7}}},
                                   {"септаккорд", {{0, 0}, {2, 4}, {4, 7}, {6, 10}}}};
    for (const Pitch& root : notes) {
        Set made;
        for (const Pitch& p : notes)
            if (!made.contains(above(root, p)))
                made.append(above(root, p));
        std::sort(made.begin(), made.end());
        for (auto k = kinds.cbegin(); k != kinds.cend(); ++k)
            if (made == k.value())
                return notation::russianName(Pitch{root.letter, 4, root.alteration}) + " " +
                       k.key();
    }
    return {};
}

// Sharps (> 0) or flats (< 0) of a key named "соль мажор", "фа-диез минор" or
// "си бемоль мажор"; none for a text that is not a key.
inline std::optional<int> keyFifths(const QString& key) {
    static const QRegularExpression form(
        QStringLiteral("^(до|ре|ми|фа|соль|ля|си)(?:[- ](диез|бемоль))? (мажор|минор)$"));
    const QRegularExpressionMatch m = form.match(key);
    if (!m.hasMatch())
        return std::nullopt;
    static const QMap<QString, int> tonic{{"фа", -1}, {"до", 0}, {"соль", 1}, {"ре", 2},
                                          {"ля", 3},  {"ми", 4}, {"си", 5}};
    int fifths = tonic.value(m.captured(1));
    if (m.captured(2) == "диез")
        fifths += 7;
    else if (m.captured(2) == "бемоль")
        fifths -= 7;
    return m.captured(3) == "минор" ? fifths - 3 : fifths;
}

// Where the treble clef writes the signs of a signature: sharps F5 C5 G5 D5
// A4 E5 B4, flats B4 E5 A4 D5 G4 C5 F4, as many as the key has.
inline QList<Pitch> signatureNotes(int fifths) {
    using L = notation::Letter;
    static const Pitch sharps[] = {{L::F, 5, 1}, {L::C, 5, 1}, {L::G, 5, 1}, {L::D, 5, 1},
                                   {L::A, 4, 1}, {L::E, 5, 1}, {L::B, 4, 1}};
    static const Pitch flats[] = {{L::B, 4, -1}, {L::E, 5, -1}, {L::A, 4, -1}, {L::D, 5, -1},
                                  {L::G, 4, -1}, {L::C, 5, -1}, {L::F, 4, -1}};
    QList<Pitch> out;
    for (int i = 0; i < std::abs(fifths); ++i)
        out.append(fifths > 0 ? sharps[i] : flats[i]);
    return out;
}

// Lengths in 64ths of a whole note.
inline int length(notation::Duration d, int dots) {
    const int plain = 64 >> static_cast<int>(d);
    int total = plain;
    for (int k = 1; k <= dots; ++k)
        total += plain >> k;
    return total;
}

// The length of the notes and rests of a staff.
inline int barLength(const notation::StaffModel& staff) {
    int total = 0;
    for (const notation::Element& e : staff.elements) {
        if (const notation::Chord* c = e.chord())
            total += length(c->duration, e.dots);
        else if (const notation::Rest* r = e.rest())
            total += length(r->duration, e.dots);
    }
    return total;
}

// The length of a bar of a time signature written "3/8"; none for other text.
inline std::optional<int> meterLength(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^([1-9][0-9]?)/(2|4|8|16)$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toInt() * 64 / m.captured(2).toInt();
}
inline int meterLength(const notation::TimeSignature& t) {
    return t.common ? 64 : t.beats * 64 / t.unit;
}

// Every pitch written in a staff's chords, in order.
inline QList<Pitch> pitchesOf(const notation::StaffModel& staff) {
    QList<Pitch> out;
    for (const notation::Element& e : staff.elements)
        if (const notation::Chord* c = e.chord())
            for (const notation::Head& h : c->heads)
                out.append(h.pitch);
    return out;
}

} // namespace harmony

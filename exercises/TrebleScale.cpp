/*
 * Lays out a row of whole notes on one staff, each labelled with its syllable and letter, ending
 * with a final bar line.
 */
#include "exercises/TrebleScale.h"

#include "exercises/Drawings.h"

namespace exercises {

notation::StaffModel labelledNotes(const QList<notation::Pitch>& notes, double spacing,
                                   notation::Clef clef) {
    using notation::Accidental;
    notation::StaffModel m;
    m.clef = clef;
    m.spacing = spacing;
    const notation::Pitch* before = nullptr;
    for (const notation::Pitch& p : notes) {
        Accidental sign = Accidental::None;
        // Flats always show their sign. A natural appears only when the note before was a flat of
        // the same letter and octave, for example B♭4 followed by B4.
        if (p.alteration < 0)
            sign = Accidental::Flat;
        else if (before && before->letter == p.letter && before->octave == p.octave &&
                 before->alteration < 0)
            sign = Accidental::Natural;
        // The flat symbol goes into the syllable line only; the letter line comes from letterName.
        const QString name = notation::syllable(p.letter) +
                             (sign == Accidental::Flat ? QStringLiteral("♭") : QString());
        m.add(notation::note(p, notation::Duration::Whole, sign)
                  .label(name + QLatin1Char('\n') + notation::letterName(p)));
        // Points into the caller's list, which outlives the loop, so the previous pitch needs no
        // copy.
        before = &p;
    }
    m.add(notation::bar(notation::BarKind::Final));
    m.background = paper;
    return m;
}

} // namespace exercises

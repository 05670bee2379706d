/*
 * Builds the staff review sheets. Each function fills one or more StaffModels with notes, rests,
 * chords, labels or signatures, turns them into Pictures through staffPicture or chartPicture, and
 * places them in rows on a Sheet. staffSamples pairs each sheet with its file name. Most sheets
 * draw at 14 pixels per staff unit; the key signatures use 80% of that, and the fitted staff uses
 * a scale taken from twips. fittedToRectangle also draws extra rectangles into the recorded
 * drawing after layout.
 */
#include "StaffSamples.h"

#include "Sheet.h"

#include "notation/StaffLayout.h"

using namespace notation;

namespace {

// Shared by every sheet here except the key signatures and the fitted staff.
constexpr double review = 14; // pixels per staff unit on the review sheets
using D = Duration;
using A = Accidental;
using L = Letter;

Sheet notesInOrder(Clef clef, int fromOctave, int toOctave) {
    StaffModel m;
    m.clef = clef;
    m.spacing = 0.45;
    // d counts diatonic steps; d % 7 gives the letter and d / 7 the octave, with no alteration.
    // The range is inclusive, so octaves 4 to 6 give d from 28 to 42: fifteen notes.
    for (int d = fromOctave * 7; d <= toOctave * 7; ++d) {
        const Pitch p{static_cast<Letter>(d % 7), d / 7, 0};
        m.add(note(p, D::Whole).label(syllable(p.letter) + QLatin1Char('\n') + letterName(p)));
    }
    m.add(bar(BarKind::Final));
    Sheet s(review);
    s.add(staffPicture(
        QStringLiteral("%1 clef, C%2 to C%3")
            .arg(clef == Clef::Treble ? QStringLiteral("treble") : QStringLiteral("bass"))
            .arg(fromOctave)
            .arg(toOctave),
        m));
    return s;
}

Sheet durations() {
    StaffModel notes;
    notes.time = {4, 4};
    const Pitch b4 = pitch(L::B, 4), g4 = pitch(L::G, 4), d5 = pitch(L::D, 5);
    // Each bar fills 4/4, the dotted half and the dotted quarter filling the second and third bars
    // with the notes before them.
    notes.add(note(g4, D::Whole).label(QStringLiteral("целая")))
        .add(bar())
        .add(note(g4, D::Half).label(QStringLiteral("половинная")))
        .add(note(d5, D::Half).dotted().label(QStringLiteral("с точкой")))
        .add(bar())
        .add(note(g4, D::Quarter).label(QStringLiteral("четверть")))
        .add(note(d5, D::Quarter))
        .add(note(b4, D::Quarter).dotted())
        .add(bar())
        .add(note(g4, D::Eighth).label(QStringLiteral("восьмая")))
        .add(note(d5, D::Eighth))
        .add(note(pitch(L::E, 4), D::Sixteenth).label(QStringLiteral("16-я")))
        .add(note(pitch(L::A, 5), D::Sixteenth))
        .add(note(g4, D::Eighth).dotted())
        .add(bar(BarKind::Final));
    StaffModel rests;
    rests.spacing = 1.3;
    const char* names[] = {"целая", "половинная", "четвертная", "восьмая", "шестнадцатая"};
    const char* parts[] = {"4/4", "2/4", "1/4", "1/8", "1/16"};
    // The index is cast to Duration, so the five entries of names and parts match the first five
    // Duration values in declaration order; only the last bar is final.
    for (int d = 0; d < 5; ++d) {
        rests.add(rest(static_cast<D>(d))
                      .label(QString::fromUtf8(names[d]), Side::Above)
                      .label(QString::fromUtf8(parts[d])));
        rests.add(bar(d == 4 ? BarKind::Final : BarKind::Single));
    }
    StaffModel dotted;
    dotted.add(rest(D::Half).dotted()).add(rest(D::Quarter).dotted()).add(rest(D::Eighth).dotted());
    dotted.add(bar(BarKind::Double));
    Sheet s(review);
    s.add(staffPicture(QStringLiteral("note durations in 4/4"), notes));
    s.addRow({staffPicture(QStringLiteral("rests"), rests),
              staffPicture(QStringLiteral("dotted rests"), dotted)});
    return s;
}

Sheet accidentalsAndBeams() {
    StaffModel acc;
    // The shown sign is passed apart from the pitch's alteration, which is how B4 with no
    // alteration gets a natural sign.
    acc.add(note(pitch(L::F, 4, 1), D::Whole, A::Sharp).label(QStringLiteral("фа\nдиез")))
        .add(note(pitch(L::B, 4, -1), D::Whole, A::Flat).label(QStringLiteral("си\nбемоль")))
        .add(note(pitch(L::B, 4), D::Whole, A::Natural).label(QStringLiteral("си\nбекар")))
        .add(note(pitch(L::C, 4, 1), D::Half, A::Sharp))
        .add(note(pitch(L::A, 5, -1), D::Quarter, A::Flat))
        .add(note(pitch(L::D, 4, -1), D::Quarter, A::Flat))
        .add(bar(BarKind::Final));
    StaffModel beams;
    beams.time = {6, 8};
    // Notes sharing a beam number form one group. The 6/8 bar is two groups of three eighths. In
    // the second bar each group lasts a quarter: four sixteenths; a dotted eighth and a sixteenth;
    // two sixteenths and an eighth. Together they make 3/4 = 6/8.
    beams.add(note(pitch(L::G, 4), D::Eighth).beam(1))
        .add(note(pitch(L::B, 4), D::Eighth).beam(1))
        .add(note(pitch(L::D, 5), D::Eighth).beam(1))
        .add(note(pitch(L::F, 5), D::Eighth).beam(2))
        .add(note(pitch(L::E, 5), D::Eighth).beam(2))
        .add(note(pitch(L::C, 5), D::Eighth).beam(2))
        .add(bar())
        .add(note(pitch(L::C, 4), D::Sixteenth).beam(3))
        .add(note(pitch(L::D, 4), D::Sixteenth).beam(3))
        .add(note(pitch(L::E, 4), D::Sixteenth).beam(3))
        .add(note(pitch(L::F, 4), D::Sixteenth).beam(3))
        .add(note(pitch(L::G, 4), D::Eighth).dotted().beam(4))
        .add(note(pitch(L::A, 4), D::Sixteenth).beam(4))
        .add(note(pitch(L::D, 5, 1), D::Sixteenth, A::Sharp).beam(5))
        .add(note(pitch(L::F, 5), D::Sixteenth).beam(5))
        .add(note(pitch(L::A, 5), D::Eighth).beam(5))
        .add(bar());
    StaffModel tie;
    tie.time = {4, 4};
    // The whole note is tied over the bar line to a quarter. The second bar then holds 1 + 2 + 1
    // quarters, its half tied to the last quarter.
    tie.add(note(pitch(L::B, 4), D::Whole).tie())
        .add(bar())
        .add(note(pitch(L::B, 4), D::Quarter))
        .add(note(pitch(L::G, 4), D::Half).tie())
        .add(note(pitch(L::G, 4), D::Quarter))
        .add(bar(BarKind::Double));
    Sheet s(review);
    s.add(staffPicture(QStringLiteral("accidentals"), acc));
    s.addRow({staffPicture(QStringLiteral("beams in 6/8"), beams),
              staffPicture(QStringLiteral("ties"), tie)});
    return s;
}

// The sign follows the sign of the alteration: h(L::E, 4, -1) gives a flat head, and zero gives no
// sign, never a natural.
Head h(Letter l, int octave, int alteration = 0) {
    const A a = alteration > 0 ? A::Sharp : alteration < 0 ? A::Flat : A::None;
    return {pitch(l, octave, alteration), a};
}

Sheet chords() {
    StaffModel m;
    // Chord names are written upwards in italics.
    auto name = [](const char* text) {
        Label l;
        l.text = QString::fromUtf8(text);
        l.upwards = true;
        l.style.italic = true;
        return l;
    };
    // Chords with no duration given take the default of chord(). The seconds show neighbouring
    // heads, and the last chord carries three sharps on one stem.
    m.add(chord({h(L::C, 4), h(L::E, 4), h(L::G, 4), h(L::C, 5)}))
        .add(chord({h(L::E, 4), h(L::G, 4), h(L::C, 5)}))
        .add(chord({h(L::C, 4), h(L::E, 4, -1), h(L::G, 4)}).label(name("до минор")))
        .add(chord({h(L::F, 4), h(L::A, 4), h(L::C, 5), h(L::E, 5, -1)})
                 .label(name("фа септаккорд")))
        .add(
            chord({h(L::D, 4), h(L::F, 4, 1), h(L::A, 4), h(L::C, 5)}).label(name("ре септаккорд")))
        .add(chord({h(L::A, 4), h(L::C, 5, 1), h(L::E, 5)}, D::Half).label(name("ля мажор")))
        .add(chord({h(L::B, 4), h(L::D, 5), h(L::F, 5, 1)}, D::Quarter).label(name("си минор")))
        .add(chord({h(L::E, 4), h(L::F, 4)}, D::Quarter).label(name("секунда")))
        .add(chord({h(L::F, 5), h(L::G, 5)}, D::Quarter).label(name("секунда")))
        .add(chord({h(L::C, 5), h(L::D, 5)}).label(name("секунда")))
        .add(chord({h(L::G, 4), h(L::A, 4, 1), h(L::C, 5, 1)}, D::Eighth).label(name("три знака")))
        .add(bar(BarKind::Final));
    // The bracket covers elements 0 and 1, the two C major voicings, with its name below.
    m.brackets.append({0, 1, Side::Below, name("до мажор")});
    Sheet s(review);
    s.add(staffPicture(QStringLiteral("chords"), m));
    return s;
}

Sheet keySignatures() {
    // 14 * 0.8 = 11.2 pixels per unit, because each row holds ten staves.
    Sheet s(review * 0.8);
    for (Clef clef : {Clef::Treble, Clef::Bass}) {
        QList<Picture> row;
        // From -4 to 5 gives ten staves per clef, one row per clef. Negative counts are flat keys,
        // as the chart below pairs -1 with F major.
        for (int fifths = -4; fifths <= 5; ++fifths) {
            StaffModel m;
            m.clef = clef;
            m.keyFifths = fifths;
            row.append(staffPicture(
                QStringLiteral("%1 clef, %2 fifths")
                    .arg(clef == Clef::Treble ? QStringLiteral("treble") : QStringLiteral("bass"))
                    .arg(fifths),
                m));
        }
        s.addRow(row);
    }
    return s;
}

Sheet timeSignatures() {
    QList<Picture> row;
    // The first entry is common time: its label comes from the common flag, and its beats are 0.
    const TimeSignature times[] = {{0, 4, true}, {4, 4}, {2, 4}, {3, 4}, {3, 8}, {6, 8}};
    for (const TimeSignature& t : times) {
        StaffModel m;
        // One sharp in the key shows where the time signature stands after the key signature.
        m.keyFifths = 1;
        m.time = t;
        m.add(rest(D::Quarter)).add(bar(BarKind::Final));
        row.append(staffPicture(t.common ? QStringLiteral("common time")
                                         : QStringLiteral("%1/%2").arg(t.beats).arg(t.unit),
                                m));
    }
    Sheet s(review);
    s.addRow(row);
    return s;
}

Sheet labelledScale() {
    StaffModel m;
    m.spacing = 0.6;
    const Pitch notes[] = {pitch(L::C, 4), pitch(L::D, 4), pitch(L::E, 4),     pitch(L::F, 4),
                           pitch(L::G, 4), pitch(L::A, 4), pitch(L::B, 4, -1), pitch(L::B, 4),
                           pitch(L::C, 5), pitch(L::D, 5), pitch(L::E, 5),     pitch(L::F, 5),
                           pitch(L::A, 5)};
    // Only the B flat gets a sign; every other note in the list has no alteration.
    for (const Pitch& p : notes)
        m.add(note(p, D::Whole, p.alteration < 0 ? A::Flat : A::None)
                  .label(syllable(p.letter) + QLatin1Char('\n') + letterName(p)));
    // A red arrow between two points in staff units, starting left of the first note.
    m.arrows.append({QPointF(-1.2, 7.5), QPointF(0.9, 5.2), QColor(200, 0, 0)});
    Sheet s(review);
    s.add(staffPicture(QStringLiteral("labelled scale with an arrow"), m));
    return s;
}

// Thirteen whole notes at fixed places, fitted into a wide rectangle in twips, with the
// rectangles a pointing window would lay over the heads drawn in red.
Sheet fittedToRectangle() {
    // Example: the frame is 10215 / 105 ≈ 97.29 units wide and 1155 / 105 = 11 units high,
    // starting 3.4 units above.
    const double twipsPerUnit = 105;
    StaffModel m;
    m.frame = QRectF(0, -3.4, 10215 / twipsPerUnit, 1155 / twipsPerUnit);
    const struct {
        Pitch p;
        double centreTwips;
    } notes[] = {{pitch(L::D, 4), 1560}, {pitch(L::B, 4), 2272}, {pitch(L::E, 4), 2962},
                 {pitch(L::A, 5), 3322}, {pitch(L::G, 4), 4222}, {pitch(L::C, 4), 5092},
                 {pitch(L::F, 5), 5632}, {pitch(L::D, 5), 6232}, {pitch(L::F, 4), 7057},
                 {pitch(L::G, 5), 7320}, {pitch(L::A, 4), 7987}, {pitch(L::C, 5), 8857},
                 {pitch(L::E, 5), 9697}};
    for (const auto& n : notes)
        m.add(note(n.p).at((n.centreTwips - 90) / twipsPerUnit));
    const StaffLayout layout(m);
    Picture picture{QStringLiteral("13 notes at given places, their head rectangles in red"),
                    layout.frame(), layout.drawing()};
    // The head rectangles are drawn into the picture's own recording after layout, so they appear
    // both in the PNG and in the text; there is one per layout element.
    for (int i = 0; i < layout.elementCount(); ++i)
        picture.drawing.rect(layout.headRect(i), Qt::transparent, Qt::red, 0.1);
    // 15 twips to a pixel, shown half as large again.
    Sheet s(twipsPerUnit / 15 * 1.5);
    s.add(picture);
    return s;
}

// Staves side by side in rows under a heading: key signatures in equal columns with
// two-line captions, and one-bar examples each as wide as it needs.
Sheet chart() {
    StaffChart keys;
    keys.heading = QStringLiteral("Тональности");
    keys.equalColumns = true;
    keys.captionStyle.colour = QColor(0, 0, 192);
    const char* names[] = {"до мажор\nили ля минор", "соль мажор\nили ми минор",
                           "ре мажор\nили си минор", "фа мажор\nили ре минор",
                           "си-бемоль мажор\nили соль минор"};
    const int fifths[] = {0, 1, 2, -1, -2};
    QList<ChartStaff> sharps, flats;
    // Non-negative fifths go to the sharps row (0, 1, 2) and negative ones to the flats row (-1,
    // -2), giving rows of three and two.
    for (int i = 0; i < 5; ++i) {
        StaffModel m;
        m.keyFifths = fifths[i];
        (fifths[i] >= 0 ? sharps : flats).append({m, QString::fromUtf8(names[i])});
    }
    keys.rows = {sharps, flats};

    StaffChart bars;
    bars.heading = QStringLiteral("Examples");
    const TimeSignature times[] = {{0, 4, true}, {2, 4}, {3, 8}};
    QList<ChartStaff> row;
    for (const TimeSignature& t : times) {
        StaffModel m;
        m.keyFifths = 1;
        m.time = t;
        // Common time counts as 8 eighths; otherwise 2/4 gives 2 * 8 / 4 = 4 and 3/8 gives 3.
        const int eighths = t.common ? 8 : t.beats * 8 / t.unit;
        for (int k = 0; k < eighths; ++k)
            m.add(k % 3 == 2 ? rest(D::Eighth) : note(pitch(L::G, 4), D::Eighth).beam(k / 3));
        m.add(bar(BarKind::Final));
        row.append({m, QString()});
    }
    bars.rows = {row};
    Sheet s(review);
    s.add(chartPicture(QStringLiteral("key signatures in equal columns"), keys));
    s.add(chartPicture(QStringLiteral("one-bar examples in a row"), bars));
    return s;
}

// Names written upwards under chords, in one line and in two lines side by side, and under
// a bracket over two voicings.
Sheet turnedLabels() {
    StaffModel m;
    auto name = [](const char* text) {
        Label l;
        l.text = QString::fromUtf8(text);
        l.upwards = true;
        l.style.italic = true;
        return l;
    };
    // The same B flat chord appears twice, to compare a one-line name with a two-line one.
    m.add(chord({h(L::A, 4), h(L::C, 5), h(L::E, 5)}))
        .add(chord({h(L::E, 4), h(L::A, 4), h(L::C, 5)}))
        .add(chord({h(L::B, 4, -1), h(L::D, 5), h(L::F, 5)}).label(name("си бемоль мажор")))
        .add(chord({h(L::B, 4, -1), h(L::D, 5), h(L::F, 5)}).label(name("си бемоль\nмажор")))
        .add(chord({h(L::E, 4), h(L::G, 4, 1), h(L::B, 4), h(L::D, 5)})
                 .label(name("ми\nсептаккорд")))
        .add(bar(BarKind::Final));
    m.brackets.append({0, 1, Side::Below, name("ля\nминор")});
    Sheet s(review);
    s.add(staffPicture(QStringLiteral("turned labels in one and two lines"), m));
    return s;
}

// Text with music signs in it: a caption wrapped under the labels of a staff, and signs
// standing alone as symbols.
Sheet textWithSigns() {
    StaffModel m;
    m.spacing = 1.4;
    // Zero alteration is given an explicit natural here. The Russian name is split onto one line
    // per word.
    for (const Pitch& p : {pitch(L::F, 4, 1), pitch(L::B, 4, -1), pitch(L::B, 4)})
        m.add(note(p, D::Whole,
                   p.alteration > 0   ? A::Sharp
                   : p.alteration < 0 ? A::Flat
                                      : A::Natural)
                  .label(russianName(p).replace(QLatin1Char(' '), QLatin1Char('\n'))));
    m.add(bar(BarKind::Final));
    Caption text;
    text.text = QStringLiteral("Диез (♯) повышает ноту, бемоль (♭) понижает, бекар (♮) отменяет "
                               "их: ф♯, си♭, си♮.");
    text.style.colour = QColor(0, 0, 192);
    text.topLeft = QPointF(0, 0.4);
    // The caption wraps at 16 units and sits under the note labels, 0.4 below its anchor.
    text.underLabels = true;
    text.width = 16;
    m.captions.append(text);
    QList<Picture> signs;
    // Each sign is a lone symbol at size 4 on a staff with no clef and no lines; the last mixes
    // signs with other characters.
    for (const char* sign : {"♯", "♭", "♮", "=♯+♭"}) {
        StaffModel one;
        one.clef = Clef::None;
        one.staffLines = false;
        Element e = symbol(QString::fromUtf8(sign));
        // std::get reaches the Symbol held in the element's variant, and throws
        // std::bad_variant_access if it holds another alternative.
        std::get<Symbol>(e.item).style.size = 4;
        one.add(e);
        signs.append(staffPicture(QString::fromUtf8(sign), one));
    }
    Sheet s(review);
    s.add(staffPicture(QStringLiteral("a caption with signs under the labels"), m));
    s.addRow(signs);
    return s;
}

} // namespace

// The order here is the order of files written. Each name must pass Gallery's name check and be
// unique across all sources.
QList<Sample> staffSamples() {
    return {
        {QStringLiteral("staff-treble-notes"), notesInOrder(Clef::Treble, 4, 6)},
        {QStringLiteral("staff-bass-notes"), notesInOrder(Clef::Bass, 2, 4)},
        {QStringLiteral("staff-durations-rests"), durations()},
        {QStringLiteral("staff-accidentals-beams-ties"), accidentalsAndBeams()},
        {QStringLiteral("staff-chords"), chords()},
        {QStringLiteral("staff-key-signatures"), keySignatures()},
        {QStringLiteral("staff-time-signatures"), timeSignatures()},
        {QStringLiteral("staff-labelled-scale"), labelledScale()},
        {QStringLiteral("staff-fitted"), fittedToRectangle()},
        {QStringLiteral("staff-chart"), chart()},
        {QStringLiteral("staff-turned-labels"), turnedLabels()},
        {QStringLiteral("staff-text-with-signs"), textWithSigns()},
    };
}

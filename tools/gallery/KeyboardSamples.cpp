#include "KeyboardSamples.h"

#include "Sheet.h"

#include "notation/KeyboardModel.h"

using namespace notation;

namespace {

constexpr double review = 26; // pixels per white key on the review sheets
const QColor red(220, 30, 30);

// Three octaves from E with every A red, and the same keyboard labelled with syllables and
// letters, a dark line before each C.
Sheet labelledWhiteKeys() {
    KeyboardModel red_a;
    for (int octave = 3; octave <= 5; ++octave)
        red_a.fills.insert(pitch(Letter::A, octave).midi(), red);
    KeyboardModel named;
    named.octaveLines = true;
    for (int d = named.first.diatonic(); d <= named.last.diatonic(); ++d) {
        const Pitch p{static_cast<Letter>(d % 7), d / 7, 0};
        KeyLabel l;
        l.key = p.midi();
        l.text = syllable(p.letter) + QLatin1Char('\n') + letterName(p);
        named.labels.append(l);
    }
    Sheet s(review);
    s.add(keyboardPicture(QStringLiteral("three octaves from E, every A red"), red_a));
    s.add(keyboardPicture(QStringLiteral("white keys named, a line before each C"), named));
    return s;
}

// Four octaves cut through a D at each end, every C-sharp red; an octave with both names of
// every black key over it, one key outlined and a caption under the keys.
Sheet blackKeys() {
    KeyboardModel wide;
    wide.first = pitch(Letter::D, 3);
    wide.last = pitch(Letter::D, 7);
    wide.firstShown = 0.5;
    wide.lastShown = 0.5;
    for (int octave = 3; octave <= 6; ++octave)
        wide.fills.insert(pitch(Letter::C, octave, 1).midi(), red);

    KeyboardModel named;
    named.first = pitch(Letter::C, 4);
    named.last = pitch(Letter::E, 5);
    named.labelStyle.size = 0.42;
    const struct {
        Pitch key;
        const char* text;
        double dx;
        double dy;
    } names[] = {{pitch(Letter::C, 4, 1), "до диез\nили ре бемоль", 0, 0},
                 {pitch(Letter::D, 4, 1), "ре диез\nили ми бемоль", 0, 0},
                 {pitch(Letter::F, 4, 1), "фа диез\nили соль бемоль", 0, 0},
                 {pitch(Letter::G, 4, 1), "соль диез\nили ля бемоль", 0, 0},
                 {pitch(Letter::A, 4, 1), "ля диез\nили си бемоль", 0.6, 0}};
    for (const auto& n : names)
        named.labels.append(
            {n.key.midi(), QString::fromUtf8(n.text), QColor(0, 0, 128), red, QPointF(n.dx, n.dy)});
    named.outlines.append({pitch(Letter::D, 4, 1).midi(), red, 0.1});
    TextStyle caption = named.labelStyle;
    caption.colour = QColor(0, 0, 160);
    named.captions.append({QPointF(0, named.whiteLength + 0.4),
                           QStringLiteral("Диез повышает ноту на полтона,\n"
                                          "бемоль понижает её на полтона."),
                           caption});
    Sheet s(review);
    s.add(keyboardPicture(QStringLiteral("four octaves cut through D, every C sharp red"), wide));
    s.add(keyboardPicture(QStringLiteral("black keys with both names, one outlined, a caption"),
                          named));
    return s;
}

} // namespace

QList<Sample> keyboardSamples() {
    return {{QStringLiteral("keyboard-white-keys"), labelledWhiteKeys()},
            {QStringLiteral("keyboard-black-keys"), blackKeys()}};
}

#pragma once

#include "notation/Canvas.h"
#include "notation/Pitch.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <variant>

namespace notation {

// The description of a staff picture: clef, signatures and a row of elements. Every length
// is in staff units (one unit = the distance between two staff lines).

enum class Duration { Whole, Half, Quarter, Eighth, Sixteenth };
enum class Accidental { None, Sharp, Flat, Natural };
enum class StemDirection { Auto, Up, Down };
enum class BarKind { Single, Double, Final };
enum class Side { Below, Above };

struct TimeSignature {
    int beats = 0; // 0: no time signature
    int unit = 4;
    bool common = false; // the C sign instead of numbers
    bool present() const { return common || beats > 0; }
};

// Text under or over the staff. Lines are separated by '\n'. All labels on one side of a
// staff share their first baseline, so rows of syllables and letters line up.
struct Label {
    QString text;
    Side side = Side::Below;
    bool upwards = false; // turned to read from bottom to top, its lines side by side
    TextStyle style;
};

struct Head {
    Pitch pitch;
    Accidental accidental = Accidental::None; // the sign written before the head
};

// A note is a chord with one head.
struct Chord {
    QList<Head> heads;
    Duration duration = Duration::Whole;
    StemDirection stem = StemDirection::Auto;
    int beamGroup = -1;     // neighbouring chords with the same group number >= 0 share beams
    bool tieToNext = false; // tie each head to the same pitch in the next chord
};

struct Rest {
    Duration duration = Duration::Quarter;
};

struct BarLine {
    BarKind kind = BarKind::Single;
};

// Text standing on the staff as a symbol, centred on the middle line ("=" or "+"); the
// signs ♯, ♭ and ♮ in it are drawn as music signs.
struct Symbol {
    QString text;
    TextStyle style;
};

struct Element {
    std::variant<Chord, Rest, BarLine, TimeSignature, Symbol> item;
    int dots = 0;
    std::optional<double> x; // fixed x of the note head's centre (of the symbol for others)
    QList<Label> labels;
    QColor colour = Qt::black;

    Element& at(double centreX);
    Element& dotted(int count = 1);
    Element& beam(int group);
    Element& tie();
    Element& stem(StemDirection d);
    Element& label(const QString& text, Side side = Side::Below, bool upwards = false);
    Element& label(const Label& l);
    Element& inColour(QColor c);
    const Chord* chord() const { return std::get_if<Chord>(&item); }
    const Rest* rest() const { return std::get_if<Rest>(&item); }
};

Element note(Pitch p, Duration d = Duration::Whole, Accidental a = Accidental::None);
Element chord(const QList<Head>& heads, Duration d = Duration::Whole);
Element rest(Duration d);
Element bar(BarKind kind = BarKind::Single);
Element timeChange(TimeSignature t);
Element symbol(const QString& text);

// A bracket over or under a run of elements, with an optional label centred beyond it.
struct Bracket {
    int first = 0;
    int last = 0;
    Side side = Side::Above;
    std::optional<Label> label;
};

// A straight arrow with a head at `to`, e.g. pointing at the clef.
struct Arrow {
    QPointF from;
    QPointF to;
    QColor colour = Qt::black;
};

struct StaffModel {
    Clef clef = Clef::Treble;
    int keyFifths = 0; // sharps (1..7) or, negative, flats (-1..-7)
    TimeSignature time;
    QList<Element> elements;
    QList<Bracket> brackets;
    QList<Arrow> arrows;
    QList<Caption> captions;

    bool staffLines = true;
    double spacing = 1.0;             // factor on the automatic distances between elements
    std::optional<double> staffWidth; // length of the staff lines; automatic if unset
    std::optional<QRectF> frame;      // the picture's extent; automatic if unset
    QColor background = Qt::transparent;
    QColor ink = Qt::black; // staff lines, clef, signatures, bar lines

    StaffModel& add(const Element& e) {
        elements.append(e);
        return *this;
    }
};

} // namespace notation

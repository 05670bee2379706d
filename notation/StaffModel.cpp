/*
 * Builds staff descriptions: free functions wrap a chord, rest, bar line, time signature or symbol
 * into an Element, and each Element setter returns the element itself so calls chain, as in
 * note(p).dotted().beam(0).label(text). The beam, tie and stem setters change only a chord item;
 * on any other item they leave it as it is and still return the element.
 */
#include "notation/StaffModel.h"

namespace notation {

Element& Element::at(double centreX) {
    x = centreX;
    return *this;
}

Element& Element::dotted(int count) {
    dots = count;
    return *this;
}

Element& Element::beam(int group) {
    if (auto* c = std::get_if<Chord>(&item))
        c->beamGroup = group;
    return *this;
}

Element& Element::tie() {
    if (auto* c = std::get_if<Chord>(&item))
        c->tieToNext = true;
    return *this;
}

Element& Element::stem(StemDirection d) {
    if (auto* c = std::get_if<Chord>(&item))
        c->stem = d;
    return *this;
}

// Builds a Label with the default style and appends it through the Label overload, so labels pile
// up in the order they are added.
Element& Element::label(const QString& text, Side side, bool upwards) {
    Label l;
    l.text = text;
    l.side = side;
    l.upwards = upwards;
    return label(l);
}

Element& Element::label(const Label& l) {
    labels.append(l);
    return *this;
}

Element& Element::inColour(QColor c) {
    colour = c;
    return *this;
}

Element note(Pitch p, Duration d, Accidental a) {
    return chord({Head{p, a}}, d);
}

namespace {
template <typename T> Element element(const T& item) {
    Element e;
    e.item = item;
    return e;
}
} // namespace

Element chord(const QList<Head>& heads, Duration d) {
    Chord c;
    c.heads = heads;
    c.duration = d;
    return element(c);
}

Element rest(Duration d) {
    return element(Rest{d});
}
Element bar(BarKind kind) {
    return element(BarLine{kind});
}
Element timeChange(TimeSignature t) {
    return element(t);
}

// Symbols are drawn at text size 2.2, larger than the TextStyle default.
Element symbol(const QString& text) {
    Symbol s{text, TextStyle{}};
    s.style.size = 2.2;
    return element(s);
}

} // namespace notation

#pragma once

#include "notation/Canvas.h"
#include "notation/Pitch.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <optional>

namespace notation {

// The description of a stretch of piano keyboard. Keys are named by MIDI number
// (Pitch::midi(): C4 = 60). Lengths are in keyboard units: one unit = one white key's width.

// Text under a white key, or over a black key with a pointer line down to it.
struct KeyLabel {
    KeyLabel() = default;
    KeyLabel(int key, const QString& text, QColor colour = Qt::black, QColor pointer = Qt::red,
             QPointF offset = {})
        : key(key), text(text), colour(colour), pointer(pointer), offset(offset) {}

    int key = 60;
    QString text; // lines separated by '\n'
    QColor colour = Qt::black;
    QColor pointer = Qt::red; // line from an over-key label to its key
    QPointF offset;           // moves the text from its automatic place
};

struct KeyOutline {
    int key = 60;
    QColor colour = Qt::red;
    double width = 0.08;
};

struct KeyboardModel {
    Pitch first = pitch(Letter::E, 3); // leftmost white key (its alteration is ignored)
    Pitch last = pitch(Letter::B, 5);  // rightmost white key
    double firstShown = 1.0;           // part of the end keys on view: 1 whole, 0.5 cut in half
    double lastShown = 1.0;

    double whiteLength = 5.0; // how far the white keys reach down
    double blackWidth = 0.58;
    double blackLength = 3.1;

    QHash<int, QColor> fills; // keys drawn in a colour
    QList<KeyLabel> labels;
    QList<KeyOutline> outlines;
    QList<Caption> captions;  // free text, e.g. a note under the keys
    bool octaveLines = false; // a dark line between each B and the C after it
    QColor octaveLineColour = QColor(40, 40, 40);

    QColor white = Qt::white;
    QColor black = QColor(20, 20, 20);
    QColor edges = QColor(60, 60, 60);
    TextStyle labelStyle = {QStringLiteral("Liberation Sans"), 0.5, false, false, Qt::black};
    std::optional<QRectF> frame; // the picture's extent; automatic if unset
};

} // namespace notation

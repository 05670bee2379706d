/*
 * Lays out a keyboard description in keyboard units and records its whole drawing once, in the
 * constructor. Each white key from first to last gets a unit-wide column, black keys are appended
 * after all the white keys, and every rect is clipped to the visible stretch set by firstShown and
 * lastShown. The constructor then draws keys, labels and captions in that order, so later calls
 * paint over earlier ones. The frame is derived from the bounds of the recorded text. keyRect,
 * keyOutline and keyAt search keys_ linearly.
 */
#include "notation/KeyboardLayout.h"

#include "notation/TextMetrics.h"

#include <algorithm>

namespace notation {

namespace {
// Black keys sit off the centre of the gap between their white keys, as on a piano: the
// octave's twelve keys share its width evenly at the top. Offsets for the black key right
// of C, D, F, G and A.
double blackOffset(Letter left) {
    // Example: the black key right of the first C is centred at 1 - 0.1 = 0.9.
    switch (left) {
    case Letter::C:
        return -0.1;
    case Letter::D:
        return 0.1;
    case Letter::F:
        return -1.0 / 7;
    case Letter::A:
        return 1.0 / 7;
    default:
        return 0;
    }
}

bool hasBlackRight(Letter l) {
    return l != Letter::E && l != Letter::B;
}
} // namespace

KeyboardLayout::KeyboardLayout(const KeyboardModel& model) : model_(model) {
    // From the diatonic index, index % 7 gives the letter and index / 7 the octave. The count is
    // at least 1, even when last lies left of first.
    const int firstD = model.first.diatonic();
    const int count = std::max(1, model.last.diatonic() - firstD + 1);
    // Example: firstShown 0.5 gives left_ = 0.5, cutting the first key in half. The clamp keeps at
    // least 0.05 of each end key on view; with ten keys and lastShown 1, right_ = 10.
    left_ = 1.0 - std::clamp(model.firstShown, 0.05, 1.0);
    right_ = count - 1 + std::clamp(model.lastShown, 0.05, 1.0);
    const QRectF visible(left_, 0, right_ - left_, model.whiteLength);
    for (int i = 0; i < count; ++i) {
        const Pitch p{static_cast<Letter>((firstD + i) % 7), (firstD + i) / 7, 0};
        keys_.append({p.midi(), false, QRectF(i, 0, 1, model.whiteLength).intersected(visible)});
    }
    // The loop stops before the last white key, which never gets a black key to its right. Because
    // all white keys were appended first, keys_[i] is the i-th white key, and the black key's MIDI
    // number is one above it.
    for (int i = 0; i + 1 < count; ++i) {
        const Letter l = static_cast<Letter>((firstD + i) % 7);
        if (!hasBlackRight(l))
            continue;
        // Example: for C at i = 0, the centre is 0.9, so with width 0.58 the rect runs from 0.61
        // to 1.19. Clipping can shrink the rect on a cut end key, or leave it empty.
        const double centre = i + 1 + blackOffset(l);
        const QRectF r(centre - model.blackWidth / 2, 0, model.blackWidth, model.blackLength);
        keys_.append({keys_[i].midi + 1, true, r.intersected(visible)});
    }
    drawKeys();
    drawLabels();
    drawCaptions();
    // An explicit frame in the model wins. Otherwise the visible keys are united with every text
    // call's recorded rect and given a 0.1 margin; pointer lines are not included.
    if (model.frame) {
        frame_ = *model.frame;
    } else {
        QRectF all = visible;
        for (const RecordingCanvas::Call& c : drawing_.calls())
            if (c.kind == RecordingCanvas::Kind::Text)
                all = all.united(c.rect);
        frame_ = all.adjusted(-0.1, -0.1, 0.1, 0.1);
    }
}

QList<int> KeyboardLayout::blackKeys() const {
    QList<int> out;
    for (const Key& k : keys_)
        if (k.black)
            out.append(k.midi);
    return out;
}

// Returns the rect of the first key with this MIDI number, or an empty QRectF when none is found.
QRectF KeyboardLayout::keyRect(int midi) const {
    for (const Key& k : keys_)
        if (k.midi == midi)
            return k.rect;
    return {};
}

// A white key's column has each overlapping black rect cut out of it, and simplified() merges what
// remains into one outline.
QPainterPath KeyboardLayout::keyOutline(int midi) const {
    const auto key =
        std::find_if(keys_.begin(), keys_.end(), [midi](const Key& k) { return k.midi == midi; });
    QPainterPath shape;
    if (key == keys_.end() || key->rect.isEmpty())
        return shape;
    shape.addRect(key->rect);
    if (key->black)
        return shape;
    for (const Key& k : keys_)
        if (k.black && k.rect.intersects(key->rect)) {
            QPainterPath cover;
            cover.addRect(k.rect);
            shape = shape.subtracted(cover);
        }
    return shape.simplified();
}

// Black keys are checked first because they lie on top of the white columns.
int KeyboardLayout::keyAt(QPointF p) const {
    for (const Key& k : keys_)
        if (k.black && k.rect.contains(p))
            return k.midi;
    for (const Key& k : keys_)
        if (!k.black && k.rect.contains(p))
            return k.midi;
    return -1;
}

void KeyboardLayout::drawKeys() {
    const double edge = 0.05;
    auto fill = [&](const Key& k) {
        // A colour given in fills for this MIDI number replaces the plain white or black.
        return model_.fills.value(k.midi, k.black ? model_.black : model_.white);
    };
    for (const Key& k : keys_)
        if (!k.black)
            drawing_.rect(k.rect, fill(k), model_.edges, edge);
    // The octave line is drawn at the left edge of each C, unless that edge is the visible left
    // edge. It is drawn after the white keys and before the black ones.
    if (model_.octaveLines)
        for (const Key& k : keys_)
            if (!k.black && k.midi % 12 == 0 && k.rect.left() > left_)
                drawing_.line(QPointF(k.rect.left(), 0), QPointF(k.rect.left(), model_.whiteLength),
                              0.12, model_.octaveLineColour);
    for (const Key& k : keys_)
        if (k.black)
            drawing_.rect(k.rect, fill(k), model_.black, edge);
    // The rect is inset by half the stroke width, so the outline stays inside the key.
    for (const KeyOutline& o : model_.outlines) {
        const QRectF r = keyRect(o.key);
        if (!r.isEmpty())
            drawing_.rect(r.adjusted(o.width / 2, o.width / 2, -o.width / 2, -o.width / 2),
                          Qt::transparent, o.colour, o.width);
    }
}

void KeyboardLayout::drawLabels() {
    const TextStyle base = model_.labelStyle;
    const double spacing = TextMetrics::lineSpacing(base);
    const double ascent = TextMetrics::ascent(base);
    const double descent = TextMetrics::descent(base);
    QList<QPair<int, QRectF>> placed; // row and extent of the labels over the keys
    for (const KeyLabel& l : model_.labels) {
        const QRectF r = keyRect(l.key);
        if (r.isEmpty())
            continue;
        TextStyle style = base;
        style.colour = l.colour;
        const QStringList lines = l.text.split(QLatin1Char('\n'));
        const int count = static_cast<int>(lines.size());
        // Pitch classes 1, 3, 6, 8 and 10 (C♯, D♯, F♯, G♯, A♯) are the black keys.
        const bool black = l.key % 12 == 1 || l.key % 12 == 3 || l.key % 12 == 6 ||
                           l.key % 12 == 8 || l.key % 12 == 10;
        if (!black) {
            // Under the white key, centred on it.
            for (int k = 0; k < count; ++k)
                drawing_.text(
                    lines[k],
                    {QPointF(r.center().x(), model_.whiteLength + 0.25 + ascent + k * spacing) +
                         l.offset,
                     HAlign::Centre, VAlign::Baseline},
                    style);
            continue;
        }
        // Over the keyboard, with a pointer line down into the black key; a label that would
        // run into one already placed goes a row higher.
        double width = 0;
        for (const QString& line : lines)
            width = std::max(width, TextMetrics::width(line, style));
        const double x = r.center().x() + l.offset.x();
        int row = 0;
        // A label clashes with one already on the same row when their horizontal extents come
        // within 0.2 of each other. The row goes up until no clash is left; placed records only
        // the x extent.
        while (std::any_of(placed.begin(), placed.end(), [&](const QPair<int, QRectF>& o) {
            return o.first == row && x - width / 2 < o.second.right() + 0.2 &&
                   x + width / 2 > o.second.left() - 0.2;
        }))
            ++row;
        placed.append({row, QRectF(x - width / 2, 0, width, 1)});
        const double rowHeight = count * spacing + 0.25;
        const QPointF anchor = QPointF(r.center().x(), -0.6 - row * rowHeight) + l.offset;
        for (int k = 0; k < count; ++k)
            drawing_.text(lines[k],
                          {anchor - QPointF(0, descent + (count - 1 - k) * spacing), HAlign::Centre,
                           VAlign::Baseline},
                          style);
        // The pointer runs from just below the text to 30% down the black key at its centre; the
        // label's offset moves only the text end.
        drawing_.line(anchor + QPointF(0, 0.1), QPointF(r.center().x(), r.height() * 0.3), 0.06,
                      l.pointer);
    }
}

// Each caption line is top-aligned at topLeft and stepped down by the style's line spacing.
void KeyboardLayout::drawCaptions() {
    for (const Caption& c : model_.captions) {
        const QStringList lines = c.text.split(QLatin1Char('\n'));
        const double lineSpacing = TextMetrics::lineSpacing(c.style);
        for (int k = 0; k < lines.size(); ++k)
            drawing_.text(lines[k],
                          {c.topLeft + QPointF(0, k * lineSpacing), HAlign::Left, VAlign::Top},
                          c.style);
    }
}

} // namespace notation

/*
 * Lays out one staff and records its drawing. The constructor runs in a fixed order: the prefix of
 * clef, key and time signature, then the elements from left to right, then beams, chords, ties,
 * labels and extras. Placement fills elements_ and chords_, which drawChord and the frame
 * computation then read. Shapes go to front_, while staff lines go to drawing_, onto which front_
 * is then replayed. y runs downwards in staff units, with the top line at 0 and the bottom line at
 * 4.
 */
#include "notation/StaffLayout.h"

#include "notation/Engraving.h"
#include "notation/GlyphShapes.h"
#include "notation/Glyphs.h"
#include "notation/KeySignature.h"
#include "notation/SignedText.h"
#include "notation/TextMetrics.h"

#include <algorithm>

namespace notation {

using namespace engraving;

namespace {

// Time signature numbers: a bold serif face, each digit two staff spaces high.
TextStyle timeDigitStyle(QColor colour) {
    TextStyle s;
    s.family = QStringLiteral("Caladea");
    s.bold = true;
    s.size = 3.1;
    s.colour = colour;
    return s;
}

double timeSignatureWidth(const TimeSignature& t) {
    if (t.common)
        return GlyphShapes::bounds(glyph::commonTime).width();
    const TextStyle s = timeDigitStyle(Qt::black);
    // The wider of the two numbers sets the width.
    return std::max(TextMetrics::width(QString::number(t.beats), s),
                    TextMetrics::width(QString::number(t.unit), s));
}

void drawTimeSignature(RecordingCanvas& out, const TimeSignature& t, double centreX,
                       QColor colour) {
    if (t.common) {
        const QRectF b = GlyphShapes::bounds(glyph::commonTime);
        out.glyph(glyph::commonTime, QPointF(centreX - b.center().x(), 4), 1, colour, false);
        return;
    }
    const TextStyle s = timeDigitStyle(colour);
    // The digits are centred on y = 1 and y = 3, the middles of the staff's upper and lower
    // halves.
    out.text(QString::number(t.beats), {QPointF(centreX, 1), HAlign::Centre, VAlign::Centre}, s);
    out.text(QString::number(t.unit), {QPointF(centreX, 3), HAlign::Centre, VAlign::Centre}, s);
}

double gapAfter(Duration d, int dots) {
    // Indexed by Duration's value, in the order whole, half, quarter, eighth, sixteenth that the
    // rest table below shows; a dot multiplies by 1.25, so a dotted quarter gets 1.6 × 1.25 = 2.0.
    static const double gaps[] = {2.6, 2.0, 1.6, 1.25, 1.0};
    return gaps[static_cast<int>(d)] * (dots > 0 ? 1.25 : 1.0);
}

} // namespace

StaffLayout::StaffLayout(const StaffModel& model) : model_(model) {
    const int n = static_cast<int>(model.elements.size());
    elements_.resize(n);
    chords_.resize(n);
    beamed_.resize(n);
    const double start = layoutPrefix();
    layoutElements(start);
    layoutBeams();
    for (int i = 0; i < n; ++i)
        if (model.elements[i].chord())
            drawChord(i);
    drawTies();
    // Adding the staff's own rectangle makes content_ span the whole staff even with no elements.
    content_ = content_.united(QRectF(0, 0, staffWidth_, 4));
    for (const ElementGeometry& g : elements_)
        content_ = content_.united(g.bounds);
    drawLabels();
    drawExtras();

    // Staff lines go under everything else.
    if (model.staffLines)
        for (int line = 0; line < 5; ++line)
            drawing_.line(QPointF(0, line), QPointF(staffWidth_, line), staffLine, model.ink);
    // Staff lines were recorded first, so everything in front_ paints over them.
    front_.replay(drawing_);

    if (model.frame) {
        frame_ = *model.frame;
    } else {
        QRectF all = content_;
        // Recorded text calls carry rectangles that the element bounds miss; invalid ones are
        // skipped.
        for (const RecordingCanvas::Call& c : front_.calls())
            if (c.kind == RecordingCanvas::Kind::Text && c.rect.isValid())
                all = all.united(c.rect);
        frame_ = all.adjusted(-0.5, -0.6, 0.5, 0.6);
        // Besides the padding, the frame always reaches 0.2 past both ends of the staff lines.
        frame_.setLeft(std::min(frame_.left(), -0.2));
        frame_.setRight(std::max(frame_.right(), staffWidth_ + 0.2));
    }
}

double StaffLayout::layoutPrefix() {
    double x = 0.6;
    const QColor ink = model_.ink;
    if (model_.clef != Clef::None) {
        const char32_t cp = model_.clef == Clef::Treble ? glyph::gClef : glyph::fClef;
        const QRectF b = GlyphShapes::bounds(cp);
        front_.glyph(cp, QPointF(x - b.left(), 4), 1, ink, false);
        content_ = QRectF(x, 4 + b.top(), b.width(), b.height());
        x += b.width() + 0.8;
    }
    const QList<int> steps = keySignatureSteps(model_.clef, model_.keyFifths);
    for (int step : steps) {
        const bool sharpSign = model_.keyFifths > 0;
        const char32_t cp = sharpSign ? glyph::sharp : glyph::flat;
        const double s = sharpSign ? sharpScale : 1.0;
        const QRectF b = GlyphShapes::bounds(cp);
        const double y = stepY(step);
        // Sharps are centred on their step; flats are set where a black note head on that step
        // would be, using the head's centre.
        const double originY = sharpSign
                                   ? y - b.center().y() * s
                                   : y - GlyphShapes::bounds(glyph::noteheadBlack).center().y();
        front_.glyph(cp, QPointF(x - b.left() * s, originY), s, ink, false);
        x += b.width() * s + (sharpSign ? 0.05 : 0.1);
    }
    if (!steps.isEmpty())
        x += 0.8;
    if (model_.time.present()) {
        const double w = timeSignatureWidth(model_.time);
        drawTimeSignature(front_, model_.time, x + w / 2, ink);
        x += w + 1.2;
    }
    prefixEnd_ = x;
    // Elements start 0.4 past prefixEnd_; an empty staff with no set width ends at prefixEnd_ + 1.
    return x + 0.4;
}

void StaffLayout::layoutElements(double startX) {
    // Must run first: placeChord keeps each chord's stemUp across its reset of the geometry.
    chooseStemDirections();
    double cursor = startX;
    double labelsEnd = -1e9; // right end of the labels placed so far
    const int n = elementCount();
    for (int i = 0; i < n; ++i) {
        const Element& e = model_.elements[i];
        // Labels under and over the notes must not run into each other.
        double halfLabel = 0;
        for (const Label& l : e.labels) {
            const QStringList lines = l.text.split(QLatin1Char('\n'));
            // Upwards labels count one line spacing per line as their width; others take their
            // widest line, but at least one spacing. Half the width plus 0.3 keeps neighbours
            // apart.
            double w = TextMetrics::lineSpacing(l.style) * (l.upwards ? lines.size() : 1);
            if (!l.upwards)
                for (const QString& line : lines)
                    w = std::max(w, TextMetrics::width(line, l.style));
            halfLabel = std::max(halfLabel, w / 2 + 0.3);
        }
        double x = 0;
        // An explicit x skips the cursor and label checks, but still moves both on.
        if (e.x) {
            x = *e.x;
        } else {
            // An undrawn trial at x = 0 measures how far the element reaches left of its own x.
            placeElement(i, 0, false);
            // The left edge meets the cursor unless the labels would overlap: cursor 5 and a reach
            // of -0.6 give x = 5.6, unless labelsEnd + halfLabel is larger.
            x = std::max(cursor - elements_[i].bounds.left(), labelsEnd + halfLabel);
        }
        // An element without labels leaves labelsEnd unchanged, so later labels are checked
        // against the last labelled element.
        if (halfLabel > 0)
            labelsEnd = x + halfLabel;
        placeElement(i, x, true);
        double gap = 1.0;
        if (const Chord* c = e.chord())
            gap = gapAfter(c->duration, e.dots);
        else if (const Rest* r = e.rest())
            gap = gapAfter(r->duration, e.dots);
        else if (std::holds_alternative<BarLine>(e.item))
            gap = 1.2;
        cursor = elements_[i].bounds.right() + gap * model_.spacing;
    }
    // Without a set width, a staff ending on a bar line stops at that bar's right edge; otherwise
    // it stops at the cursor.
    if (model_.staffWidth)
        staffWidth_ = *model_.staffWidth;
    else if (n > 0 && std::holds_alternative<BarLine>(model_.elements.last().item))
        staffWidth_ = elements_.last().bounds.right();
    else
        staffWidth_ = std::max(cursor, prefixEnd_ + 1.0);
}

void StaffLayout::placeElement(int index, double x, bool draw) {
    // Chords take no draw flag: here they are only measured, and drawChord draws them later.
    if (model_.elements[index].chord())
        placeChord(index, x);
    else
        placeOther(index, x, draw);
}

void StaffLayout::placeOther(int index, double x, bool draw) {
    const Element& e = model_.elements[index];
    ElementGeometry& g = elements_[index];
    g = ElementGeometry{};
    g.x = x;
    RecordingCanvas scratch;
    RecordingCanvas& out = draw ? front_ : scratch;
    if (const Rest* r = e.rest()) {
        if (r->duration == Duration::Whole || r->duration == Duration::Half) {
            // Blocks drawn as geometry: the whole rest hangs from the fourth line, the half
            // rest sits on the third.
            const double top = r->duration == Duration::Whole ? 1.0 : 1.5;
            // Both blocks are 1.2 by 0.5: the whole rest spans y 1 to 1.5 under the line at 1, and
            // the half rest spans y 1.5 to 2, sitting on the line at 2.
            g.bounds = QRectF(x - 0.6, top, 1.2, 0.5);
            out.rect(g.bounds, e.colour);
            out.line(QPointF(x - 0.85, r->duration == Duration::Whole ? 1 : 2),
                     QPointF(x + 0.85, r->duration == Duration::Whole ? 1 : 2), staffLine,
                     model_.staffLines ? model_.ink : e.colour);
        } else {
            static const char32_t rests[] = {0, 0, glyph::restQuarter, glyph::rest8th,
                                             glyph::rest16th};
            // Centre heights: the middle line for quarter and eighth rests, and 2.5 for
            // sixteenths; the first two slots are never read.
            static const double centres[] = {0, 0, 2.0, 2.0, 2.5};
            const int d = static_cast<int>(r->duration);
            const QRectF b = GlyphShapes::bounds(rests[d]);
            const QPointF origin(x - b.center().x(), centres[d] - b.center().y());
            out.glyph(rests[d], origin, 1, e.colour, false);
            g.bounds = b.translated(origin);
        }
        for (int k = 0; k < e.dots; ++k) {
            const QRectF db = GlyphShapes::bounds(glyph::augmentationDot);
            // Rest dots sit in the space at y 1.5, each further dot 0.5 to the right.
            const QPointF c(g.bounds.right() + dotGap + db.width() / 2 + k * 0.5, 1.5);
            out.glyph(glyph::augmentationDot, c - db.center(), 1, e.colour, false);
            g.bounds = g.bounds.united(db.translated(c - db.center()));
        }
    } else if (const BarLine* b = std::get_if<BarLine>(&e.item)) {
        double right = x + thinBar / 2;
        out.line(QPointF(x, 0), QPointF(x, 4), thinBar, model_.ink);
        if (b->kind == BarKind::Double) {
            right = x + barSeparation + thinBar;
            out.line(QPointF(right - thinBar / 2, 0), QPointF(right - thinBar / 2, 4), thinBar,
                     model_.ink);
        } else if (b->kind == BarKind::Final) {
            right = x + thinBar / 2 + barSeparation + thickBar;
            // The thick bar reaches half a staff line past the outer lines, covering their
            // thickness.
            out.rect(QRectF(right - thickBar, -staffLine / 2, thickBar, 4 + staffLine), model_.ink);
        }
        g.bounds = QRectF(x - thinBar / 2, 0, right - x + thinBar / 2, 4);
    } else if (const TimeSignature* t = std::get_if<TimeSignature>(&e.item)) {
        const double w = timeSignatureWidth(*t);
        drawTimeSignature(out, *t, x, model_.ink);
        g.bounds = QRectF(x - w / 2, 0, w, 4);
    } else if (const Symbol* s = std::get_if<Symbol>(&e.item)) {
        TextStyle style = s->style;
        style.colour = e.colour;
        if (hasSigns(s->text)) {
            const double w = signedTextWidth(s->text, style);
            // Centres the ascent-descent box on the middle line: ascent 0.8 and descent 0.2 give
            // baseline 2.3, with the box spanning 1.5 to 2.5.
            const double baseline =
                2 + (TextMetrics::ascent(style) - TextMetrics::descent(style)) / 2;
            g.bounds = drawSignedText(out, s->text, QPointF(x - w / 2, baseline), style);
        } else {
            const double w = TextMetrics::width(s->text, style);
            out.text(s->text, {QPointF(x, 2), HAlign::Centre, VAlign::Centre}, style);
            g.bounds = QRectF(x - w / 2, 2 - style.size / 2, w, style.size);
        }
    }
}

QRectF StaffLayout::headRect(int element, int head) const {
    const ElementGeometry& g = elements_.at(element);
    // A head index past the chord's heads gives an empty rectangle; the element index must be
    // valid for at().
    return head < g.heads.size() ? g.heads.at(head) : QRectF();
}

int StaffLayout::elementAt(QPointF p) const {
    for (int i = 0; i < elementCount(); ++i) {
        const ElementGeometry& g = elements_[i];
        // Elements without heads are hit by their bounds, chords only by their heads padded 0.15
        // on each side, so a point on a stem or accidental misses. The first match in element
        // order wins; -1 means none.
        if (g.heads.isEmpty()) {
            if (g.bounds.contains(p))
                return i;
            continue;
        }
        for (const QRectF& h : g.heads)
            if (h.adjusted(-0.15, -0.15, 0.15, 0.15).contains(p))
                return i;
    }
    return -1;
}

} // namespace notation

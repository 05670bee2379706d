// Chords: note heads in columns, accidentals, dots, ledger lines, stems, flags, beams, ties.
#include "notation/StaffLayout.h"

#include "notation/Engraving.h"
#include "notation/GlyphShapes.h"
#include "notation/Glyphs.h"

#include <algorithm>
#include <numeric>

namespace notation {

using namespace engraving;

namespace {

char32_t headGlyph(Duration d) {
    if (d == Duration::Whole)
        return glyph::noteheadWhole;
    return d == Duration::Half ? glyph::noteheadHalf : glyph::noteheadBlack;
}

int flagCount(Duration d) {
    return d == Duration::Eighth ? 1 : d == Duration::Sixteenth ? 2 : 0;
}

// Steps of a chord's heads, with the clef of the staff.
QList<int> stepsOf(const Chord& c, Clef clef) {
    QList<int> steps;
    for (const Head& h : c.heads)
        steps.append(staffStep(h.pitch, clef));
    return steps;
}

// Stems go down when the head farthest from the middle line is above it.
bool autoStemUp(const QList<int>& steps) {
    if (steps.isEmpty())
        return true;
    const auto [lo, hi] = std::minmax_element(steps.begin(), steps.end());
    return (*hi - 4) < (4 - *lo);
}

double accidentalScale(char32_t cp) {
    return cp == glyph::sharp ? sharpScale : 1.0;
}

char32_t accidentalGlyph(Accidental a) {
    switch (a) {
    case Accidental::Sharp:
        return glyph::sharp;
    case Accidental::Flat:
        return glyph::flat;
    case Accidental::Natural:
        return glyph::natural;
    case Accidental::None:
        break;
    }
    return 0;
}

} // namespace

void StaffLayout::chooseStemDirections() {
    const int n = elementCount();
    for (int i = 0; i < n; ++i) {
        const Chord* c = model_.elements[i].chord();
        if (!c)
            continue;
        elements_[i].stemUp = c->stem == StemDirection::Auto ? autoStemUp(stepsOf(*c, model_.clef))
                                                             : c->stem == StemDirection::Up;
    }
    // A beamed group shares one direction, chosen by its note farthest from the middle line
    // unless one of its chords asks for a direction.
    for (int i = 0; i < n;) {
        const Chord* c = model_.elements[i].chord();
        if (!c || c->beamGroup < 0) {
            ++i;
            continue;
        }
        int j = i;
        QList<int> steps;
        std::optional<bool> asked;
        while (j < n && model_.elements[j].chord() &&
               model_.elements[j].chord()->beamGroup == c->beamGroup) {
            const Chord* cj = model_.elements[j].chord();
            steps += stepsOf(*cj, model_.clef);
            if (cj->stem != StemDirection::Auto && !asked)
                asked = cj->stem == StemDirection::Up;
            ++j;
        }
        const bool up = asked ? *asked : autoStemUp(steps);
        for (int k = i; k < j; ++k) {
            elements_[k].stemUp = up;
            beamed_[k] = j - i > 1;
        }
        i = j;
    }
}

// What the parts of a chord's layout share while the chord is placed.
struct StaffLayout::ChordWork {
    const Chord& chord;
    ElementGeometry& g;
    ChordPlace& cp;
    QList<int> steps;       // staff step of each head
    QList<int> order;       // heads from the lowest up (stem up, stemless) or from the highest down
    bool rightwards = true; // heads a second off the column go right of it
    double headWidth = 0;
    QRectF bounds; // everything placed so far
};

void StaffLayout::placeChord(int index, double x) {
    const Chord& c = *model_.elements[index].chord();
    ElementGeometry& g = elements_[index];
    const bool up = g.stemUp;
    g = ElementGeometry{};
    g.x = x;
    g.stemUp = up;
    ChordPlace& cp = chords_[index];
    cp = ChordPlace{};
    if (c.heads.isEmpty())
        return;
    ChordWork w{c, g, cp, stepsOf(c, model_.clef), {}, true, 0, {}};
    placeHeads(w);
    placeLedgers(w);
    placeAccidentals(w);
    placeDots(w, model_.elements[index].dots);
    placeStem(w, beamed_[index]);
    g.bounds = w.bounds;
}

// Heads a second apart cannot share a column: the second head moves to the other side of
// the stem (to the right for stems up and stemless notes, to the left for stems down).
void StaffLayout::placeHeads(ChordWork& w) {
    const int n = static_cast<int>(w.chord.heads.size());
    const double x = w.g.x;
    const char32_t hg = headGlyph(w.chord.duration);
    const QRectF hb = GlyphShapes::bounds(hg);
    w.headWidth = hb.width();
    const bool whole = w.chord.duration == Duration::Whole;

    w.order.resize(n);
    std::iota(w.order.begin(), w.order.end(), 0);
    std::sort(w.order.begin(), w.order.end(),
              [&](int a, int b) { return w.steps[a] < w.steps[b]; });
    w.rightwards = w.g.stemUp || whole;
    if (!w.rightwards)
        std::reverse(w.order.begin(), w.order.end());
    const double shift = whole ? w.headWidth : w.headWidth - stem;
    QList<double> cx(n, x);
    bool prevNormal = false;
    for (int k = 0; k < n; ++k) {
        const int h = w.order[k];
        const bool second =
            k > 0 && std::abs(w.steps[h] - w.steps[w.order[k - 1]]) == 1 && prevNormal;
        cx[h] = second ? x + (w.rightwards ? shift : -shift) : x;
        prevNormal = !second;
    }
    w.g.heads.resize(n);
    for (int h = 0; h < n; ++h) {
        const double y = stepY(w.steps[h]);
        w.g.heads[h] =
            QRectF(cx[h] - w.headWidth / 2, y - hb.height() / 2, w.headWidth, hb.height());
        w.cp.glyphs.append({hg, QPointF(w.g.heads[h].left() - hb.left(), y - hb.center().y())});
        w.bounds = w.bounds.united(w.g.heads[h]);
    }
}

// Ledger lines: every line between the staff and the farthest head, as wide as the heads
// beyond it plus an overhang.
void StaffLayout::placeLedgers(ChordWork& w) {
    const int n = static_cast<int>(w.steps.size());
    auto ledger = [&](int line, auto beyond) {
        double left = 1e9, right = -1e9;
        for (int h = 0; h < n; ++h)
            if (beyond(w.steps[h])) {
                left = std::min(left, w.g.heads[h].left());
                right = std::max(right, w.g.heads[h].right());
            }
        const double y = stepY(line);
        w.cp.ledgers.append(QLineF(left - ledgerOverhang, y, right + ledgerOverhang, y));
        w.g.ledgerSteps.append(line);
        w.bounds = w.bounds.united(QRectF(left - ledgerOverhang, y - ledgerLine / 2,
                                          right - left + 2 * ledgerOverhang, ledgerLine));
    };
    const int lo = *std::min_element(w.steps.begin(), w.steps.end());
    const int hi = *std::max_element(w.steps.begin(), w.steps.end());
    for (int line = -2; line >= lo; line -= 2)
        ledger(line, [line](int s) { return s <= line; });
    for (int line = 10; line <= hi; line += 2)
        ledger(line, [line](int s) { return s >= line; });
}

// Accidentals, from the top down, in columns leftwards of the heads; two signs share a
// column when they are at least a sixth apart.
void StaffLayout::placeAccidentals(ChordWork& w) {
    const int n = static_cast<int>(w.steps.size());
    const QList<Head>& heads = w.chord.heads;
    QList<QList<int>> columns;
    for (int k = n - 1; k >= 0; --k) {
        const int h = w.rightwards ? w.order[k] : w.order[n - 1 - k];
        if (heads[h].accidental == Accidental::None)
            continue;
        int col = 0;
        for (; col < columns.size(); ++col)
            if (std::all_of(columns[col].begin(), columns[col].end(),
                            [&](int o) { return std::abs(w.steps[o] - w.steps[h]) >= 6; }))
                break;
        if (col == columns.size())
            columns.append(QList<int>());
        columns[col].append(h);
    }
    double right = w.bounds.left() - accidentalGap;
    const double headCentre = GlyphShapes::bounds(glyph::noteheadBlack).center().y();
    for (const QList<int>& column : columns) {
        double widest = 0;
        for (int h : column) {
            const char32_t ag = accidentalGlyph(heads[h].accidental);
            const double s = accidentalScale(ag);
            const QRectF ab = GlyphShapes::bounds(ag);
            const double y = stepY(w.steps[h]);
            const double originY = ag == glyph::flat ? y - headCentre : y - ab.center().y() * s;
            const QPointF origin(right - ab.right() * s, originY);
            w.cp.glyphs.append({ag, origin, s});
            w.bounds = w.bounds.united(QRectF(origin + ab.topLeft() * s, ab.size() * s));
            widest = std::max(widest, ab.width() * s);
        }
        right -= widest + 0.12;
    }
}

// Dots in the space of each head (a head on a line dots the space above).
void StaffLayout::placeDots(ChordWork& w, int dots) {
    if (dots <= 0)
        return;
    const QRectF db = GlyphShapes::bounds(glyph::augmentationDot);
    double headsRight = -1e9;
    for (const QRectF& r : w.g.heads)
        headsRight = std::max(headsRight, r.right());
    QList<int> dotSteps;
    for (int s : w.steps) {
        const int ds = s % 2 == 0 ? s + 1 : s;
        if (!dotSteps.contains(ds))
            dotSteps.append(ds);
    }
    for (int ds : dotSteps)
        for (int k = 0; k < dots; ++k) {
            const QPointF centre(headsRight + dotGap + db.width() / 2 + k * 0.5, stepY(ds));
            w.cp.glyphs.append({glyph::augmentationDot, centre - db.center()});
            w.bounds = w.bounds.united(db.translated(centre - db.center()));
        }
}

// Stem: from the head farthest from its end, three and a half spaces past the nearest one,
// and at least to the middle line. Flags only on a chord outside a beam.
void StaffLayout::placeStem(ChordWork& w, bool beamed) {
    if (w.chord.duration == Duration::Whole)
        return;
    ChordPlace& cp = w.cp;
    const bool up = w.g.stemUp;
    const double x = w.g.x;
    const int lo = *std::min_element(w.steps.begin(), w.steps.end());
    const int hi = *std::max_element(w.steps.begin(), w.steps.end());
    cp.hasStem = true;
    cp.flags = beamed ? 0 : flagCount(w.chord.duration);
    cp.stemX = up ? x + w.headWidth / 2 - stem / 2 : x - w.headWidth / 2 + stem / 2;
    cp.stemRoot = stepY(up ? lo : hi);
    const double extra = cp.flags == 2 ? 0.25 : 0.0;
    cp.stemEnd = up ? std::min(stepY(hi) - stemLength - extra, 2.0)
                    : std::max(stepY(lo) + stemLength + extra, 2.0);
    const QRectF stemRect(cp.stemX - stem / 2, std::min(cp.stemRoot, cp.stemEnd), stem,
                          std::abs(cp.stemEnd - cp.stemRoot));
    w.bounds = w.bounds.united(stemRect);
    if (cp.flags > 0) {
        const QRectF fb = GlyphShapes::bounds(cp.flags == 1 ? glyph::flag8thUp : glyph::flag16thUp);
        w.bounds =
            w.bounds.united(QRectF(cp.stemX - stem / 2, up ? cp.stemEnd : cp.stemEnd - fb.height(),
                                   fb.width(), fb.height()));
    }
}

void StaffLayout::drawChord(int index) {
    const Element& e = model_.elements[index];
    ElementGeometry& g = elements_[index];
    const ChordPlace& cp = chords_[index];
    const QColor ledgerColour = model_.staffLines ? model_.ink : e.colour;
    for (const QLineF& l : cp.ledgers)
        front_.line(l.p1(), l.p2(), ledgerLine, ledgerColour);
    if (cp.hasStem) {
        g.stem = QLineF(cp.stemX, cp.stemRoot, cp.stemX, cp.stemEnd);
        front_.line(g.stem->p1(), g.stem->p2(), stem, e.colour);
        if (cp.flags > 0) {
            const char32_t fg = cp.flags == 1 ? glyph::flag8thUp : glyph::flag16thUp;
            const QRectF fb = GlyphShapes::bounds(fg);
            const double x = cp.stemX - stem / 2 - fb.left();
            if (g.stemUp)
                front_.glyph(fg, QPointF(x, cp.stemEnd - fb.top()), 1, e.colour, false);
            else
                front_.glyph(fg, QPointF(x, cp.stemEnd + fb.top()), 1, e.colour, true);
        }
    }
    for (const PlacedGlyph& pg : cp.glyphs)
        front_.glyph(pg.codePoint, pg.origin, pg.scale, e.colour, false);
}

} // namespace notation

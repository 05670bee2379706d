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

void StaffLayout::placeChord(int index, double x) {
    const Element& e = model_.elements[index];
    const Chord& c = *e.chord();
    ElementGeometry& g = elements_[index];
    const bool up = g.stemUp;
    g = ElementGeometry{};
    g.x = x;
    g.stemUp = up;
    ChordPlace& cp = chords_[index];
    cp = ChordPlace{};
    const int n = static_cast<int>(c.heads.size());
    if (n == 0)
        return;

    const QList<int> steps = stepsOf(c, model_.clef);
    const char32_t hg = headGlyph(c.duration);
    const QRectF hb = GlyphShapes::bounds(hg);
    const double w = hb.width();
    const bool whole = c.duration == Duration::Whole;

    // Heads a second apart cannot share a column: the second head moves to the other side
    // of the stem (to the right for stems up and stemless notes, to the left for stems down).
    QList<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return steps[a] < steps[b]; });
    const bool rightwards = up || whole;
    if (!rightwards)
        std::reverse(order.begin(), order.end());
    const double shift = whole ? w : w - stem;
    QList<double> cx(n, x);
    bool prevNormal = false;
    for (int k = 0; k < n; ++k) {
        const int h = order[k];
        const bool second = k > 0 && std::abs(steps[h] - steps[order[k - 1]]) == 1 && prevNormal;
        cx[h] = second ? x + (rightwards ? shift : -shift) : x;
        prevNormal = !second;
    }
    g.heads.resize(n);
    QRectF bounds;
    for (int h = 0; h < n; ++h) {
        const double y = stepY(steps[h]);
        g.heads[h] = QRectF(cx[h] - w / 2, y - hb.height() / 2, w, hb.height());
        cp.glyphs.append({hg, QPointF(g.heads[h].left() - hb.left(), y - hb.center().y())});
        bounds = bounds.united(g.heads[h]);
    }
    const int lo = *std::min_element(steps.begin(), steps.end());
    const int hi = *std::max_element(steps.begin(), steps.end());

    // Ledger lines: every line between the staff and the farthest head, as wide as the heads
    // beyond it plus an overhang.
    auto ledger = [&](int line, auto beyond) {
        double left = 1e9, right = -1e9;
        for (int h = 0; h < n; ++h)
            if (beyond(steps[h])) {
                left = std::min(left, g.heads[h].left());
                right = std::max(right, g.heads[h].right());
            }
        const double y = stepY(line);
        cp.ledgers.append(QLineF(left - ledgerOverhang, y, right + ledgerOverhang, y));
        g.ledgerSteps.append(line);
        bounds = bounds.united(QRectF(left - ledgerOverhang, y - ledgerLine / 2,
                                      right - left + 2 * ledgerOverhang, ledgerLine));
    };
    for (int line = -2; line >= lo; line -= 2)
        ledger(line, [line](int s) { return s <= line; });
    for (int line = 10; line <= hi; line += 2)
        ledger(line, [line](int s) { return s >= line; });

    // Accidentals, from the top down, in columns leftwards of the heads; two signs share a
    // column when they are at least a sixth apart.
    const double headsLeft = bounds.left();
    QList<int> columnOf(n, -1);
    QList<QList<int>> columns;
    for (int k = n - 1; k >= 0; --k) {
        const int h = rightwards ? order[k] : order[n - 1 - k];
        if (c.heads[h].accidental == Accidental::None)
            continue;
        int col = 0;
        for (; col < columns.size(); ++col)
            if (std::all_of(columns[col].begin(), columns[col].end(),
                            [&](int o) { return std::abs(steps[o] - steps[h]) >= 6; }))
                break;
        if (col == columns.size())
            columns.append(QList<int>());
        columns[col].append(h);
        columnOf[h] = col;
    }
    double right = headsLeft - accidentalGap;
    const double headCentre = GlyphShapes::bounds(glyph::noteheadBlack).center().y();
    for (const QList<int>& column : columns) {
        double widest = 0;
        for (int h : column) {
            const char32_t ag = accidentalGlyph(c.heads[h].accidental);
            const double s = accidentalScale(ag);
            const QRectF ab = GlyphShapes::bounds(ag);
            const double y = stepY(steps[h]);
            const double originY = ag == glyph::flat ? y - headCentre : y - ab.center().y() * s;
            const QPointF origin(right - ab.right() * s, originY);
            cp.glyphs.append({ag, origin, s});
            bounds = bounds.united(QRectF(origin + ab.topLeft() * s, ab.size() * s));
            widest = std::max(widest, ab.width() * s);
        }
        right -= widest + 0.12;
    }

    // Dots in the space of each head (a head on a line dots the space above).
    if (e.dots > 0) {
        const QRectF db = GlyphShapes::bounds(glyph::augmentationDot);
        double headsRight = -1e9;
        for (const QRectF& r : g.heads)
            headsRight = std::max(headsRight, r.right());
        QList<int> dotSteps;
        for (int s : steps) {
            const int ds = s % 2 == 0 ? s + 1 : s;
            if (!dotSteps.contains(ds))
                dotSteps.append(ds);
        }
        for (int ds : dotSteps)
            for (int k = 0; k < e.dots; ++k) {
                const QPointF centre(headsRight + dotGap + db.width() / 2 + k * 0.5, stepY(ds));
                cp.glyphs.append({glyph::augmentationDot, centre - db.center()});
                bounds = bounds.united(db.translated(centre - db.center()));
            }
    }

    // Stem: from the head farthest from its end, three and a half spaces past the nearest
    // one, and at least to the middle line.
    if (!whole) {
        cp.hasStem = true;
        cp.flags = beamed_[index] ? 0 : flagCount(c.duration);
        cp.stemX = up ? x + w / 2 - stem / 2 : x - w / 2 + stem / 2;
        cp.stemRoot = stepY(up ? lo : hi);
        const double extra = cp.flags == 2 ? 0.25 : 0.0;
        cp.stemEnd = up ? std::min(stepY(hi) - stemLength - extra, 2.0)
                        : std::max(stepY(lo) + stemLength + extra, 2.0);
        const QRectF stemRect(cp.stemX - stem / 2, std::min(cp.stemRoot, cp.stemEnd), stem,
                              std::abs(cp.stemEnd - cp.stemRoot));
        bounds = bounds.united(stemRect);
        if (cp.flags > 0) {
            const QRectF fb =
                GlyphShapes::bounds(cp.flags == 1 ? glyph::flag8thUp : glyph::flag16thUp);
            bounds = bounds.united(QRectF(cp.stemX - stem / 2,
                                          up ? cp.stemEnd : cp.stemEnd - fb.height(), fb.width(),
                                          fb.height()));
        }
    }
    g.bounds = bounds;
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

// Beams joining eighths and sixteenths, and ties between equal notes.
#include "notation/StaffLayout.h"

#include "notation/Engraving.h"

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace notation {

using namespace engraving;

namespace {

// Only a sixteenth gets a second beam; any other beamed duration counts as one.
int beamCount(Duration d) {
    return d == Duration::Sixteenth ? 2 : 1;
}

// The shape is a parallelogram whose ends are vertical and `thickness` tall, so a sloped beam
// keeps its vertical thickness.
QPainterPath beamShape(double x0, double y0, double x1, double y1, double thickness) {
    QPainterPath p;
    p.addPolygon(QPolygonF({QPointF(x0, y0), QPointF(x1, y1), QPointF(x1, y1 + thickness),
                            QPointF(x0, y0 + thickness)}));
    p.closeSubpath();
    return p;
}

// A tie: a thin crescent from `a` to `b`, bulging upwards (`up`) or downwards.
QPainterPath tieShape(QPointF a, QPointF b, bool up) {
    const double s = up ? -1 : 1;
    const double length = b.x() - a.x();
    // The bulge grows with length but stays between 0.45 and 0.9. A tie 2 units long gives 0.41,
    // which is raised to 0.45; one 10 units long gives 1.05, which is cut to 0.9.
    const double height = std::clamp(0.25 + 0.08 * length, 0.45, 0.9);
    const double thickness = 0.2;
    const double x1 = a.x() + length * 0.25;
    const double x2 = a.x() + length * 0.75;
    QPainterPath p(a);
    // A cubic whose two controls sit at height h peaks at 0.75h, so the factor 1.33 brings the
    // peak to about h.
    p.cubicTo(QPointF(x1, a.y() + s * height * 1.33), QPointF(x2, b.y() + s * height * 1.33), b);
    // The return curve has a smaller bulge, so the closed outline is a crescent that is
    // `thickness` thick at its middle.
    p.cubicTo(QPointF(x2, b.y() + s * (height - thickness) * 1.33),
              QPointF(x1, a.y() + s * (height - thickness) * 1.33), a);
    p.closeSubpath();
    return p;
}

} // namespace

void StaffLayout::layoutBeams() {
    const int n = elementCount();
    // i advances inside the loop: by one past an unbeamed element, or to the end of a group.
    for (int i = 0; i < n;) {
        if (!beamed_[i]) {
            ++i;
            continue;
        }
        const int group = model_.elements[i].chord()->beamGroup;
        int j = i;
        // A group is a run of consecutive beamed elements with the same beamGroup. The same number
        // after an unbeamed element starts a new group.
        while (j < n && beamed_[j] && model_.elements[j].chord()->beamGroup == group)
            ++j;
        // The whole group takes the stem direction of its first element.
        const bool up = elements_[i].stemUp;
        const double dir = up ? -1 : 1; // direction from the heads towards the beam
        auto tipHead = [&](int k) {
            // With stems up, the beam is measured from the highest head, which has the smallest y;
            // with stems down, from the lowest.
            double y = up ? 1e9 : -1e9;
            for (const QRectF& h : elements_[k].heads)
                y = up ? std::min(y, h.center().y()) : std::max(y, h.center().y());
            return y;
        };
        auto beams = [&](int k) { return beamCount(model_.elements[k].chord()->duration); };
        const double x0 = chords_[i].stemX;
        const double x1 = chords_[j - 1].stemX;
        double y0 = tipHead(i) + dir * stemLength;
        double y1 = tipHead(j - 1) + dir * stemLength;
        // The beam follows the melody, but rises or falls by at most one space.
        y1 = std::clamp(y1, y0 - 1.0, y0 + 1.0);
        // A group whose stems share one x gets a flat beam instead of a division by zero.
        const double slope = x1 > x0 ? (y1 - y0) / (x1 - x0) : 0;
        auto at = [&](double x) { return y0 + slope * (x - x0); };
        // Shift the beam away from the heads until every stem is long enough and every
        // stem reaches the middle line.
        double shift = 0;
        for (int k = i; k < j; ++k) {
            // Each stem must reach at least 2.75 units from its tip head, plus one beamSpacing for
            // each extra beam.
            const double minLength = 2.75 + (beams(k) - 1) * beamSpacing;
            const double want = tipHead(k) + dir * minLength;
            const double y = at(chords_[k].stemX);
            shift = std::max(shift, up ? y - want : want - y);
            // The middle line is at y 2 (stepY(4)), and every stem end must reach or pass it. The
            // shift never goes negative.
            shift = std::max(shift, up ? y - 2.0 : 2.0 - y);
        }
        // Only y0 moves, and at() reads y0 by reference each time it is called, so the whole beam
        // slides by the shift while its slope stays.
        y0 += up ? -shift : shift;
        for (int k = i; k < j; ++k) {
            chords_[k].stemEnd = at(chords_[k].stemX);
            // Beamed chords lose their flags, and each element's bounds grow to cover its stem up
            // to the beam.
            chords_[k].flags = 0;
            ElementGeometry& g = elements_[k];
            g.bounds = g.bounds.united(QRectF(
                chords_[k].stemX - stem / 2, std::min(chords_[k].stemRoot, chords_[k].stemEnd),
                stem, std::abs(chords_[k].stemEnd - chords_[k].stemRoot)));
        }
        const QColor colour = model_.elements[i].colour;
        // The beam's outer edge is the stems' end; it grows towards the heads.
        auto segment = [&](double xa, double xb, int level) {
            // Level 1 lies one beamSpacing back towards the heads. The value top puts the beam's
            // thickness on the heads' side of the line through the stem ends.
            const double offset = -dir * level * beamSpacing;
            const double top = up ? 0 : -beam;
            front_.path(beamShape(xa, at(xa) + offset + top, xb, at(xb) + offset + top, beam),
                        colour);
        };
        // The primary beam spans from the outer edge of the first stem to the outer edge of the
        // last.
        segment(x0 - stem / 2, x1 + stem / 2, 0);
        for (int k = i; k < j; ++k) {
            if (beams(k) < 2)
                continue;
            const double x = chords_[k].stemX;
            // Neighbouring sixteenths share a full secondary beam. A sixteenth with no sixteenth
            // beside it gets a stub 1.1 units long, pointing left if it ends the group and right
            // otherwise.
            if (k + 1 < j && beams(k + 1) >= 2)
                segment(x - stem / 2, chords_[k + 1].stemX + stem / 2, 1);
            else if (k == i || beams(k - 1) < 2)
                segment(k == j - 1 ? x - 1.1 : x - stem / 2, k == j - 1 ? x + stem / 2 : x + 1.1,
                        1);
        }
        i = j;
    }
}

void StaffLayout::drawTies() {
    const int n = elementCount();
    for (int i = 0; i < n; ++i) {
        const Chord* c = model_.elements[i].chord();
        if (!c || !c->tieToNext)
            continue;
        int j = i + 1;
        // Elements without a chord are skipped; a tie from the last chord draws nothing.
        while (j < n && !model_.elements[j].chord())
            ++j;
        if (j == n)
            continue;
        const Chord& next = *model_.elements[j].chord();
        const int heads = static_cast<int>(c->heads.size());
        for (int h = 0; h < heads; ++h) {
            const int step = staffStep(c->heads[h].pitch, model_.clef);
            for (int k = 0; k < next.heads.size(); ++k) {
                // Heads are matched by staff step alone, so a head ties to every head of the next
                // chord on the same step, whatever the alteration.
                if (staffStep(next.heads[k].pitch, model_.clef) != step)
                    continue;
                const QRectF a = elements_[i].heads[h];
                const QRectF b = elements_[j].heads[k];
                // A single whole note ties above when on or above the middle line (step 4). Any
                // other single note ties on the side away from its stem.
                bool up = false;
                if (heads > 1) {
                    // The upper half of a chord ties above, the lower half below.
                    int below = 0;
                    for (const Head& other : c->heads)
                        below += staffStep(other.pitch, model_.clef) < step ? 1 : 0;
                    // Only heads strictly below count. In a three-note chord the middle head has
                    // one below, and 2 ≥ 3 fails, so it ties below. The top head has two below, so
                    // it ties above.
                    up = 2 * below >= heads;
                } else if (c->duration == Duration::Whole)
                    up = step >= 4;
                else
                    up = !elements_[i].stemUp;
                const double dy = up ? -0.45 : 0.45;
                const QPointF from(a.right() - 0.1, a.center().y() + dy);
                const QPointF to(b.left() + 0.1, b.center().y() + dy);
                const QPainterPath shape = tieShape(from, to, up);
                front_.path(shape, model_.elements[i].colour);
                // A tie enlarges content_ rather than any element's bounds.
                content_ = content_.united(shape.boundingRect());
            }
        }
    }
}

} // namespace notation

// Labels under and over the staff, brackets over groups, arrows and captions.
#include "notation/StaffLayout.h"

#include "notation/SignedText.h"
#include "notation/TextMetrics.h"

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace notation {

namespace {
constexpr double labelGap = 0.9;   // from the music to the first row of labels
constexpr double bracketGap = 0.7; // from the music to a bracket
constexpr double bracketHook = 0.5;
constexpr double bracketLine = 0.12;

// Draws one label's lines from edge. Below the staff, the first line's ascent starts at the edge
// and later lines go down. Above it, the last line's descent ends at the edge and earlier lines
// stack upward.
void drawLabel(RecordingCanvas& out, const Label& l, double x, double edge) {
    const bool below = l.side == Side::Below;
    const QStringList lines = l.text.split(QLatin1Char('\n'));
    const double spacing = TextMetrics::lineSpacing(l.style);
    if (l.upwards) {
        // Turned lines stand side by side, the first on the left, centred on x; each starts
        // at the edge (below the staff it reads up to it, above it reads away from it).
        const double first = x - (lines.size() - 1) * spacing / 2;
        // With three lines, spacing 1 and x = 10, first is 10 - 2 * 1 / 2 = 9, so the turned lines
        // stand at 9, 10 and 11.
        for (int k = 0; k < lines.size(); ++k)
            out.text(lines[k],
                     {QPointF(first + k * spacing, edge), below ? HAlign::Right : HAlign::Left,
                      VAlign::Centre, true},
                     l.style);
        return;
    }
    const double ascent = TextMetrics::ascent(l.style);
    const double descent = TextMetrics::descent(l.style);
    const int count = static_cast<int>(lines.size());
    for (int k = 0; k < count; ++k) {
        // Example with ascent 0.8, descent 0.2, spacing 1.2 and two lines: below, from edge 5.2,
        // the baselines are 6.0 and 7.2; above, from edge -1.2, they are -2.6 and -1.4.
        const double baseline =
            below ? edge + ascent + k * spacing : edge - descent - (count - 1 - k) * spacing;
        out.text(lines[k], {QPointF(x, baseline), HAlign::Centre, VAlign::Baseline}, l.style);
    }
}
} // namespace

// Draws each bracket of one side at the same height, bracketGap beyond edge, from its first
// element's left bound to its last element's right bound. Brackets whose indices are out of range
// or reversed are skipped. Returns the farthest bracket line, or edge itself when none is drawn,
// so labels can start beyond it.
double StaffLayout::drawBrackets(Side side, double edge) {
    const bool below = side == Side::Below;
    double reached = edge;
    for (const Bracket& b : model_.brackets) {
        if (b.side != side || b.first < 0 || b.last >= elementCount() || b.first > b.last)
            continue;
        const double left = elements_[b.first].bounds.left();
        const double right = elements_[b.last].bounds.right();
        const double y = below ? edge + bracketGap : edge - bracketGap;
        // The hooks at both ends point back toward the staff: up for a bracket below, down for one
        // above.
        const double hook = below ? -bracketHook : bracketHook;
        QPainterPath p(QPointF(left, y + hook));
        p.lineTo(left, y);
        p.lineTo(right, y);
        p.lineTo(right, y + hook);
        front_.path(p, Qt::transparent, model_.ink, bracketLine);
        content_ = content_.united(p.boundingRect());
        reached = below ? std::max(reached, y) : std::min(reached, y);
    }
    return reached;
}

// Draws brackets beyond the music's lowest and highest points, then element and bracket labels
// beyond those, and records how far down the labels reach.
void StaffLayout::drawLabels() {
    // The rows of labels keep clear of the notes; the clef may reach past them.
    double bottom = 4.0, top = 0.0;
    for (const ElementGeometry& g : elements_)
        if (g.bounds.isValid()) {
            bottom = std::max(bottom, g.bounds.bottom());
            top = std::min(top, g.bounds.top());
        }
    const double belowEdge = drawBrackets(Side::Below, bottom);
    const double aboveEdge = drawBrackets(Side::Above, top);
    // Labels below start at least at 5.2 and labels above end at most at -1.2. With notes down to
    // 6.5 and no bracket below, belowTop is 6.5 + 0.9 = 7.4; with nothing below the staff it is
    // 5.2.
    const double belowTop = std::max(belowEdge + labelGap, 4.0 + 1.2);
    const double aboveBottom = std::min(aboveEdge - labelGap, -1.2);
    // Remembers where this method's text calls begin in front_, so only those are measured
    // afterwards.
    const qsizetype firstLabel = front_.calls().size();
    auto draw = [&](const Label& l, double x) {
        drawLabel(front_, l, x, l.side == Side::Below ? belowTop : aboveBottom);
    };
    for (int i = 0; i < elementCount(); ++i) {
        const ElementGeometry& g = elements_[i];
        for (const Label& l : model_.elements[i].labels)
            draw(l, g.x);
    }
    // A bracket's label is centred on its span and passes the same validity test as drawBrackets.
    for (const Bracket& b : model_.brackets)
        if (b.label && b.first >= 0 && b.last < elementCount() && b.first <= b.last)
            draw(*b.label,
                 (elements_[b.first].bounds.left() + elements_[b.last].bounds.right()) / 2);
    labelsBottom_ = belowEdge;
    // Labels above the staff have rectangles higher up, so only those below can raise
    // labelsBottom_.
    for (qsizetype k = firstLabel; k < front_.calls().size(); ++k)
        if (const RecordingCanvas::Call& c = front_.calls().at(k);
            c.kind == RecordingCanvas::Kind::Text)
            labelsBottom_ = std::max(labelsBottom_, c.rect.bottom());
}

// Needs drawLabels to have run first, because captions placed under the labels are moved down by
// labelsBottom_.
void StaffLayout::drawExtras() {
    for (const Arrow& a : model_.arrows) {
        const QLineF shaft(a.from, a.to);
        // Skipping zero-length arrows also keeps the divisions by the length below from dividing
        // by zero.
        if (shaft.length() <= 0)
            continue;
        const QPointF unit = (a.to - a.from) / shaft.length();
        const QPointF normal(-unit.y(), unit.x());
        // The shaft stops 0.9 units short of the tip, where the triangular head begins; the head
        // is 0.7 units wide, 0.35 on each side along the normal.
        const QPointF back = a.to - unit * 0.9;
        front_.line(a.from, back, 0.15, a.colour);
        QPainterPath head;
        head.addPolygon(QPolygonF({a.to, back + normal * 0.35, back - normal * 0.35}));
        head.closeSubpath();
        front_.path(head, a.colour);
        content_ =
            content_.united(QRectF(a.from, a.to).normalized().adjusted(-0.4, -0.4, 0.4, 0.4));
    }
    for (const Caption& c : model_.captions) {
        // Captions are wrapped to their width; the lines go down from topLeft one line spacing
        // apart.
        const QStringList lines = wrapSignedText(c.text, c.width, c.style);
        const double spacing = TextMetrics::lineSpacing(c.style);
        const double ascent = TextMetrics::ascent(c.style);
        for (int k = 0; k < lines.size(); ++k) {
            const QPointF top =
                c.topLeft + QPointF(0, k * spacing + (c.underLabels ? labelsBottom_ : 0));
            // drawSignedText is given a baseline, so the top is moved down by the ascent; plain
            // lines are placed by their top.
            if (hasSigns(lines[k]))
                drawSignedText(front_, lines[k], top + QPointF(0, ascent), c.style);
            else
                front_.text(lines[k], {top, HAlign::Left, VAlign::Top}, c.style);
        }
    }
}

} // namespace notation

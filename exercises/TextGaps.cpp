/*
 * Finds where a run of three or more spaces falls in a label's laid-out text, so that a picture
 * can be centred over it. findGap locates the run by character index. gapInLabel repeats the
 * label's wrapping with QTextLayout to turn that index into a rectangle. placeInGap then moves the
 * picture there, in the parent's coordinates.
 */
#include "exercises/TextGaps.h"

#include <QLabel>
#include <QTextLayout>

namespace exercises {

namespace {
// The start and end of the gap-th run of three or more spaces; -1 if none.
std::pair<qsizetype, qsizetype> findGap(const QString& text, int gap) {
    int found = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (text.at(i) != QLatin1Char(' ')) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text.at(end) == QLatin1Char(' '))
            ++end;
        // Only runs of three or more spaces advance the count; shorter runs are skipped. Example:
        // in "a   b    c", gap 1 gives {5, 9}.
        if (end - i >= 3 && found++ == gap)
            return {i, end};
        i = end;
    }
    return {-1, -1};
}
} // namespace

QRectF gapInLabel(const QLabel* label, int gap) {
    if (!label)
        return {};
    const QString text = label->text();
    const auto [start, end] = findGap(text, gap);
    if (start < 0)
        return {};
    const QRect area = label->contentsRect();
    QTextLayout layout(text, label->font());
    QTextOption option;
    // Wrapping follows the label's own setting, and every line gets the contents width, so the
    // line breaks match what the label draws.
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    const QTextLine line = layout.lineForTextPosition(static_cast<int>(start));
    if (!line.isValid())
        return {};
    const qsizetype lineEnd = line.textStart() + line.textLength();
    const double left = line.cursorToX(static_cast<int>(start));
    // If the run wraps past the end of its line, the rectangle stops at the line's text width
    // rather than spilling onto the next line.
    const double right =
        end <= lineEnd ? line.cursorToX(static_cast<int>(end)) : line.x() + line.naturalTextWidth();
    // The rectangle is shifted by the origin of contentsRect so that the label's margins and frame
    // are accounted for.
    return QRectF(left, line.y(), right - left, line.height()).translated(area.topLeft());
}

void placeInGap(QWidget* picture, const QLabel* label, int gap) {
    const QRectF r = gapInLabel(label, gap);
    // A null label also produces an empty result, which is why label is dereferenced only after
    // this check.
    if (r.isEmpty())
        return;
    // r is in label coordinates. mapToParent converts its centre, so the picture must be a child
    // of the label's parent for this position to be correct.
    const QPointF centre = label->mapToParent(r.center().toPoint());
    picture->move(qRound(centre.x() - picture->width() / 2.0),
                  qRound(centre.y() - picture->height() / 2.0));
}

} // namespace exercises

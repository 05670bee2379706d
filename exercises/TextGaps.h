#pragma once

#include <QRectF>

class QLabel;
class QWidget;

namespace exercises {

// Where a label shows the gap-th run of three or more blanks of its text (from
// 0), as the label lays out its word-wrapped text: the run's width on its
// line, in the label's coordinates; empty if the text has no such run.
QRectF gapInLabel(const QLabel* label, int gap);

// Centres a picture over that run, in the label's parent; a picture whose gap
// is not found keeps its place.
void placeInGap(QWidget* picture, const QLabel* label, int gap);

} // namespace exercises

#pragma once

#include "notation/RecordingCanvas.h"
#include "notation/StaffModel.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

namespace notation {

// Several short staves set out in rows, as theory books print examples side by side: each
// staff laid out on its own (its clef, key and time signatures, elements and labels), a caption
// under it, and a heading over the whole. Lengths are in staff units, as in a StaffModel.

struct ChartStaff {
    StaffModel staff;
    QString caption; // lines separated by '\n'; centred under the staff
};

struct StaffChart {
    QString heading; // over the whole chart, centred
    TextStyle headingStyle;
    TextStyle captionStyle;
    QList<QList<ChartStaff>> rows;
    double columnGap = 1.5; // between neighbouring staves (or their captions)
    double rowGap = 1.2;    // under a row's captions
    // Every staff gets a cell as wide as the widest, so that the rows line up in columns;
    // otherwise each staff takes the width it needs.
    bool equalColumns = false;
    std::optional<QRectF> frame; // the picture's extent; automatic if unset
};

// Lays a chart out: where each staff stands, and the drawing calls of the whole.
class ChartLayout {
public:
    explicit ChartLayout(const StaffChart& chart);

    QRectF frame() const { return frame_; }
    const RecordingCanvas& drawing() const { return drawing_; }
    // Where a staff's own units start in the chart's: its staff's top line runs from
    // origin(row, column) to the right. Null for a staff that is not there.
    QPointF origin(int row, int column) const;
    // The cell a staff and its caption take in the chart.
    QRectF cell(int row, int column) const;

private:
    QList<QList<QPointF>> origins_;
    QList<QList<QRectF>> cells_;
    RecordingCanvas drawing_;
    QRectF frame_;
};

} // namespace notation

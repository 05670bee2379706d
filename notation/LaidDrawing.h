#pragma once

#include "notation/Drawing.h"
#include "notation/UnitMapping.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <memory>

class QPainter;

namespace notation {

class Canvas;
class ChartLayout;
class KeyboardLayout;
class RecordingCanvas;
class StaffLayout;

// A drawing laid out once: it paints the picture and answers where its parts are, so that
// whatever is placed over the picture uses the geometry it is drawn with.
//
// An element is the index of a staff element or the MIDI number of a key; a chart of staves
// has none. An `area` is the
// rectangle, in any coordinates (widget pixels, twips), that the picture is fitted into: one
// uniform scale, centred (see UnitMapping).
class LaidDrawing {
public:
    explicit LaidDrawing(Drawing drawing);
    ~LaidDrawing();
    // The layouts refer to the description kept here, so a laid drawing stays where it is.
    LaidDrawing(const LaidDrawing&) = delete;
    LaidDrawing& operator=(const LaidDrawing&) = delete;

    const Drawing& drawing() const;
    // The picture's extent in its own units.
    QRectF frame() const;
    UnitMapping mapping(const QRectF& area) const;
    // The width of a picture `height` high that keeps the frame's proportions.
    double widthForHeight(double height) const;

    // Fills `area` with `background`, then draws the picture fitted into it (a keyboard with
    // its key edges on whole pixels).
    void paint(QPainter& painter, const QRectF& area, QColor background = Qt::transparent) const;
    // Draws the picture in its own units, without background.
    void paint(Canvas& canvas) const;
    const RecordingCanvas& recording() const;

    // The note head (the element's first) or key mapped into `area`; empty if there is none.
    QRectF rectOf(int element, const QRectF& area) const;
    // The shape of a note head (its rectangle) or of a key (a white key notched where black
    // keys cover it) mapped into `area`; empty if there is none.
    QPainterPath outlineOf(int element, const QRectF& area) const;
    // The element under a point of `area`: a staff's note head (see StaffLayout::elementAt),
    // a key (a black key before the white key it lies over); -1 beside everything.
    int elementAt(QPointF point, const QRectF& area) const;

    const StaffLayout* staff() const;       // null for a keyboard or a chart
    const KeyboardLayout* keyboard() const; // null for a staff or a chart
    const ChartLayout* chart() const;       // null for a staff or a keyboard

private:
    Drawing drawing_;
    std::unique_ptr<StaffLayout> staff_;
    std::unique_ptr<KeyboardLayout> keyboard_;
    std::unique_ptr<ChartLayout> chart_;
};

} // namespace notation

#pragma once

#include "notation/Canvas.h"
#include "notation/RecordingCanvas.h"
#include "notation/UnitMapping.h"

#include <QPainter>
#include <QTransform>
#include <optional>

namespace notation {

// Paints into a QPainter. `unitsToDevice` maps picture units onto the painter's current
// coordinates (see UnitMapping); it is applied once here, so every shape is scaled exactly
// and text is set at the device's own pixel size.
//
// With `snapToPixels`, rectangles and straight lines that run along the axes are set on whole
// pixels, their lines at least one pixel wide: a keyboard's key edges are then crisp, and two
// keys that share an edge share its pixels.
class QPainterCanvas : public Canvas {
public:
    QPainterCanvas(QPainter& painter, const QTransform& unitsToDevice, bool snapToPixels = false);
    ~QPainterCanvas() override;

    void glyph(char32_t codePoint, QPointF origin, double scale, QColor colour,
               bool mirrored = false) override;
    void line(QPointF from, QPointF to, double width, QColor colour) override;
    void rect(const QRectF& r, QColor fill, QColor outline = Qt::transparent,
              double outlineWidth = 0) override;
    void path(const QPainterPath& p, QColor fill, QColor outline = Qt::transparent,
              double outlineWidth = 0) override;
    void text(const QString& text, const TextPlacement& where, const TextStyle& style) override;

private:
    // The axis-aligned device rectangle of a picture rectangle, on whole pixels; null where the
    // transform turns or shears.
    std::optional<QRectF> snapped(const QRectF& r) const;
    // A line `width` units wide along one side of a snapped rectangle, on whole pixels.
    void snappedLine(QPointF from, QPointF to, double width, QColor colour);

    QPainter& painter_;
    bool snap_ = false;
};

// Paints a recorded picture into `target` of the painter's coordinates: the picture's `frame`
// (its extent in its own units) fitted in with one scale, centred, after filling the whole
// target with `background`. Returns the mapping used, so that callers can map parts of the
// picture into the same coordinates.
UnitMapping paintFitted(QPainter& painter, const RecordingCanvas& picture, const QRectF& frame,
                        const QRectF& target, QColor background = Qt::transparent,
                        bool snapToPixels = false);

} // namespace notation

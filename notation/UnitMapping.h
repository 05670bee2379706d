#pragma once

#include <QRectF>
#include <QTransform>

namespace notation {

// Maps a picture's frame (a rectangle in its own units) onto a target rectangle in any
// coordinates (pixels, twips): one uniform scale, the frame centred in the target.
class UnitMapping {
public:
    UnitMapping() = default;
    UnitMapping(const QRectF& frame, const QRectF& target);

    double scale() const { return scale_; }
    QTransform transform() const;
    QPointF map(QPointF unitPoint) const;
    QRectF map(const QRectF& unitRect) const;
    QPointF unmap(QPointF targetPoint) const;

private:
    double scale_ = 1;
    QPointF offset_; // target position of the unit origin
};

} // namespace notation

/*
 * Fits a frame into a target rectangle with one uniform scale and an offset that centres it; map
 * applies both and unmap undoes them.
 */
#include "notation/UnitMapping.h"

#include <algorithm>

namespace notation {

UnitMapping::UnitMapping(const QRectF& frame, const QRectF& target) {
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    // Example: a 10 by 5 frame in a 200 by 200 target gets scale min(20, 40) = 20, leaving 50
    // units free above and below.
    scale_ = std::min(target.width() / frame.width(), target.height() / frame.height());
    offset_ = target.center() - frame.center() * scale_;
}

QTransform UnitMapping::transform() const {
    return QTransform(scale_, 0, 0, scale_, offset_.x(), offset_.y());
}

QPointF UnitMapping::map(QPointF p) const {
    return p * scale_ + offset_;
}

QRectF UnitMapping::map(const QRectF& r) const {
    return QRectF(map(r.topLeft()), r.size() * scale_);
}

QPointF UnitMapping::unmap(QPointF p) const {
    return (p - offset_) / scale_;
}

} // namespace notation

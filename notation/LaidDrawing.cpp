#include "notation/LaidDrawing.h"

#include "notation/KeyboardLayout.h"
#include "notation/QPainterCanvas.h"
#include "notation/StaffLayout.h"

namespace notation {

LaidDrawing::LaidDrawing(Drawing drawing) : drawing_(std::move(drawing)) {
    if (const auto* staff = std::get_if<StaffModel>(&drawing_))
        staff_ = std::make_unique<StaffLayout>(*staff);
    else
        keyboard_ = std::make_unique<KeyboardLayout>(std::get<KeyboardModel>(drawing_));
}

LaidDrawing::~LaidDrawing() = default;

const Drawing& LaidDrawing::drawing() const {
    return drawing_;
}

QRectF LaidDrawing::frame() const {
    return staff_ ? staff_->frame() : keyboard_->frame();
}

UnitMapping LaidDrawing::mapping(const QRectF& area) const {
    return UnitMapping(frame(), area);
}

double LaidDrawing::widthForHeight(double height) const {
    const QRectF f = frame();
    return f.height() > 0 ? height * f.width() / f.height() : height;
}

void LaidDrawing::paint(QPainter& painter, const QRectF& area, QColor background) const {
    paintFitted(painter, recording(), frame(), area, background, keyboard_ != nullptr);
}

void LaidDrawing::paint(Canvas& canvas) const {
    recording().replay(canvas);
}

const RecordingCanvas& LaidDrawing::recording() const {
    return staff_ ? staff_->drawing() : keyboard_->drawing();
}

QRectF LaidDrawing::rectOf(int element, const QRectF& area) const {
    QRectF r;
    if (keyboard_)
        r = keyboard_->keyRect(element);
    else if (element >= 0 && element < staff_->elementCount())
        r = staff_->headRect(element);
    return r.isEmpty() ? QRectF() : mapping(area).map(r);
}

QPainterPath LaidDrawing::outlineOf(int element, const QRectF& area) const {
    if (keyboard_)
        return mapping(area).transform().map(keyboard_->keyOutline(element));
    QPainterPath shape;
    const QRectF r = rectOf(element, area);
    if (!r.isEmpty())
        shape.addRect(r);
    return shape;
}

int LaidDrawing::elementAt(QPointF point, const QRectF& area) const {
    const QPointF p = mapping(area).unmap(point);
    return staff_ ? staff_->elementAt(p) : keyboard_->keyAt(p);
}

const StaffLayout* LaidDrawing::staff() const {
    return staff_.get();
}

const KeyboardLayout* LaidDrawing::keyboard() const {
    return keyboard_.get();
}

} // namespace notation

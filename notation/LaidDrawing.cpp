/*
 * Builds the one layout that matches the held drawing (staff, keyboard or staff chart) and sends
 * painting and geometry queries to it. The constructor chooses the layout from the variant's
 * alternative. Afterwards, frame, recording, rectOf, outlineOf and elementAt all go through a
 * UnitMapping built from that frame. Parts of the picture are therefore mapped with the same fit
 * that painting uses.
 */
#include "notation/LaidDrawing.h"

#include "notation/KeyboardLayout.h"
#include "notation/QPainterCanvas.h"
#include "notation/StaffChart.h"
#include "notation/StaffLayout.h"

namespace notation {

LaidDrawing::LaidDrawing(Drawing drawing) : drawing_(std::move(drawing)) {
    // The layout is built from the moved-in member, not from the parameter. Anything that is
    // neither a staff nor a keyboard is read as a StaffChart.
    if (const auto* staff = std::get_if<StaffModel>(&drawing_))
        staff_ = std::make_unique<StaffLayout>(*staff);
    else if (const auto* keyboard = std::get_if<KeyboardModel>(&drawing_))
        keyboard_ = std::make_unique<KeyboardLayout>(*keyboard);
    else
        chart_ = std::make_unique<ChartLayout>(std::get<StaffChart>(drawing_));
}

LaidDrawing::~LaidDrawing() = default;

const Drawing& LaidDrawing::drawing() const {
    return drawing_;
}

QRectF LaidDrawing::frame() const {
    if (staff_)
        return staff_->frame();
    return keyboard_ ? keyboard_->frame() : chart_->frame();
}

UnitMapping LaidDrawing::mapping(const QRectF& area) const {
    return UnitMapping(frame(), area);
}

double LaidDrawing::widthForHeight(double height) const {
    const QRectF f = frame();
    // A frame with no height falls back to a square, so widthForHeight(20) returns 20. Otherwise a
    // frame 40 wide and 10 high gives 80.
    return f.height() > 0 ? height * f.width() / f.height() : height;
}

void LaidDrawing::paint(QPainter& painter, const QRectF& area, QColor background) const {
    // Only a keyboard asks for pixel snapping, so its key edges come out crisp; staves and charts
    // are drawn unsnapped.
    paintFitted(painter, recording(), frame(), area, background, keyboard_ != nullptr);
}

void LaidDrawing::paint(Canvas& canvas) const {
    recording().replay(canvas);
}

const RecordingCanvas& LaidDrawing::recording() const {
    if (staff_)
        return staff_->drawing();
    return keyboard_ ? keyboard_->drawing() : chart_->drawing();
}

QRectF LaidDrawing::rectOf(int element, const QRectF& area) const {
    QRectF r;
    // A chart has no elements, so r stays empty. Staff indices are range-checked here, while
    // keyboard MIDI numbers are passed straight to keyRect.
    if (keyboard_)
        r = keyboard_->keyRect(element);
    else if (staff_ && element >= 0 && element < staff_->elementCount())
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
    // The point is brought back into layout units with the same fit that paint uses, so a hit
    // matches what is on screen.
    const QPointF p = mapping(area).unmap(point);
    if (staff_)
        return staff_->elementAt(p);
    return keyboard_ ? keyboard_->keyAt(p) : -1;
}

const StaffLayout* LaidDrawing::staff() const {
    return staff_.get();
}

const KeyboardLayout* LaidDrawing::keyboard() const {
    return keyboard_.get();
}

const ChartLayout* LaidDrawing::chart() const {
    return chart_.get();
}

} // namespace notation

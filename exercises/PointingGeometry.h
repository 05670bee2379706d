#pragma once

#include "exercises/ExerciseData.h"

#include <QRect>
#include <QRectF>
#include <memory>

class QPainter;
namespace notation {
class KeyboardLayout;
class StaffLayout;
} // namespace notation

namespace exercises {

// A background picture of a pointing window, laid out once by the notation
// engine. It paints the picture and answers where one of its note heads or
// keys lies, so that the targets are placed by the same geometry the picture
// is drawn with.
class Engraved {
public:
    explicit Engraved(const Drawing& drawing);
    ~Engraved();

    // Draws the picture fitted into `area` (one scale, centred).
    void paint(QPainter& painter, const QRectF& area) const;
    // Where the note head (element index of a staff) or key (MIDI number of a
    // keyboard) `covers` lies when the picture is drawn into `area`; empty if
    // the picture has no such note or key.
    QRectF rectOf(int covers, const QRectF& area) const;

private:
    Drawing drawing_;
    std::unique_ptr<notation::StaffLayout> staff_;
    std::unique_ptr<notation::KeyboardLayout> keyboard_;
};

// The pixel rectangle of a target over a note head or key: the head with a
// margin of `margin` pixels, widened to whole pixels, so that its border hugs
// the head.
QRect targetPixels(const QRectF& head, double margin);

} // namespace exercises

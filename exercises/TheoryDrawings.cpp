/*
 * Helpers shared by the theory pictures. They build note heads with or without a written sign and
 * fix the vertical extent of staff frames, so that pictures scaled to one height show the staff at
 * one size. shownBetween keeps the layout's own frame and replaces only its top and bottom.
 * showAlike gathers the extremes across several staves and applies one range to all of them.
 */
#include "exercises/TheoryDrawings.h"

#include "exercises/Drawings.h"
#include "notation/StaffLayout.h"

namespace exercises {

notation::Head head(notation::Letter letter, int octave, int alteration) {
    using notation::Accidental;
    // Only the sign of the alteration picks the accidental; the pitch itself keeps the full
    // alteration.
    const Accidental sign = alteration > 0   ? Accidental::Sharp
                            : alteration < 0 ? Accidental::Flat
                                             : Accidental::None;
    return {notation::pitch(letter, octave, alteration), sign};
}

notation::Head inKey(notation::Letter letter, int octave, int alteration) {
    return {notation::pitch(letter, octave, alteration), notation::Accidental::None};
}

notation::StaffModel shownBetween(notation::StaffModel m, double top, double bottom) {
    // The layout frame's horizontal extent is kept, so each picture stays as wide as its content.
    QRectF frame = notation::StaffLayout(m).frame();
    frame.setTop(top);
    frame.setBottom(bottom);
    m.frame = frame;
    m.background = paper;
    return m;
}

void showAlike(QList<notation::StaffModel*> staves) {
    // Starting from 0 and 4 keeps at least the five staff lines in view, even if every frame is
    // smaller.
    double top = 0, bottom = 4;
    for (const notation::StaffModel* m : staves) {
        const QRectF f = notation::StaffLayout(*m).frame();
        top = std::min(top, f.top());
        bottom = std::max(bottom, f.bottom());
    }
    // The engine's own margin, 0.6 above and below, trimmed to a quarter.
    for (notation::StaffModel* m : staves)
        *m = shownBetween(*m, top + 0.35, bottom - 0.35);
}

PictureData centredPicture(const QString& name, const Drawing& drawing, double centreX, double top,
                           double height) {
    // The width follows from the drawing's proportions at this height, so the rectangle is centred
    // by subtracting half of it.
    const double width = widthForHeight(drawing, height);
    return {name, QRectF(centreX - width / 2, top, width, height), drawing};
}

} // namespace exercises

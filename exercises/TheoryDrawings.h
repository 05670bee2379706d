#pragma once

#include "exercises/ExerciseData.h"
#include "notation/StaffModel.h"

// What the chord, interval, meter and key pictures share: note heads written
// with the accidental they need, pictures of one staff size across the
// questions of an exercise, and placed about a common centre.
namespace exercises {

// A head with the sign its alteration needs (none for a natural).
notation::Head head(notation::Letter letter, int octave, int alteration = 0);
// A head whose alteration the key signature already gives: no sign.
notation::Head inKey(notation::Letter letter, int octave, int alteration);

// The staff as laid out, shown from `top` to `bottom` (staff units; the top
// line is at 0, the bottom at 4): every picture of an exercise shown so has
// the same staff size at the same height.
notation::StaffModel shownBetween(notation::StaffModel m, double top, double bottom);

// The staves shown from the highest to the lowest point any of them draws,
// each as long as it is: pictures of one staff size at one height that show
// all they draw.
void showAlike(QList<notation::StaffModel*> staves);

// A picture `height` high, as wide as its drawing needs, centred on `centreX`
// at `top` (twips in its panel).
PictureData centredPicture(const QString& name, const Drawing& drawing, double centreX, double top,
                           double height);

} // namespace exercises

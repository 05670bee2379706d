#pragma once

class QPainter;
class QRectF;

namespace exercises {

// The small window icon at the left of an exercise's title band: a dark-blue
// note on a white card.
void paintWindowIcon(QPainter& p, const QRectF& r);
// The finish icon at the right of the band: a red square with a white cross.
void paintFinishIcon(QPainter& p, const QRectF& r);

} // namespace exercises

#pragma once

#include "exercises/ExerciseData.h"

#include <QColor>

class QWidget;
namespace widgets {
class Picture;
}

namespace exercises {

// The paper every exercise picture is drawn on.
inline const QColor paper{255, 255, 192};

// A picture control in `parent` that draws the description with the notation
// engine, laid out once and scaled to the control at the screen's resolution.
widgets::Picture* makePicture(QWidget* parent, const PictureData& desc);

// The width in twips that keeps the drawing's proportions at the given height.
double widthForHeight(const Drawing& drawing, double height);

// A question's picture: at the left of its panel, `top` down, `height` high
// and as wide as the drawing's proportions make it.
PictureData questionPicture(const QString& name, Drawing drawing, double top, double height);

} // namespace exercises

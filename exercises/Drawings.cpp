/*
 * Builds the picture controls of the exercise windows from their descriptions, and works out the
 * design rectangle of a question picture. A description's drawing is laid out by the notation
 * engine; the laid-out result is kept by the control's painter and drawn on the paper colour at
 * each repaint.
 */
#include "exercises/Drawings.h"

#include "notation/LaidDrawing.h"
#include "widgets/Picture.h"
#include "widgets/Twips.h"

#include <memory>

namespace exercises {

widgets::Picture* makePicture(QWidget* parent, const PictureData& desc) {
    auto* picture = new widgets::Picture(parent, desc.name);
    // Named for what it is, never for what it shows: the name must not give
    // an answer away.
    picture->setAccessibleName(std::holds_alternative<notation::KeyboardModel>(desc.drawing)
                                   ? QStringLiteral("клавиатура")
                                   : QStringLiteral("нотный стан"));
    // Laid out once here; the shared pointer captured by the painter keeps this layout alive for
    // as long as the painter exists, and each repaint only scales it to the rectangle it is given.
    auto laid = std::make_shared<const notation::LaidDrawing>(desc.drawing);
    picture->setPainter([laid](QPainter& p, const QRectF& r) { laid->paint(p, r, paper); });
    twips::setRect(picture, desc.rect);
    return picture;
}

// Lays the drawing out afresh on each call just to read its proportions, so it costs a full layout
// every time.
double widthForHeight(const Drawing& drawing, double height) {
    return notation::LaidDrawing(drawing).widthForHeight(height);
}

PictureData questionPicture(const QString& name, Drawing drawing, double top, double height) {
    PictureData picture{name, {}, std::move(drawing)};
    // The left is always 0; only the width follows the drawing, so a drawing twice as wide as it
    // is high gets a width of twice `height`.
    picture.rect = QRectF(0, top, widthForHeight(picture.drawing, height), height);
    return picture;
}

} // namespace exercises

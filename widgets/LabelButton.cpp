/*
 * Creates the three controls as children of the parent, which owns them, and keeps them in step:
 * setRect places the backing around the outline with the label over it, and setVisible shows or
 * hides all three together.
 */
#include "widgets/LabelButton.h"

#include "widgets/Look.h"
#include "widgets/Twips.h"

namespace widgets {

LabelButton::LabelButton(QWidget* parent, const QString& labelName, const QString& caption,
                         const QRectF& twipsRect, const QString& outlineName,
                         const QString& backingName)
    : backing_(new Shape(parent, backingName)), outline_(new Shape(parent, outlineName)),
      label_(new Label(parent, labelName, caption)) {
    backing_->setFill(look::darkBlue);
    outline_->setFill(look::lightYellow);
    outline_->setBorder(look::designOutline, 2);
    label_->setAlignment(Qt::AlignCenter);
    label_->setCursor(Qt::PointingHandCursor);
    label_->setButton(true);
    setRect(twipsRect);
}

void LabelButton::setRect(const QRectF& r) {
    twips::setRect(backing_, r.adjusted(-30, -30, 15, 15));
    twips::setRect(outline_, r);
    twips::setRect(label_, r);
    // Lowering the backing and raising the label keeps the stack as backing, outline, label,
    // whatever other siblings were created in between.
    backing_->lower();
    label_->raise();
}

void LabelButton::setVisible(bool visible) {
    backing_->setVisible(visible);
    outline_->setVisible(visible);
    label_->setVisible(visible);
}

} // namespace widgets

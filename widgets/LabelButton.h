#pragma once

#include "widgets/Label.h"
#include "widgets/Shape.h"

namespace widgets {

// A label used as a button: the caption over an outline rectangle (border
// width 2) and a dark-blue backing rectangle reaching 30 twips beyond the
// outline to the left and top and 15 to the right and bottom. The three are
// separate controls of the parent, named as the window names them.
class LabelButton {
public:
    LabelButton(QWidget* parent, const QString& labelName, const QString& caption,
                const QRectF& twipsRect, const QString& outlineName = QString(),
                const QString& backingName = QString());

    Label* label() const { return label_; }
    Shape* outline() const { return outline_; }
    Shape* backing() const { return backing_; }

    void setOutlineColor(const QColor& colour) { outline_->setBorder(colour, 2); }
    QColor outlineColor() const { return outline_->borderColor(); }
    void setVisible(bool visible);
    void setEnabled(bool enabled) { label_->setEnabled(enabled); }
    bool isEnabled() const { return label_->isEnabled(); }
    // Moves the caption with its rectangles to a new twips rectangle.
    void setRect(const QRectF& twipsRect);

private:
    Shape* backing_;
    Shape* outline_;
    Label* label_;
};

} // namespace widgets

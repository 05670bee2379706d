#include "lesson/MenuButton.h"

#include "widgets/Label.h"
#include "widgets/Look.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

MenuButton::MenuButton(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent) {
    setObjectName(name);
    setFont(look::arial());
    setMouseTracking(true);
    // Tab reaches it; a click does not take the keyboard from where it is.
    setFocusPolicy(Qt::TabFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, look::darkBlue);
    setPalette(p);
    setBackground(look::menuBack);
}

void MenuButton::setBackground(const QColor& colour) {
    if (colour == background_)
        return;
    background_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void MenuButton::mouseMoveEvent(QMouseEvent* event) {
    QPushButton::mouseMoveEvent(event);
    event->accept();
    emit hovered();
}

// Enter presses it too, as Space does.
void MenuButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// A flat face in the background colour with a thin frame; the caption centred
// and never clipped by the style's padding.
void MenuButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillRect(rect(), isDown() ? background_.darker(112) : background_);
    p.setPen(QPen(isEnabled() ? look::titleBand : QColor(160, 160, 160), 1));
    p.drawRoundedRect(face, 2, 2);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    if (hasFocus()) {
        p.end();
        widgets::paintFocusMark(this);
    }
}

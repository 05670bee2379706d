#include "lesson/MenuButton.h"

#include "widgets/Look.h"

#include <QMouseEvent>

MenuButton::MenuButton(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent) {
    setObjectName(name);
    setFont(look::arial());
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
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

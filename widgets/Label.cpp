/*
 * Provides the focus mark and a label that fills an optional background under its text and fits
 * its size to the text in twips. Made a button, it takes the focus and turns Space, Enter and
 * completed left clicks into clicked(); pointer moves give hovered().
 */
#include "widgets/Label.h"

#include "widgets/Look.h"
#include "widgets/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace widgets {

void paintFocusMark(QWidget* w) {
    QPainter p(w);
    p.setPen(QPen(look::orange, 2, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(w->rect()).adjusted(1, 1, -1, -1));
}

Label::Label(QWidget* parent, const QString& name, const QString& text) : QLabel(text, parent) {
    setObjectName(name);
    setFont(look::arial());
    setTextColor(look::darkBlue);
    setMouseTracking(true);
}

void Label::setTextColor(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    // Disabled text is always grey, whatever colour is set.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    setPalette(p);
}

void Label::setBackground(const QColor& colour) {
    background_ = colour;
    update();
}

void Label::fitToText() {
    const QSize s = sizeHint();
    QRectF r = twips::rect(this);
    r.setSize(QSizeF(twips::fromPixels(s.width()), twips::fromPixels(s.height())));
    twips::setRect(this, r);
}

void Label::setButton(bool on) {
    button_ = on;
    // NoFocus when not a button keeps plain labels out of the Tab chain.
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void Label::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Auto-repeat is ignored, so a held key presses the button only once.
    if (button_ && !event->isAutoRepeat() &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void Label::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // A click needs both the press and the release of the left button, with the release inside the
    // label; pressing, dragging off and letting go emits nothing.
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        emit clicked();
}

void Label::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit hovered();
}

void Label::paintEvent(QPaintEvent* event) {
    // An invalid colour, the default, skips the fill and leaves the label transparent.
    if (background_.isValid()) {
        QPainter p(this);
        p.fillRect(rect(), background_);
    }
    QLabel::paintEvent(event);
    if (hasFocus())
        paintFocusMark(this);
}

} // namespace widgets

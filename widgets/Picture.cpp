/*
 * Implements a widget that paints, in order, a background fill, an SVG scaled into its rectangle
 * with its aspect ratio kept, a caller's painting function, an optional border, and a focus mark
 * while it has focus. Most setters store a value and schedule a repaint; setButton instead changes
 * the focus policy so that Space or Enter emit clicked. Pointer moves and left-button presses
 * become signals that carry the position in the widget's own coordinates.
 */
#include "widgets/Picture.h"

#include "widgets/Label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace widgets {

Picture::Picture(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    // Without tracking, move events arrive only while a button is held, so hovered would not fire
    // on a plain pass over the picture.
    setMouseTracking(true);
}

void Picture::setSvg(const QString& resource) {
    // The renderer is created once as a child of the widget and reused by later loads.
    if (!svg_)
        svg_ = new QSvgRenderer(this);
    svg_->load(resource);
    svg_->setAspectRatioMode(Qt::KeepAspectRatio);
    update();
}

void Picture::setPainter(Painter painter) {
    painter_ = std::move(painter);
    update();
}

void Picture::setBackground(const QColor& colour) {
    background_ = colour;
    update();
}

void Picture::setSingleBorder(bool on) {
    if (border_ == on)
        return;
    border_ = on;
    update();
}

void Picture::setButton(bool on) {
    button_ = on;
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void Picture::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Auto-repeat is ignored so that holding the key down clicks only once.
    if (button_ && !event->isAutoRepeat() &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Picture::setBorderPath(const QPainterPath& outline) {
    borderPath_ = outline;
    update();
}

void Picture::setBorderPen(const QPen& pen) {
    borderPen_ = pen;
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area = rect();
    if (background_.isValid())
        p.fillRect(area, background_);
    if (svg_ && svg_->isValid())
        svg_->render(&p, area);
    if (painter_) {
        // Save and restore keep the painting function's pen, brush or transform from reaching the
        // border drawing.
        p.save();
        painter_(p, area);
        p.restore();
    }
    if (border_) {
        // Without antialiasing, the one-pixel rectangle stays sharp. The -1 keeps the pen inside:
        // on a 100×50 widget it runs from 0 to 99 and from 0 to 49.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(borderPen_);
        p.setBrush(Qt::NoBrush);
        if (borderPath_.isEmpty()) {
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        } else {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.drawPath(borderPath_);
        }
    }
    if (hasFocus()) {
        // The painter is ended first because a widget takes only one active painter at a time, and
        // paintFocusMark draws on the same widget.
        p.end();
        paintFocusMark(this);
    }
}

void Picture::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit hovered();
    emit hoveredAt(event->position());
}

void Picture::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        emit clicked();
        emit clickedAt(event->position());
    }
}

} // namespace widgets

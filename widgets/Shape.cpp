/*
 * Implements two drawing widgets that let mouse events pass through to whatever lies beneath.
 * Shape fills its rectangle and draws a border of fixed pixel width inside it. Line places itself
 * on the box spanned by two twips points and draws a one-pixel line between them.
 */
#include "widgets/Shape.h"

#include "widgets/Twips.h"

#include <QPainter>

namespace widgets {

Shape::Shape(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFill(const QColor& colour) {
    fill_ = colour;
    update();
}

void Shape::setBorder(const QColor& colour, int widthPixels) {
    border_ = colour;
    borderWidth_ = widthPixels;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (fill_.isValid())
        p.fillRect(rect(), fill_);
    if (border_.isValid() && borderWidth_ > 0) {
        // The border is four bands w pixels wide inside the edges, so it never changes the shape's
        // size; the corners are filled twice.
        const int w = borderWidth_;
        p.fillRect(0, 0, width(), w, border_);
        p.fillRect(0, height() - w, width(), w, border_);
        p.fillRect(0, 0, w, height(), border_);
        p.fillRect(width() - w, 0, w, height(), border_);
    }
}

Line::Line(QWidget* parent, const QString& name, const QColor& colour)
    : QWidget(parent), colour_(colour) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setPoints(double x1, double y1, double x2, double y2) {
    const double l = std::min(x1, x2), t = std::min(y1, y2);
    // Each side of the box is at least one pixel, so a level or upright line still has an area.
    // For example, (300,150)–(0,150) gives left 0, 300 twips wide and 15 tall.
    twips::setRect(this, l, t, std::max(std::abs(x2 - x1), twips::perPixel),
                   std::max(std::abs(y2 - y1), twips::perPixel));
    // End points become relative to the box's top left and are then turned into pixels. In that
    // example, from is (20,0) and to is (0,0).
    from_ = QPointF((x1 - l) / twips::perPixel, (y1 - t) / twips::perPixel);
    to_ = QPointF((x2 - l) / twips::perPixel, (y2 - t) / twips::perPixel);
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(colour_, 1));
    p.drawLine(from_, to_);
}

} // namespace widgets

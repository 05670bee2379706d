#pragma once

#include <QRectF>
#include <QWidget>

// Positions and sizes are kept in twips (1/1440 inch), as the windows compute
// them; the conversion to device-independent pixels happens once, here.
namespace twips {

constexpr double perPixel = 15.0;

inline int toPixels(double tw) {
    return qRound(tw / perPixel);
}
inline double fromPixels(int px) {
    return px * perPixel;
}

// The primary screen's size in twips.
double screenWidth();
double screenHeight();
// Makes the screen size a fixed number of pixels (tests lay windows out for a
// chosen screen); an empty size goes back to the real screen.
void overrideScreenSize(const QSize& pixels);

// The twips rectangle of a control (left, top, width, height within its parent).
// Controls placed through these functions remember their exact twips values.
QRectF rect(const QWidget* w);
void setRect(QWidget* w, const QRectF& r);
inline void setRect(QWidget* w, double left, double top, double width, double height) {
    setRect(w, QRectF(left, top, width, height));
}
void setLeft(QWidget* w, double left);
void setTop(QWidget* w, double top);
void setWidth(QWidget* w, double width);
void setHeight(QWidget* w, double height);
inline double left(const QWidget* w) {
    return rect(w).left();
}
inline double top(const QWidget* w) {
    return rect(w).top();
}
inline double width(const QWidget* w) {
    return rect(w).width();
}
inline double height(const QWidget* w) {
    return rect(w).height();
}
inline double bottom(const QWidget* w) {
    return rect(w).top() + rect(w).height();
}

} // namespace twips

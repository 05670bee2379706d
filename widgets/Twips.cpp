/*
 * Converts between twips and pixels and places widgets in twips. setRect stores the exact twips
 * rectangle as a widget property and sets the rounded pixel geometry. rect reads that property
 * back, or falls back to the pixel geometry for widgets never placed this way. Each one-value
 * setter reads the rectangle, changes one value and writes it back.
 */
#include "widgets/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>

namespace twips {

namespace {
const char* const property = "twipsRect";

QRect toPixelRect(const QRectF& r) {
    const int l = toPixels(r.left());
    const int t = toPixels(r.top());
    // The edges are rounded rather than the size, so neighbours sharing an edge meet exactly. For
    // example, left 7 and width 16 give pixels 0 to 2, a width of 2.
    return QRect(l, t, std::max(0, toPixels(r.left() + r.width()) - l),
                 std::max(0, toPixels(r.top() + r.height()) - t));
}

QSize screenOverride;

QSize screenPixels() {
    // An empty override, which is the default, means the primary screen's real size.
    if (!screenOverride.isEmpty())
        return screenOverride;
    return QGuiApplication::primaryScreen()->geometry().size();
}
} // namespace

double screenWidth() {
    return fromPixels(screenPixels().width());
}
double screenHeight() {
    return fromPixels(screenPixels().height());
}
void overrideScreenSize(const QSize& pixels) {
    screenOverride = pixels;
}

QRectF rect(const QWidget* w) {
    const QVariant v = w->property(property);
    if (v.isValid())
        return v.toRectF();
    const QRect g = w->geometry();
    return QRectF(fromPixels(g.x()), fromPixels(g.y()), fromPixels(g.width()),
                  fromPixels(g.height()));
}

void setRect(QWidget* w, const QRectF& r) {
    w->setProperty(property, r);
    w->setGeometry(toPixelRect(r));
}

void setLeft(QWidget* w, double left) {
    QRectF r = rect(w);
    r.moveLeft(left);
    setRect(w, r);
}

void setTop(QWidget* w, double top) {
    QRectF r = rect(w);
    r.moveTop(top);
    setRect(w, r);
}

void setWidth(QWidget* w, double width) {
    QRectF r = rect(w);
    r.setWidth(width);
    setRect(w, r);
}

void setHeight(QWidget* w, double height) {
    QRectF r = rect(w);
    r.setHeight(height);
    setRect(w, r);
}

} // namespace twips

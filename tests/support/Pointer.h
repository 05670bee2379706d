#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Pointer events delivered straight to a control, as the window system would
// deliver them to the control under the pointer.
namespace pointer {

inline void rest(QWidget* w, QPoint at = QPoint(-1, -1)) {
    if (at.x() < 0)
        at = w->rect().center();
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void click(QWidget* w, QPoint at = QPoint(-1, -1)) {
    if (at.x() < 0)
        at = w->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

} // namespace pointer

namespace pointer {

// The control under a point of a top-level window (given by any widget in
// it), as the window system finds it (controls transparent to the pointer are
// passed over), and the point in that control.
inline QPair<QWidget*, QPoint> under(QWidget* inWindow, QPoint at) {
    QWidget* window = inWindow->window();
    QWidget* w = window->childAt(at);
    if (!w)
        w = window;
    return {w, w->mapFrom(window, at)};
}

// A click and a pointer move at a point of a window, delivered to the control
// under it.
inline void clickAt(QWidget* window, QPoint at) {
    const auto [w, local] = under(window, at);
    click(w, local);
}
inline void restAt(QWidget* window, QPoint at) {
    const auto [w, local] = under(window, at);
    rest(w, local);
}

// The centre of a control, in its top-level window (the window clickAt and
// restAt take).
inline QPoint centreOf(QWidget* control) {
    return control->mapTo(control->window(), control->rect().center());
}

} // namespace pointer

#pragma once

#include <QWidget>

namespace widgets {

// A window of the program: a frameless top-level widget that draws its own
// title band, refuses the system's close request unless the program is ending,
// and has an activation handler that the Desktop runs when it becomes the
// program's active window.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString& name, const QColor& background);

    // The window's activation handler; runs each time the Desktop makes the
    // window active (not when the user switches programs).
    virtual void activate() {}

    // Set once when the program ends; from then on close requests are accepted.
    static void allowClosing() { closingAllowed_ = true; }
    static bool closingAllowed() { return closingAllowed_; }

    // The controls in the order Tab visits them, where creation order is not
    // the right one; the Desktop sets it once the form is in its window.
    virtual QList<QWidget*> tabChain() const { return {}; }
    // Sets the Tab order of tabChain().
    void orderTabs();

    // Turns on pointer tracking for the window and every control in it, so that
    // resting the pointer on a control reports moves without a button held.
    void trackPointer();

signals:
    // The pointer moved over the window's free area.
    void hovered();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static inline bool closingAllowed_ = false;
};

} // namespace widgets

namespace widgets {

// A control of a window by its name.
template <class T = QWidget> T* control(const QWidget* window, const QString& name) {
    return window->findChild<T*>(name);
}

} // namespace widgets

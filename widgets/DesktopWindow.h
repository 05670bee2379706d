#pragma once

#include <QPointer>
#include <QWidget>

namespace widgets {

// The program's one top-level window: frameless, over the whole screen. Every
// form is a child of it, stacked and activated by the Desktop, so the window
// manager or compositor sees a single window it can neither reorder nor bring
// back. It refuses the system's close request unless the program is ending,
// and keeps Tab within the active form (or within a message on top of it).
class DesktopWindow : public QWidget {
    Q_OBJECT
public:
    DesktopWindow();

    // The form that takes the keyboard; Tab cycles within it.
    void setActiveForm(QWidget* form) { active_ = form; }
    QWidget* activeForm() const { return active_; }
    // Takes in a widget that covers the whole window above every form (a
    // message on its veil) and holds the keyboard while it is shown; when it
    // is hidden or deleted, the keyboard goes back to the control that had
    // it in the form (or cover) under it.
    void adoptOnTop(QWidget* cover);
    // Lifts those covers above every form again.
    void raiseKeptOnTop();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* focusScope() const;
    QList<QWidget*> covers() const;
    void keepFocusIn(QWidget* now);
    void returnKeyboard();

    QPointer<QWidget> active_;
};

} // namespace widgets

#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

namespace widgets {

class DesktopWindow;
class Form;

// Owns the program's windows and keeps them in front-to-back order. The
// windows are forms inside one top-level window over the whole screen, which
// the Desktop shows with the first form.
// A window is created by its factory the first time it is asked for and lives
// until the program ends. Activation is the program's own event: show() runs a
// window's activation handler when it becomes the active window.
class Desktop {
public:
    using Factory = std::function<Form*()>;

    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    void define(const QString& name, Factory factory);
    // The window of that name, created now if it does not exist yet.
    Form* window(const QString& name);
    template <class T> T* window(const QString& name) { return dynamic_cast<T*>(window(name)); }
    bool exists(const QString& name) const { return forms_.contains(name); }
    bool defined(const QString& name) const { return factories_.contains(name); }

    // Make visible, bring to front, make active; runs activation if the window
    // was not already the active one.
    void show(Form* form);
    void show(const QString& name) { show(window(name)); }
    // Make invisible; if it was active, the front-most visible window becomes
    // active and its activation runs.
    void hide(Form* form);
    void hide(const QString& name);
    // Makes a visible window the active one, in front, without running its
    // activation: the keyboard focus moved to one of its controls.
    void focus(Form* form);

    Form* active() const { return active_; }
    // Visible windows, front first.
    QList<Form*> stack() const;
    // The top-level window that holds the forms.
    DesktopWindow* topLevel() const { return top_.get(); }

private:
    void bringToFront(Form* form);

    std::unique_ptr<DesktopWindow> top_;
    QHash<QString, Factory> factories_;
    QHash<QString, Form*> forms_;
    std::vector<std::unique_ptr<Form>> owned_;
    QList<Form*> order_; // front first
    Form* active_ = nullptr;
};

} // namespace widgets

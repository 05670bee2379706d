/*
 * Builds a lesson over fake services with the main menu already shown, and gives tests short ways
 * to find its controls, move the pointer and count the sounds played. The constructor's order
 * matters: the screen size is fixed before any window is laid out, the lesson exists before the
 * window factories that use it, and the menu is shown only after every factory is defined. Each
 * test makes its own MenuRun, so fakes, desktop and lesson always start fresh.
 */
#pragma once

// A lesson on fake services with the main menu shown, as the start button
// leaves it; the help and results windows are defined, and one exercise
// window stands in for the exercises.

#include "Fakes.h"
#include "Pointer.h"
#include "lesson/HelpWindow.h"
#include "lesson/Lesson.h"
#include "lesson/MainMenu.h"
#include "results/ResultsWindow.h"
#include "widgets/Look.h"
#include "widgets/Twips.h"

#include <QtTest>
#include <optional>

struct MenuRun {
    // The only exercise window defined. Only the В_0 button is mapped to it, so the other exercise
    // buttons have no window. Being static, it can be used in the capture-less factory below.
    static inline const QString exercise = QStringLiteral("В0");

    MenuRun() {
        twips::overrideScreenSize(QSize(1280, 1024));
        // lesson is a std::optional so it can be built in the body, after fakes and desktop, which
        // it receives, have been constructed as members.
        lesson.emplace(fakes.bundle(), desktop);
        desktop.define(MainMenu::name, [this] {
            return new MainMenu(*lesson, {{QStringLiteral("В_0"), exercise}});
        });
        desktop.define(HelpWindow::name, [this] { return new HelpWindow(*lesson); });
        desktop.define(ResultsWindow::name, [this] { return new ResultsWindow(*lesson); });
        desktop.define(exercise, [] { return new widgets::Form(exercise, look::lightYellow); });
        desktop.show(MainMenu::name);
        menu = desktop.window(MainMenu::name);
    }

    // qFatal aborts the whole test program, not just the current check, so a misspelt control name
    // stops every later slot.
    static QWidget* find(const QWidget* window, const QString& name) {
        QWidget* c = widgets::control(window, name);
        if (!c)
            qFatal("no control %s in %s", qPrintable(name), qPrintable(window->objectName()));
        return c;
    }
    QWidget* get(const QString& name) const { return find(menu, name); }
    // qobject_cast gives null when the control is of another type.
    template <class T> T* get(const QString& name) const { return qobject_cast<T*>(get(name)); }
    widgets::Form* results() { return desktop.window(ResultsWindow::name); }
    widgets::Form* help() { return desktop.window(HelpWindow::name); }
    QWidget* inResults(const QString& name) { return find(results(), name); }
    QWidget* inHelp(const QString& name) { return find(help(), name); }

    void rest(const QString& name) const { pointer::rest(get(name)); }
    // The pointer onto an item, then onto its highlighted twin.
    void open(const QString& item, const QString& twin) const {
        rest(item);
        rest(twin);
    }
    void openResults() const { open(QStringLiteral("рез1"), QStringLiteral("рез2")); }
    void openHelp() const { open(QStringLiteral("справка"), QStringLiteral("справка2")); }
    // Empty when no window is active.
    QString active() const { return desktop.active() ? desktop.active()->objectName() : QString(); }
    int played(const QString& sound) const { return fakes.sounds.played.count(sound); }

    fakes::Services fakes;
    widgets::Desktop desktop;
    std::optional<Lesson> lesson;
    widgets::Form* menu = nullptr;
};

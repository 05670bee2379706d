#pragma once

// A lesson on fake services with every window of the program, up to the main
// menu, which opens the exercises through its own buttons.

#include "Fakes.h"
#include "Keys.h"
#include "Pointer.h"
#include "ScriptedDraws.h"
#include "app/Windows.h"
#include "exercises/Catalogue.h"
#include "exercises/ExerciseWindow.h"
#include "lesson/Lesson.h"
#include "lesson/state/WindowNames.h"
#include "widgets/Frame.h"
#include "widgets/Label.h"
#include "widgets/Look.h"
#include "widgets/Picture.h"
#include "widgets/Shape.h"
#include "widgets/TextBox.h"
#include "widgets/Twips.h"

#include <QPushButton>
#include <QtTest>
#include <optional>

// Whether a control is on view in its form (the form itself may be hidden).
inline bool visible(const QWidget* w) {
    const QWidget* form = w;
    while (form->parentWidget() && !qobject_cast<const widgets::Form*>(form))
        form = form->parentWidget();
    return w->isVisibleTo(form);
}

class LessonRun {
public:
    LessonRun() {
        lesson.emplace(fakes.bundle(), desktop);
        defineWindows(desktop, *lesson);
        menu = desktop.window(window::menu);
        desktop.show(menu);
    }

    QWidget* inMenu(const QString& name) const {
        QWidget* w = widgets::control<QWidget>(menu, name);
        if (!w)
            qFatal("the menu has no control %s", qPrintable(name));
        return w;
    }
    // Opens an exercise window from its menu button, with the given random
    // numbers scripted.
    template <class W = exercises::ExerciseWindow>
    W* open(const QString& window, const QList<float>& script = {}) {
        const exercises::CatalogueRow* row = exercises::catalogueRow(window);
        if (!row)
            qFatal("no exercise window %s", qPrintable(window));
        fakes.random.script = script;
        qobject_cast<QPushButton*>(inMenu(row->id.button))->click();
        current = desktop.window(window);
        return exercise<W>();
    }
    template <class W = exercises::ExerciseWindow> W* exercise() {
        return dynamic_cast<W*>(current);
    }
    template <class T = QWidget> T* get(const QString& name) const {
        T* c = widgets::control<T>(current, name);
        if (!c)
            qFatal("%s has no control %s", qPrintable(current->objectName()), qPrintable(name));
        return c;
    }
    void click(const QString& name) { pointer::click(get(name)); }
    // Types into the answer box and clicks OK.
    void answer(const QString& text) {
        auto* box = get<QLineEdit>(QStringLiteral("Ответ"));
        box->clear();
        keys::type(box, text);
        click(QStringLiteral("OK"));
    }
    // Повтор, with the next draws scripted.
    void repeat(const QList<float>& script = {}) {
        fakes.random.script = script;
        click(QStringLiteral("Повтор"));
    }
    QString verdict() const {
        auto* v = get<QLabel>(QStringLiteral("КакойОтвет"));
        return visible(v) ? v->text() : QString();
    }
    QStringList logged() const {
        QStringList texts;
        for (const auto& r : fakes.resultsFile.records)
            texts << r.text;
        return texts;
    }
    QString active() const { return desktop.active() ? desktop.active()->objectName() : QString(); }

    fakes::Services fakes;
    widgets::Desktop desktop;
    std::optional<Lesson> lesson;
    widgets::Form* menu = nullptr;
    widgets::Form* current = nullptr;
};

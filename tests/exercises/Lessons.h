#pragma once

// A lesson on fake services with every window of the program, up to the main
// menu, which opens the exercises through its own buttons.

#include "Fakes.h"
#include "Keys.h"
#include "Pointer.h"
#include "app/Windows.h"
#include "exercises/TypedExerciseWindow.h"
#include "lesson/Lesson.h"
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

class LessonRun {
public:
    LessonRun() {
        lesson.emplace(fakes.bundle(), desktop);
        defineWindows(desktop, *lesson);
        menu = desktop.window(QStringLiteral("Титул"));
        desktop.show(menu);
    }

    QWidget* inMenu(const char* name) const {
        QWidget* w = widgets::control<QWidget>(menu, QString::fromUtf8(name));
        if (!w)
            qFatal("the menu has no control %s", name);
        return w;
    }
    // Opens Н1 from its menu button.
    exercises::TypedExerciseWindow* openН1() {
        qobject_cast<QPushButton*>(inMenu("В_0"))->click();
        return exercise();
    }
    exercises::TypedExerciseWindow* exercise() {
        return desktop.window<exercises::TypedExerciseWindow>(QStringLiteral("В0"));
    }
    template <class T = QWidget> T* get(const char* name) {
        T* c = widgets::control<T>(exercise(), QString::fromUtf8(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    void answer(const QString& text) {
        auto* box = get<QLineEdit>("Ответ");
        box->clear();
        keys::type(box, text);
        pointer::click(get("OK"));
    }
    void click(const char* name) { pointer::click(get(name)); }
    QStringList logged() const {
        QStringList texts;
        for (const auto& r : fakes.resultsFile.records)
            texts << r.text;
        return texts;
    }
    bool isActive(const char* window) const {
        return desktop.active() && desktop.active()->objectName() == QString::fromUtf8(window);
    }

    fakes::Services fakes;
    widgets::Desktop desktop;
    std::optional<Lesson> lesson;
    widgets::Form* menu = nullptr;
};

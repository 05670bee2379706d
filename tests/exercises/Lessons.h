#pragma once

// A lesson on fake services with every window of the program, up to the main
// menu. Where the main menu does not have its controls yet, a stand-in with the
// same names is built into it: the bar "Picture2", the finish icon "Image3", the
// section panels and bar items, and push buttons that open their exercise.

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
        if (!desktop.defined(QStringLiteral("Результат")))
            desktop.define(QStringLiteral("Результат"), [] {
                return new widgets::Form(QStringLiteral("Результат"), look::lightYellow);
            });
        menu = desktop.window(QStringLiteral("Титул"));
        if (!widgets::control<QPushButton>(menu, QStringLiteral("В_0")))
            buildStandInMenu();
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

private:
    void buildStandInMenu() {
        const double W = twips::screenWidth();
        auto* bar = new widgets::Picture(menu, QStringLiteral("Picture2"));
        twips::setRect(bar, 0, 405, W, 576);
        auto* icon = new widgets::Picture(menu, QStringLiteral("Image3"));
        twips::setRect(icon, W - 375, 22, 360, 360);
        const char* panels[] = {"код", "лог", "zadd", "ur", "keyy"};
        for (const char* p : panels) {
            auto* panel = new widgets::Frame(menu, QString::fromUtf8(p));
            twips::setRect(panel, 0, 981, 2775, 2715);
            panel->hide();
        }
        const char* items[] = {"кодир", "логика", "zadach", "urav", "keyyy"};
        for (const char* i : items)
            new widgets::Frame(menu, QString::fromUtf8(i));
        auto* button = new QPushButton(QStringLiteral("Н1. Назовите ноту"),
                                       widgets::control<QWidget>(menu, QStringLiteral("код")));
        button->setObjectName(QStringLiteral("В_0"));
        QObject::connect(button, &QPushButton::clicked, menu, [this, icon] {
            desktop.show(QStringLiteral("В0"));
            menu->setEnabled(false);
            icon->hide();
        });
    }
};

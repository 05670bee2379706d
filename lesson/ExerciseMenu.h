#pragma once

#include <QString>

namespace widgets {
class Form;
}

// What an exercise window asks of the main menu: where to hang, which of its
// section panels and bar items to show, and its exercise buttons to press. The
// main menu implements it; an exercise finds it as the menu window.
class ExerciseMenu {
public:
    virtual ~ExerciseMenu() = default;

    // The menu window itself, to enable, disable and show.
    virtual widgets::Form* form() = 0;
    // The bottom of the menu bar, in twips: exercise windows hang from it.
    virtual double barBottom() const = 0;
    virtual void hideFinishIcon() = 0;
    virtual void setSectionVisible(const QString& panel, bool visible) = 0;
    virtual void showBarItem(const QString& item) = 0;
    // Moves the keyboard focus to an exercise button, which makes the menu the
    // active window, and presses it. False if the menu has no such button.
    virtual bool pressButton(const QString& button) = 0;
};

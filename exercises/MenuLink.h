#pragma once

#include "exercises/ExerciseData.h"

#include <QString>

struct Lesson;
namespace widgets {
class Form;
}

namespace exercises {

// What an exercise window does to the main menu "Титул", by the names of the
// menu's controls: its bar "Picture2", finish icon "Image3", the exercise's
// section panel, bar item and push button. A control the menu does not have is
// left alone.
class MenuLink {
public:
    MenuLink(Lesson& lesson, const MenuSection& section) : lesson_(lesson), section_(section) {}

    widgets::Form* menu() const;
    void setEnabled(bool enabled) const;
    // Brings the menu to the front and activates it.
    void show() const;
    void hideFinishIcon() const;
    void setPanelVisible(bool visible) const;
    void showBarItem() const;
    // Where exercise windows hang: the bottom of the menu bar, in twips.
    double barBottom() const;
    // Moves the keyboard focus to the exercise's button (which makes the menu
    // the active window) and presses it; the button's handler shows the
    // exercise again. Without a button the exercise window is shown directly.
    void pressButton(widgets::Form* exercise) const;

private:
    QWidget* control(const QString& name) const;

    Lesson& lesson_;
    MenuSection section_;
};

} // namespace exercises

// What the main menu does under the pointer and on clicks.

#include "lesson/Lesson.h"
#include "lesson/MainMenu.h"
#include "lesson/MenuButton.h"
#include "lesson/state/WindowNames.h"
#include "widgets/Label.h"
#include "widgets/Look.h"
#include "widgets/Picture.h"
#include "widgets/TextBox.h"

using widgets::Label;
using widgets::Picture;

namespace {
// Resting on an item hides the highlighted form of these items (by position).
const std::vector<std::vector<size_t>> hiddenByItem = {
    {1}, {3, 0}, {3, 1}, {2}, {2}, {6}, {5},
};
// Names for positions in items_. open() tests against keys and results, and the rows of
// hiddenByItem follow the same order.
enum : size_t { notes, keyboard, chords, meter, keys, results, help };
} // namespace

// Resting on an item at rest only shows its highlighted twin; resting on the twin opens it.
// Clicking the caption label opens it as from the keyboard. Each lambda captures i by value, so
// every item keeps its own index.
void MainMenu::connectBar() {
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& it = items_[i];
        connect(it.normal, &Picture::hovered, this, [this, i] { highlight(i); });
        connect(it.label, &Label::hovered, this, [this, i] { highlight(i); });
        connect(it.highlighted, &Picture::hovered, this, [this, i] { open(i); });
        connect(it.highLabel, &Label::hovered, this, [this, i] { open(i); });
        connect(it.label, &Label::clicked, this, [this, i] { openFromKeyboard(i); });
    }
    // Resting on the bar between items hides every highlight but leaves any open panel or window
    // as it is.
    connect(Picture2, &Picture::hovered, this, [this] {
        for (Item& it : items_)
            it.highlighted->hide();
    });
    // The title bar and the work area close everything: the panels and the results and help
    // windows. A click on the work area does the same.
    connect(Picture1, &Picture::hovered, this, [this] { closeAll(); });
    connect(Picture3, &Picture::hovered, this, [this] { closeAll(); });
    connect(Picture3, &Picture::clicked, this, [this] { closeAll(); });
    connect(Image3, &Picture::clicked, this, [this] { finishLesson(); });
}

// The hover lambdas hold references into sections_, so sections_ must not grow or reallocate after
// this runs. A click looks up its window by the button's objectName at click time; a name missing
// from exerciseWindows_ yields an empty string, which startExercise ignores.
void MainMenu::connectSections() {
    for (Section& section : sections_) {
        for (size_t i = 0; i < section.buttons.size(); ++i) {
            MenuButton* button = section.buttons[i];
            connect(button, &MenuButton::hovered, this,
                    [this, &section, i] { pointerOnButton(section, i); });
            connect(button, &QPushButton::clicked, this, [this, button] {
                startExercise(exerciseWindows_.value(button->objectName()));
            });
        }
        // Resting on the panel's free area returns all its buttons to the menu background,
        // clearing whatever pointerOnButton left lit.
        connect(section.panel, &Picture::hovered, this, [&section] {
            for (MenuButton* b : section.buttons)
                b->setBackground(look::menuBack);
        });
    }
}

// Shows this item's twin and hides only the twins listed for it. For example, item 1 (keyboard)
// hides the twins of items 3 and 0; every other twin keeps its state.
void MainMenu::highlight(size_t item) {
    items_[item].highlighted->show();
    for (size_t other : hiddenByItem[item])
        items_[other].highlighted->hide();
}

// An item with a panel shows that panel alone and gives the focus to the out-of-sight box, so no
// exercise button keeps it; keys also hides the results window. Items without a panel hide all
// panels, show results or help, hide the other one and hide the finish icon.
void MainMenu::open(size_t item) {
    widgets::Desktop& desktop = lesson_.desktop;
    if (items_[item].panel) {
        showPanel(items_[item].panel);
        if (item == keys)
            desktop.hide(window::results);
        Text1->setFocus();
        return;
    }
    showPanel(nullptr);
    if (item == results) {
        // The results window may be null. The show call gets whatever window() returns, but its
        // own Image3 is hidden only when it exists and has that control.
        widgets::Form* shown = desktop.window(window::results);
        desktop.show(shown);
        Image3->hide();
        if (shown)
            if (QWidget* icon = widgets::control(shown, QStringLiteral("Image3")))
                icon->hide();
        desktop.hide(window::help);
    } else {
        desktop.show(desktop.window(window::help));
        Image3->hide();
        desktop.hide(window::results);
    }
}

// An item pressed from the keyboard opens as under the pointer; a section's
// first exercise button takes the focus.
void MainMenu::openFromKeyboard(size_t item) {
    // The highlight comes first so the twin shows as it does under the pointer. Then the section
    // whose panel matches the item's panel passes the focus to its first button; a section with no
    // buttons leaves the focus where open() put it.
    highlight(item);
    open(item);
    for (const Section& s : sections_)
        if (s.panel == items_[item].panel && !s.buttons.empty())
            s.buttons.front()->setFocus(Qt::TabFocusReason);
}

// Each section panel is shown exactly when it is the given one; every other panel is hidden in the
// same pass.
void MainMenu::showPanel(Picture* panel) {
    for (const Section& s : sections_)
        s.panel->setVisible(s.panel == panel);
}

void MainMenu::closeAll() {
    showPanel(nullptr);
    lesson_.desktop.hide(window::results);
    lesson_.desktop.hide(window::help);
    // The focus returns to the out-of-sight box so no menu control stays focused once everything
    // is closed.
    Text1->setFocus();
}

// The button under the pointer turns light yellow; the first button of a
// panel leaves the others alone, the second resets the third, and every later
// one resets the buttons just above and below it.
void MainMenu::pointerOnButton(const Section& section, size_t index) {
    // For a panel of four buttons: index 3 lights button 3 and resets button 2; index 2 lights 2
    // and resets 1 and 3; index 1 lights 1 and resets only 2, so button 0 stays lit if it was.
    const std::vector<MenuButton*>& buttons = section.buttons;
    buttons[index]->setBackground(look::lightYellow);
    if (index == 0)
        return;
    if (index >= 2)
        buttons[index - 1]->setBackground(look::menuBack);
    if (index + 1 < buttons.size())
        buttons[index + 1]->setBackground(look::menuBack);
}

void MainMenu::startExercise(const QString& window) {
    widgets::Desktop& desktop = lesson_.desktop;
    // An empty name, or one the desktop does not define, does nothing.
    if (window.isEmpty() || !desktop.defined(window))
        return;
    desktop.show(desktop.window(window));
    // The whole menu is disabled while the exercise runs, so none of its controls answer until
    // something enables it again.
    setEnabled(false);
    Image3->hide();
}

void MainMenu::finishLesson() {
    showPanel(nullptr);
    // Unlike startExercise, nothing is checked: the results window is looked up and shown as is.
    lesson_.desktop.show(lesson_.desktop.window(window::results));
    setEnabled(false);
    Image3->hide();
}

/*
 * Drives the main menu window from an exercise window. The menu is looked up again by name on
 * every call, and its controls by name within it. Most actions do nothing when the menu or the
 * control is absent.
 */
#include "exercises/MenuLink.h"

#include "lesson/Lesson.h"
#include "widgets/Form.h"
#include "widgets/Twips.h"

#include <QAbstractButton>

namespace exercises {

namespace {
const QString menuName = QStringLiteral("Титул");
}

widgets::Form* MenuLink::menu() const {
    return lesson_.desktop.window(menuName);
}

QWidget* MenuLink::control(const QString& name) const {
    widgets::Form* m = menu();
    return m ? widgets::control<QWidget>(m, name) : nullptr;
}

void MenuLink::setEnabled(bool enabled) const {
    if (widgets::Form* m = menu())
        m->setEnabled(enabled);
}

void MenuLink::show() const {
    lesson_.desktop.show(menu());
}

void MenuLink::hideFinishIcon() const {
    if (QWidget* icon = control(QStringLiteral("Image3")))
        icon->hide();
}

void MenuLink::setPanelVisible(bool visible) const {
    if (QWidget* panel = control(section_.panel)) {
        panel->setVisible(visible);
        if (visible)
            panel->raise();
    }
}

void MenuLink::showBarItem() const {
    if (QWidget* item = control(section_.barItem))
        item->show();
}

double MenuLink::barBottom() const {
    QWidget* bar = control(QStringLiteral("Picture2"));
    // Gives 0 when the menu has no bar.
    return bar ? twips::top(bar) + twips::height(bar) : 0;
}

void MenuLink::pressButton(widgets::Form* exercise) const {
    widgets::Form* m = menu();
    auto* button = qobject_cast<QAbstractButton*>(control(section_.button));
    // The menu is focused before the button is looked at, so it becomes the active window even
    // when there is no button.
    lesson_.desktop.focus(m);
    if (!button) {
        lesson_.desktop.show(exercise);
        return;
    }
    button->setFocus();
    button->click();
}

} // namespace exercises

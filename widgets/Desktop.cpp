#include "widgets/Desktop.h"

#include "widgets/DesktopWindow.h"
#include "widgets/Form.h"

#include <QGuiApplication>
#include <QScreen>

namespace widgets {

Desktop::Desktop() : top_(std::make_unique<DesktopWindow>()) {}

Desktop::~Desktop() {
    // Windows go in reverse order of creation, so later windows that refer to
    // earlier ones are gone first.
    while (!owned_.empty())
        owned_.pop_back();
}

void Desktop::define(const QString& name, Factory factory) {
    factories_[name] = std::move(factory);
}

Form* Desktop::window(const QString& name) {
    if (Form* f = forms_.value(name))
        return f;
    auto it = factories_.find(name);
    if (it == factories_.end())
        return nullptr;
    Form* form = (*it)();
    // Into the top-level window, hidden until shown, keeping its place and
    // the control its factory gave the focus.
    const QRect place = form->geometry();
    QPointer<QWidget> focus = form->focusWidget();
    form->setParent(top_.get());
    form->setGeometry(place);
    form->hide();
    form->orderTabs();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    forms_[name] = form;
    owned_.emplace_back(form);
    return form;
}

// The form goes in front of the others, under any message, and takes the
// keyboard unless a control of it has it already.
void Desktop::bringToFront(Form* form) {
    order_.removeAll(form);
    order_.prepend(form);
    if (!top_->isVisible()) {
        top_->setGeometry(QGuiApplication::primaryScreen()->geometry());
        top_->showFullScreen();
    }
    if (!form->isVisible())
        form->show();
    form->raise();
    top_->raiseKeptOnTop();
    top_->setActiveForm(form);
    QWidget* focus = top_->focusWidget();
    if (!focus || !form->isAncestorOf(focus)) {
        QWidget* inner = form->focusWidget();
        (inner ? inner : form)->setFocus(Qt::OtherFocusReason);
    }
}

void Desktop::show(Form* form) {
    if (!form)
        return;
    bringToFront(form);
    const bool wasActive = active_ == form;
    active_ = form;
    if (!wasActive)
        form->activate();
}

void Desktop::hide(Form* form) {
    if (!form)
        return;
    order_.removeAll(form);
    form->hide();
    if (active_ != form)
        return;
    active_ = order_.isEmpty() ? nullptr : order_.first();
    top_->setActiveForm(active_);
    if (active_) {
        bringToFront(active_);
        active_->activate();
    }
}

void Desktop::hide(const QString& name) {
    if (Form* f = forms_.value(name))
        hide(f);
}

void Desktop::focus(Form* form) {
    if (!form || !form->isVisible())
        return;
    bringToFront(form);
    active_ = form;
}

QList<Form*> Desktop::stack() const {
    return order_;
}

} // namespace widgets

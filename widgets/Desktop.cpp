#include "widgets/Desktop.h"

#include "widgets/Form.h"

namespace widgets {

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
    forms_[name] = form;
    owned_.emplace_back(form);
    return form;
}

void Desktop::show(Form* form) {
    if (!form)
        return;
    order_.removeAll(form);
    order_.prepend(form);
    if (!form->isVisible())
        form->show();
    form->raise();
    form->activateWindow();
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
    if (active_) {
        active_->raise();
        active_->activateWindow();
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
    order_.removeAll(form);
    order_.prepend(form);
    form->raise();
    form->activateWindow();
    active_ = form;
}

QList<Form*> Desktop::stack() const {
    return order_;
}

} // namespace widgets

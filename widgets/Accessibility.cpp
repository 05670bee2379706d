#include "widgets/Accessibility.h"

#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QAccessibleWidget>
#include <QTextDocument>

namespace widgets {

namespace {

// A label or a picture, a button where the program uses it as one. Qt makes
// a control's interface the first time anything asks for it (setting a
// caption or an accessible name tells a running screen reader at once, so
// that can be while the control is being built, before it is made a
// button), and keeps it; so the role and the press are decided each time they
// are asked for, not when the interface is made.
template <class Control> class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* w, QAccessible::Role plainRole)
        : QAccessibleWidget(w, plainRole), plainRole_(plainRole) {
        addControllingSignal(QStringLiteral("clicked()"));
    }
    Control* control() const { return static_cast<Control*>(widget()); }
    bool isButton() const { return control()->isButton(); }

    QAccessible::Role role() const override {
        return isButton() ? QAccessible::Button : plainRole_;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (isButton())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (isButton() && widget()->isEnabled())
            emit control()->clicked();
    }

private:
    QAccessible::Role plainRole_;
};

// A label: static text, or a button; named by its accessible name or else by
// its text as shown.
class LabelAccessible : public ControlAccessible<Label> {
public:
    explicit LabelAccessible(QWidget* w) : ControlAccessible(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return ControlAccessible::text(t);
        QString shown = control()->text();
        if (control()->textFormat() == Qt::RichText ||
            (control()->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))) {
            QTextDocument document;
            document.setHtml(shown);
            shown = document.toPlainText();
        }
        return shown;
    }
};

// A picture: a graphic, or a button (a finish icon); named by its accessible
// name, which for a picture of the lesson says what it is, never what it
// shows, so that it does not give an answer away.
class PictureAccessible : public ControlAccessible<Picture> {
public:
    explicit PictureAccessible(QWidget* w) : ControlAccessible(w, QAccessible::Graphic) {}
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (className == QLatin1String("widgets::Label"))
        return new LabelAccessible(w);
    if (className == QLatin1String("widgets::Picture"))
        return new PictureAccessible(w);
    return nullptr;
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

} // namespace widgets

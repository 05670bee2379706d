#include "widgets/Accessibility.h"

#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QAccessibleWidget>

namespace widgets {

namespace {

// A label or a picture that the program uses as a button.
class PressableAccessible : public QAccessibleWidget {
public:
    explicit PressableAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked()"));
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            if (auto* label = qobject_cast<const Label*>(widget()))
                return label->text();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action != pressAction() || !widget()->isEnabled())
            return;
        if (auto* label = qobject_cast<Label*>(widget()))
            emit label->clicked();
        else if (auto* picture = qobject_cast<Picture*>(widget()))
            emit picture->clicked();
    }
};

// A picture that only shows: a graphic with its accessible name.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (className == QLatin1String("widgets::Label")) {
        auto* label = static_cast<Label*>(w);
        return label->isButton() ? new PressableAccessible(w) : nullptr;
    }
    if (className == QLatin1String("widgets::Picture")) {
        auto* picture = static_cast<Picture*>(w);
        if (picture->isButton())
            return new PressableAccessible(w);
        return new PictureAccessible(w);
    }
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

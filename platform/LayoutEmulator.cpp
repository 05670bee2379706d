#include "platform/LayoutEmulator.h"

#include "platform/EmulatedLayouts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace platform {

LayoutEmulator::LayoutEmulator(KeyboardLayouts& layouts, QObject* parent)
    : QObject(parent), layouts_(layouts) {
    QCoreApplication::instance()->installEventFilter(this);
}

LayoutEmulator::~LayoutEmulator() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool LayoutEmulator::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    // Alt+Shift: the second of the two pressed while the first is held. The
    // press is swallowed, so it switches once even while it travels to parents.
    if ((key->key() == Qt::Key_Shift && modifiers.testFlag(Qt::AltModifier)) ||
        (key->key() == Qt::Key_Alt && modifiers.testFlag(Qt::ShiftModifier))) {
        if (layouts_.russianActive())
            layouts_.activateEnglish();
        else
            layouts_.loadAndActivate(QString::fromLatin1(EmulatedLayouts::russianId));
        return true;
    }
    if (translating_ || !layouts_.russianActive() || !qobject_cast<QLineEdit*>(receiver))
        return false;
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    if (text.size() != 1)
        return false;
    const QChar russian = russianForUsKey(text[0]);
    if (russian == text[0])
        return false;
    if (!russian.isLetter() && receiver->property(keepsUsPunctuation).toBool())
        return false;
    QKeyEvent translated(QEvent::KeyPress, key->key(), modifiers, key->nativeScanCode(),
                         key->nativeVirtualKey(), key->nativeModifiers(), QString(russian),
                         key->isAutoRepeat(), key->count());
    // The Russian layout types "." and "," too: they must not be translated again.
    translating_ = true;
    QCoreApplication::sendEvent(receiver, &translated);
    translating_ = false;
    return true;
}

} // namespace platform

#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// Typing into a control character by character, Cyrillic included (QTest's
// own typing knows only ASCII keys).
namespace keys {

inline void type(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        const int key =
            c.unicode() < 128 ? int(QChar(c).toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

} // namespace keys

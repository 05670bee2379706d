#pragma once

#include "platform/KeyboardLayouts.h"

#include <QObject>

namespace platform {

// Makes the program's line edits type Russian while the Russian layout is
// active, whatever the system's layout: a character typed on a US key reaches
// the box as the Russian character of the same key. Alt+Shift switches
// between the two layouts. Installs itself on the application while it lives.
class LayoutEmulator : public QObject {
    Q_OBJECT
public:
    explicit LayoutEmulator(KeyboardLayouts& layouts, QObject* parent = nullptr);
    ~LayoutEmulator() override;

    // A box with this property set keeps the US character of every key that
    // gives no letter on the Russian layout ("/" stays "/", not "."): in a
    // path the key is what counts.
    static inline const char* const keepsUsPunctuation = "zvKeepsUsPunctuation";

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    KeyboardLayouts& layouts_;
    bool translating_ = false;
};

} // namespace platform

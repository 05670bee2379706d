#pragma once

#include <QString>

namespace platform {

// The keyboard layout the program's text boxes type in.
class KeyboardLayouts {
public:
    virtual ~KeyboardLayouts() = default;
    // Loads and activates the layout with the given identifier ("00000419" is Russian).
    virtual void loadAndActivate(const QString& layoutId) = 0;
    // Makes US English the active layout.
    virtual void activateEnglish() = 0;
    virtual bool russianActive() const = 0;
};

} // namespace platform

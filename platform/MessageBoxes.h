#pragma once

#include "platform/Messages.h"

namespace platform {

// Shows each warning in a message box of its own that stays on top, does not
// block the lesson, and is deleted when the user closes it.
class MessageBoxes : public Messages {
public:
    void warn(const QString& title, const QString& text) override;
};

} // namespace platform

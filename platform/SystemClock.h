#pragma once

#include "platform/Clock.h"

namespace platform {

// The computer's local date and time.
class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace platform

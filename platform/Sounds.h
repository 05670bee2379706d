#pragma once

#include <QString>

namespace platform {

// Named sounds, played asynchronously; a new sound cuts off the one playing.
class Sounds {
public:
    virtual ~Sounds() = default;
    virtual void play(const QString& name) = 0;
    // The system's short warning beep.
    virtual void beep() = 0;
};

} // namespace platform

#pragma once

#include <QString>

namespace platform {

// Tells the user about a failure they must know of, without blocking the lesson.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void warn(const QString& title, const QString& text) = 0;
};

} // namespace platform

#pragma once

#include <QString>

namespace platform {

// Per-user text settings of one application name, addressed by section and key.
class Settings {
public:
    virtual ~Settings() = default;
    // The stored text, or defaultValue when the key is missing or unreadable.
    virtual QString read(const QString& section, const QString& key,
                         const QString& defaultValue) const = 0;
    // Stores the text and makes it durable at once.
    virtual void write(const QString& section, const QString& key, const QString& value) = 0;
    // Flushes anything still buffered (called when the program ends).
    virtual void sync() {}
};

} // namespace platform

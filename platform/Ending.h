#pragma once

namespace platform {

// Ends the program: settings synced, every window closed without running its
// handlers, the event loop left. The caller returns at once after end().
class Ending {
public:
    virtual ~Ending() = default;
    virtual void end() = 0;
    virtual bool ending() const = 0;
};

} // namespace platform

#pragma once

#include "platform/Ending.h"
#include "platform/Settings.h"

#include <functional>

namespace platform {

// Ends the program: settings synced, the finishing step run, then
// beforeClose (the windows use it to let themselves be closed), every
// top-level window closed, the event loop left with code 0. A second end()
// does nothing more.
class AppEnding : public Ending {
public:
    // Holds the closing up until it calls `close` (the results outbox uses
    // it to deliver what waits); end() returns at once all the same.
    using Finishing = std::function<void(std::function<void()> close)>;

    AppEnding(Settings& settings, std::function<void()> beforeClose);

    void setFinishing(Finishing finishing) { finishing_ = std::move(finishing); }
    void end() override;
    bool ending() const override { return ending_; }

private:
    void close();

    Settings& settings_;
    std::function<void()> beforeClose_;
    Finishing finishing_;
    bool ending_ = false;
};

} // namespace platform

#pragma once

#include "platform/Ending.h"
#include "platform/Settings.h"

#include <functional>

namespace platform {

// Ends the program: settings synced, beforeClose run (the windows use it to
// let themselves be closed), every top-level window closed, the event loop
// left with code 0. A second end() does nothing more.
class AppEnding : public Ending {
public:
    AppEnding(Settings& settings, std::function<void()> beforeClose);

    void end() override;
    bool ending() const override { return ending_; }

private:
    Settings& settings_;
    std::function<void()> beforeClose_;
    bool ending_ = false;
};

} // namespace platform

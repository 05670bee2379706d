#include "platform/ClockRandom.h"

#include <chrono>

namespace platform {

ClockRandom::ClockRandom() {
    reseed();
}

void ClockRandom::reseed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Both halves of the tick count take part, so nearby moments seed differently.
    std::seed_seq seed{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32)};
    engine_.seed(seed);
    uniform_.reset();
}

float ClockRandom::next() {
    // The float distribution can round its largest values up to 1.0f; the
    // range is half-open, so such a draw is taken again.
    float value = uniform_(engine_);
    while (value >= 1.0f)
        value = uniform_(engine_);
    return value;
}

} // namespace platform

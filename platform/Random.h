#pragma once

namespace platform {

// Uniform random numbers in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    // Seeds the generator from the clock.
    virtual void reseed() = 0;
    virtual float next() = 0;
};

} // namespace platform

#pragma once

#include "platform/Random.h"

#include <random>

namespace platform {

// Mersenne Twister seeded from the clock at construction and on every reseed().
class ClockRandom : public Random {
public:
    ClockRandom();
    void reseed() override;
    float next() override;

private:
    std::mt19937 engine_;
    std::uniform_real_distribution<float> uniform_{0.0f, 1.0f};
};

} // namespace platform

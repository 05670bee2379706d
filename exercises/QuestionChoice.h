#pragma once

#include "platform/Random.h"

namespace exercises {

// Draws a question number from lo to lo + count - 1, never `previous`: the
// generator is re-seeded from the clock, then n = floor(r x count + lo) is
// drawn again while it equals `previous`. With a single question, or a
// generator stuck on one value, the loop gives up after a bounded number of
// draws and takes the next number instead of hanging the window.
int drawQuestion(platform::Random& random, int count, int lo, int previous);

} // namespace exercises

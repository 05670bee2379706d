/*
 * Draws a question number from the bank's range and retries a bounded number of times so as not to
 * repeat the previous question.
 */
#include "exercises/QuestionChoice.h"

#include <algorithm>
#include <cmath>

namespace exercises {

namespace {
constexpr int maxDraws = 64;

int drawOnce(platform::Random& random, int count, int lo) {
    // Example: r = 0.7, count 4, lo 1 gives floor(3.8) = 3. The clamp keeps r = 1.0 from yielding
    // lo + count.
    const int n = static_cast<int>(std::floor(double(random.next()) * count + lo));
    return std::clamp(n, lo, lo + count - 1);
}
} // namespace

int drawQuestion(platform::Random& random, int count, int lo, int previous) {
    random.reseed();
    int n = drawOnce(random, count, lo);
    for (int draws = 1; n == previous && count > 1; ++draws) {
        if (draws == maxDraws)
            return n == lo + count - 1 ? lo : n + 1;
        n = drawOnce(random, count, lo);
    }
    return n;
}

} // namespace exercises

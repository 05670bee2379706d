/*
 * Draws question numbers and the right option's position while keeping the window's rules: no
 * value repeated in a row, or none repeated until all have been asked. Every draw goes through
 * drawOnce, and each redraw loop gives up after maxDraws draws and steps to the next allowed
 * value, wrapping from the top of the range back to lo.
 */
#include "exercises/Draws.h"

#include <algorithm>
#include <cmath>

namespace exercises {

namespace {
constexpr int maxDraws = 64;

int drawOnce(platform::Random& random, int count, int lo) {
    // With count 4 and lo 1, r = 0.6 gives floor(3.4) = 3; the clamp keeps n inside lo..lo+count-1
    // even if the product reaches lo + count.
    const int n = static_cast<int>(std::floor(double(random.next()) * count + lo));
    return std::clamp(n, lo, lo + count - 1);
}

int following(int n, int count, int lo) {
    return n == lo + count - 1 ? lo : n + 1;
}
} // namespace

int drawDiffering(platform::Random& random, int count, int lo, int previous) {
    int n = drawOnce(random, count, lo);
    // With a single value (count 1) the loop never runs, so that value is returned even when it
    // equals `previous`.
    for (int draws = 1; n == previous && count > 1; ++draws) {
        // Here n still equals `previous`; since count > 1, the value after it differs.
        if (draws == maxDraws)
            return following(n, count, lo);
        n = drawOnce(random, count, lo);
    }
    return n;
}

int drawQuestion(platform::Random& random, int count, int lo, int previous) {
    random.reseed();
    return drawDiffering(random, count, lo, previous);
}

int drawUnasked(platform::Random& random, AskedFlags& asked, int count, int lo) {
    random.reseed();
    if (asked.size() != count)
        asked = AskedFlags(count, 0);
    auto isAsked = [&](int n) { return asked.at(n - lo) != 0; };
    int n = drawOnce(random, count, lo);
    // Checked after the first draw, so once everything has been asked the flags are cleared and
    // that draw is taken without a redraw.
    if (std::all_of(asked.begin(), asked.end(), [](qint8 f) { return f != 0; }))
        asked.fill(0);
    for (int draws = 1; isAsked(n); ++draws) {
        if (draws == maxDraws) {
            // Terminates because the check above guarantees at least one unflagged number.
            while (isAsked(n))
                n = following(n, count, lo);
            break;
        }
        n = drawOnce(random, count, lo);
    }
    asked[n - lo] = static_cast<qint8>(n);
    return n;
}

int drawRightPosition(platform::Random& random, bool differs, int last) {
    // Without `differs`, previous is 0, which no position from 1 to 4 can equal, so a single draw
    // is taken.
    return drawDiffering(random, 4, 1, differs ? last : 0);
}

} // namespace exercises

#include "exercises/ChoiceRules.h"

#include <algorithm>
#include <cmath>

namespace exercises {

namespace {
// A generator stuck on one value must not hang the window: after this many
// draws the next allowed value is taken instead.
constexpr int maxDraws = 64;

int drawOnce(platform::Random& random, int count, int lo) {
    const int n = static_cast<int>(std::floor(double(random.next()) * count + lo));
    return std::clamp(n, lo, lo + count - 1);
}
} // namespace

Distractors distractors(const ChoiceBank& bank, int n, int rightPosition) {
    const Thresholds& t = bank.thresholds;
    const int t1 = rightPosition == 2 && bank.t1WhenSecond ? *bank.t1WhenSecond : t.t1;
    return {n >= t.t2 ? n - 2 : n + 2, n >= t.t3 ? n - 3 : n + 3, n >= t1 ? n - 1 : n + 1};
}

std::array<QString, 4> options(const ChoiceBank& bank, int n, int rightPosition) {
    const Distractors d = distractors(bank, n, rightPosition);
    std::array<QString, 4> o{QString(), bank.answer(d.d2), bank.answer(d.d3), bank.answer(d.d1)};
    const int k = std::clamp(rightPosition, 1, 4) - 1;
    o[0] = o[k];
    o[k] = bank.answer(n);
    return o;
}

int drawUnasked(platform::Random& random, AskedFlags& asked, int count, int lo) {
    random.reseed();
    if (asked.size() != count)
        asked = AskedFlags(count, 0);
    auto isAsked = [&](int n) { return asked.at(n - lo) != 0; };
    int n = drawOnce(random, count, lo);
    if (std::all_of(asked.begin(), asked.end(), [](qint8 f) { return f != 0; }))
        asked.fill(0);
    for (int draws = 1; isAsked(n); ++draws) {
        if (draws == maxDraws) {
            while (isAsked(n))
                n = n == lo + count - 1 ? lo : n + 1;
            break;
        }
        n = drawOnce(random, count, lo);
    }
    asked[n - lo] = static_cast<qint8>(n);
    return n;
}

int drawRightPosition(platform::Random& random, bool differs, int last) {
    int k = drawOnce(random, 4, 1);
    for (int draws = 1; differs && k == last; ++draws) {
        if (draws == maxDraws)
            return k % 4 + 1;
        k = drawOnce(random, 4, 1);
    }
    return k;
}

} // namespace exercises

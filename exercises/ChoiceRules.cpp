/*
 * Chooses the three distractors by question number and places the right answer under the chosen
 * option.
 */
#include "exercises/ChoiceRules.h"

#include <algorithm>

namespace exercises {

Distractors distractors(const ChoiceBank& bank, int n, int rightPosition) {
    const Thresholds& t = bank.thresholds;
    const int t1 = rightPosition == 2 && bank.t1WhenSecond ? *bank.t1WhenSecond : t.t1;
    return {n >= t.t2 ? n - 2 : n + 2, n >= t.t3 ? n - 3 : n + 3, n >= t1 ? n - 1 : n + 1};
}

std::array<QString, 4> options(const ChoiceBank& bank, int n, int rightPosition) {
    const Distractors d = distractors(bank, n, rightPosition);
    std::array<QString, 4> o{QString(), bank.answer(d.d2), bank.answer(d.d3), bank.answer(d.d1)};
    // For right position 3, o becomes [D3, D2, right, D1]; positions outside 1 to 4 are clamped to
    // the nearest end.
    const int k = std::clamp(rightPosition, 1, 4) - 1;
    o[0] = o[k];
    o[k] = bank.answer(n);
    return o;
}

} // namespace exercises

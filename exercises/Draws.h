#pragma once

#include "platform/Random.h"

#include <QList>

// How the exercises draw their questions and where the right option stands, as
// pure functions of the random numbers and the window's state. Every draw is
// n = floor(r x count + lo) with r uniform in [0, 1). A generator stuck on one
// value never hangs a window: after a bounded number of draws the next allowed
// value is taken instead.
namespace exercises {

// Draws from lo to lo + count - 1 until the value differs from `previous`
// (0: none yet); with a single value that value is taken.
int drawDiffering(platform::Random& random, int count, int lo, int previous);

// A question of the typed-answer and pointing windows, and of the choice
// windows that never ask the same question twice in a row: the generator is
// re-seeded from the clock, then drawDiffering.
int drawQuestion(platform::Random& random, int count, int lo, int previous);

// One flag per question number: 0, or the number once it has been asked.
using AskedFlags = QList<qint8>;

// A question that has not been asked in this cycle. The generator is re-seeded,
// n is drawn; when every question has been asked the record is cleared first
// and that draw is taken at once; otherwise n is drawn again while it has been
// asked. The flag of n is set.
int drawUnasked(platform::Random& random, AskedFlags& asked, int count, int lo);

// RightPosition = floor(r x 4 + 1); with `differs`, drawn again while it equals
// `last` (0 before the first question).
int drawRightPosition(platform::Random& random, bool differs, int last);

} // namespace exercises

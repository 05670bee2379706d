#pragma once

#include "exercises/ExerciseData.h"
#include "platform/Random.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The rules of the multiple-choice exercises as pure functions of the random
// draws and the window's state: which question comes next, where the right
// answer stands, and which answers of neighbouring questions fill the other
// three options.
namespace exercises {

enum class DrawRule {
    DiffersFromLast,       // never the same question twice in a row
    NoRepeatUntilAllAsked, // every question once, in random order, then again
};

// Distractors come from question n - 2, n - 3 and n - 1 when n is at least the
// threshold, else from n + 2, n + 3 and n + 1.
struct Thresholds {
    int t2 = 0;
    int t3 = 0;
    int t1 = 0;
};

// The bank of a multiple-choice exercise with what it writes into the log.
struct ChoiceBank {
    int lo = 1;              // first question number
    QStringList AnswerTexts; // the answer of question lo + i at index i
    DrawRule rule = DrawRule::DiffersFromLast;
    bool rightPositionDiffers = true; // the right option never the same twice in a row
    Thresholds thresholds;
    // The threshold of D1 when the right answer stands under o2, where it
    // differs from t1 (one exercise takes D1 from below sooner there).
    std::optional<int> t1WhenSecond;
    ExerciseTexts texts;
    QString rightOnLast; // log text of a right first click on o4

    int count() const { return static_cast<int>(AnswerTexts.size()); }
    int last() const { return lo + count() - 1; }
    QString answer(int n) const { return AnswerTexts.value(n - lo); }
};

// The question numbers whose answers are the distractors D2, D3 and D1.
struct Distractors {
    int d2 = 0;
    int d3 = 0;
    int d1 = 0;
};

Distractors distractors(const ChoiceBank& bank, int n, int rightPosition);

// The captions of o1 to o4: the right answer under `rightPosition` (1..4), the
// distractor it displaces under o1; otherwise o2 D2, o3 D3, o4 D1.
std::array<QString, 4> options(const ChoiceBank& bank, int n, int rightPosition);

// One flag per question number: 0, or the number once it has been asked.
using AskedFlags = QList<qint8>;

// Re-seeds the generator, then draws n = floor(r x count + lo); when every
// question has been asked the record is cleared first and the draw is taken at
// once; otherwise n is drawn again while it has been asked. The flag of n is set.
int drawUnasked(platform::Random& random, AskedFlags& asked, int count, int lo);

// RightPosition = floor(r x 4 + 1); with `differs`, drawn again while it equals
// `last` (0 before the first question).
int drawRightPosition(platform::Random& random, bool differs, int last);

} // namespace exercises

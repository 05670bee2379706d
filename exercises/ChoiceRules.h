#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The bank of a multiple-choice exercise and which answers of neighbouring
// questions fill the three options beside the right one.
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

// The bank of a multiple-choice exercise: its answers, how its questions are
// drawn and where its distractors come from.
struct ChoiceBank {
    int lo = 1;              // first question number
    QStringList AnswerTexts; // the answer of question lo + i at index i
    DrawRule rule = DrawRule::DiffersFromLast;
    bool rightPositionDiffers = true; // the right option never the same twice in a row
    Thresholds thresholds;
    // The threshold of D1 when the right answer stands under o2, where it
    // differs from t1 (one exercise takes D1 from below sooner there).
    std::optional<int> t1WhenSecond;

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

} // namespace exercises

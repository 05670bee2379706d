/*
 * Runs a pointing exercise on top of ExerciseSession. The constructor passes the bank's numbers to
 * the base for drawing and keeps each question's text by number. show() opens the targets, and
 * answer() judges a clicked target against the current QuestionNumber. A right click closes the
 * targets, so later clicks return no sound until the next question is shown.
 */
#include "exercises/PointingSession.h"

namespace exercises {

namespace {
QList<int> numbersOf(const PointingExercise& e) {
    QList<int> numbers;
    for (const PointingQuestion& q : e.bank)
        numbers.append(q.number);
    return numbers;
}

// Every pointing window answers a wrong click with the same message.
ExerciseTexts pointingTexts(ExerciseTexts texts) {
    // Overrides whatever wrong message the exercise's own texts carry.
    texts.wrongMessage = PointingSession::wrongMessage;
    return texts;
}
} // namespace

PointingSession::PointingSession(SessionServices services, const PointingExercise& exercise)
    : ExerciseSession(services, pointingTexts(exercise.frame.texts), numbersOf(exercise),
                      static_cast<int>(exercise.frame.explanations.size())) {
    // If a number appears twice, the last text wins, since QHash::insert replaces the earlier one.
    for (const PointingQuestion& q : exercise.bank)
        asked_.insert(q.number, q.text);
}

void PointingSession::show(int) {
    open = true;
}

QString PointingSession::answer(const TargetData& target) {
    // Clicks while closed, whether before the first show or after a right answer, change nothing
    // and play nothing.
    if (!open)
        return {};
    if (target.answerSet.contains(QuestionNumber)) {
        open = false;
        // A target's own verdict and log text, when set, take precedence over the exercise
        // defaults.
        return judgeRight(target.rightVerdict.value_or(rightVerdict),
                          target.rightText.value_or(texts_.right));
    }
    return judgeWrong(target.wrongText.value_or(texts_.wrong));
}

} // namespace exercises

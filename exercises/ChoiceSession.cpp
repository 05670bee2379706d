/*
 * Runs the questions of one multiple-choice exercise. show draws where the right answer stands and
 * fills the captions and option states. choose judges a click: a wrong option is disabled, and a
 * right one hides the rest.
 */
#include "exercises/ChoiceSession.h"

namespace exercises {

namespace {
// Every question number from lo to last in order; a bank with no answers gives an empty list.
QList<int> numbersOf(const ChoiceBank& bank) {
    QList<int> numbers;
    for (int n = bank.lo; n <= bank.last(); ++n)
        numbers.append(n);
    return numbers;
}
} // namespace

ChoiceSession::ChoiceSession(SessionServices services, const ChoiceExercise& exercise)
    : ExerciseSession(services, exercise.frame.texts, numbersOf(exercise.bank),
                      static_cast<int>(exercise.frame.explanations.size())),
      bank_(exercise.bank), rightOnLast_(exercise.rightOnLast) {}

int ChoiceSession::drawNumber() {
    if (bank_.rule == DrawRule::NoRepeatUntilAllAsked)
        return drawUnasked(services_.random, askedFlags, count(), lo());
    return ExerciseSession::drawNumber();
}

void ChoiceSession::show(int number) {
    RightPosition = static_cast<qint8>(
        drawRightPosition(services_.random, bank_.rightPositionDiffers, LastRightPosition));
    // LastRightPosition is kept only when the bank forbids repeating a place, so the next draw
    // avoids it.
    if (bank_.rightPositionDiffers)
        LastRightPosition = RightPosition;
    captions_ = exercises::options(bank_, number, RightPosition);
    options_.fill(Option::Enabled);
}

QString ChoiceSession::choose(int k) {
    // Numbers outside 1 to 4 and options already disabled or hidden get an empty text, so a
    // repeated click is judged only once.
    if (k < 1 || k > 4 || options_[k - 1] != Option::Enabled)
        return {};
    if (k != RightPosition) {
        options_[k - 1] = Option::Disabled;
        return judgeWrong(texts_.wrong);
    }
    // On the right answer, the chosen option stays visible but disabled, and the other three
    // disappear.
    options_.fill(Option::Hidden);
    options_[k - 1] = Option::Disabled;
    // A right first click on o4 logs rightOnLast when the exercise sets one, and the usual right
    // text otherwise.
    const bool last = k == 4 && !rightOnLast_.isEmpty();
    return judgeRight(rightVerdict, last ? rightOnLast_ : texts_.right);
}

} // namespace exercises

/*
 * Keeps every bank question's accepted texts by question number and judges a typed answer against
 * the list of the question on show. show() loads that list and opens the answer, answer() judges a
 * click on OK, and giveUp() passes to the base session only once wrong attempts have enabled it.
 */
#include "exercises/TypedSession.h"

namespace exercises {

namespace {
QList<int> numbersOf(const TypedExercise& e) {
    QList<int> numbers;
    for (const TypedQuestion& q : e.bank)
        numbers.append(q.number);
    return numbers;
}
} // namespace

TypedSession::TypedSession(SessionServices services, const TypedExercise& exercise)
    : ExerciseSession(services, exercise.frame.texts, numbersOf(exercise),
                      static_cast<int>(exercise.frame.explanations.size())) {
    for (const TypedQuestion& q : exercise.bank)
        accepted_.insert(q.number, q.accepted);
}

void TypedSession::show(int number) {
    ExpectedAnswer = accepted_.value(number);
    answerOpen = true;
    giveUpEnabled = false;
}

QString TypedSession::answer(const QString& text) {
    if (!answerOpen)
        return {};
    // An empty box gets noAnswer and the wrong sound, but judgeWrong is not called and
    // giveUpEnabled is left as it was.
    if (text.isEmpty()) {
        view_.verdict = noAnswer;
        return sounds::wrong;
    }
    if (ExpectedAnswer.contains(text)) {
        answerOpen = false;
        giveUpEnabled = false;
        return judgeRight(rightVerdict, texts_.right);
    }
    const QString sound = judgeWrong(texts_.wrong);
    giveUpEnabled = WrongTries >= 2;
    return sound;
}

void TypedSession::giveUp() {
    if (!giveUpEnabled)
        return;
    ExerciseSession::giveUp();
    answerOpen = true;
}

} // namespace exercises

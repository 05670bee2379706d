/*
 * Holds the question cycle shared by every exercise family. begin() counts one more question in
 * the lesson state, draws a number different from the last one and passes it to the subclass's
 * show(). The family's answer handler then calls judgeRight or judgeWrong, which update the view,
 * the log and the counters. The leaving calls move RightCount and WrongTries into the lesson's
 * CorrectList and WrongList using the Summary grammar, and leaveQuestion() resets the per-question
 * state.
 */
#include "exercises/Session.h"

#include "exercises/Draws.h"
#include "exercises/Summary.h"
#include "lesson/state/LessonState.h"
#include "results_log/ResultsLog.h"

#include <algorithm>

namespace exercises {

ExerciseSession::ExerciseSession(SessionServices services, ExerciseTexts texts, QList<int> numbers,
                                 int explanationFrames)
    : services_(services), texts_(std::move(texts)) {
    view_.explanations = QList<bool>(explanationFrames, false);
    // With an empty bank, lo_ stays 1 and count_ stays 0.
    if (!numbers.isEmpty())
        lo_ = *std::min_element(numbers.begin(), numbers.end());
    count_ = static_cast<int>(numbers.size());
}

ExerciseSession::~ExerciseSession() = default;

void ExerciseSession::begin() {
    countUp(services_.state.QuestionCount);
    view_.answered = false;
    const int n = drawNumber();
    // QuestionNumber is set before show() so that the subclass can read it there.
    QuestionNumber = static_cast<qint16>(n);
    show(n);
}

int ExerciseSession::drawNumber() {
    const int n = drawQuestion(services_.random, count_, lo_, PreviousQuestion);
    // The drawn number is recorded as the previous one immediately, so the next begin() avoids it.
    PreviousQuestion = static_cast<qint16>(n);
    return n;
}

QString ExerciseSession::judgeRight(const QString& verdict, const QString& rightText) {
    view_.verdict = verdict;
    view_.answered = true;
    // Only a right answer with no wrong attempt before it is logged and counted as correct.
    if (WrongTries == 0) {
        services_.log.AppendEntry(rightText);
        countUp(services_.state.CorrectCount);
        countUp(RightCount);
    }
    return sounds::right;
}

// The first wrong attempt shows the first explanation; later ones the second,
// where there is one.
QString ExerciseSession::judgeWrong(const QString& wrongText) {
    view_.verdict = texts_.wrongMessage;
    services_.log.AppendEntry(wrongText);
    if (!view_.explanations.isEmpty()) {
        // Uses index 0 on the first wrong try and 1 afterwards, capped at the last frame. With one
        // frame, every wrong try shows frame 0.
        const qsizetype which =
            std::min<qsizetype>(WrongTries > 0 ? 1 : 0, view_.explanations.size() - 1);
        view_.explanations[which] = true;
    }
    countUp(WrongTries);
    return sounds::wrong;
}

void ExerciseSession::leaveQuestion() {
    view_.verdict.clear();
    view_.explanations.fill(false);
    WrongTries = 0;
}

void ExerciseSession::next() {
    // Only the wrong tries are summarised here. RightCount keeps accumulating across questions.
    services_.state.WrongList += wrongEntry(texts_.wrongPrefix(), WrongTries, false);
    leaveQuestion();
}

void ExerciseSession::leave() {
    AddToSummary(false);
    leaveQuestion();
    // Unlike next(), this restarts the window's right count once it has been summarised.
    RightCount = 0;
}

void ExerciseSession::finish() {
    AddToSummary(false);
}

void ExerciseSession::giveUp() {
    // The summary is written before leaveQuestion() resets WrongTries, so the give-up entry still
    // carries the tries.
    AddToSummary(true);
    services_.log.AppendEntry(texts_.giveUp);
    leaveQuestion();
    view_.answered = false;
    RightCount = 0;
}

void ExerciseSession::AddToSummary(bool givingUp) {
    LessonState& s = services_.state;
    s.CorrectList += correctEntry(texts_.code, RightCount);
    s.WrongList +=
        wrongEntry(givingUp ? texts_.givingUpPrefix() : texts_.wrongPrefix(), WrongTries, givingUp);
}

} // namespace exercises

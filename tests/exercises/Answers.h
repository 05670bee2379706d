#pragma once

// Answering the question on show through the window's own controls, whatever
// the family: typing into Ответ and clicking OK, clicking a note or key where
// the window shows it, or clicking an option.

#include "Lessons.h"
#include "exercises/ChoiceExerciseWindow.h"
#include "exercises/PointingExerciseWindow.h"
#include "exercises/TypedExerciseWindow.h"

inline QWidget* targetOf(LessonRun& run, const exercises::TargetData& t) {
    return run.get(t.name);
}

// A target whose answer set holds the question (right) or not (wrong).
inline const exercises::TargetData* pointingTarget(exercises::PointingExerciseWindow* w,
                                                   bool right) {
    for (const exercises::TargetData& t : w->exercise().targets)
        if (t.answerSet.contains(w->session().QuestionNumber) == right)
            return &t;
    return nullptr;
}

inline void answer(LessonRun& run, bool right) {
    using namespace exercises;
    if (auto* typed = run.exercise<TypedExerciseWindow>()) {
        run.answer(right ? typed->session().ExpectedAnswer.first() : QStringLiteral("?"));
    } else if (auto* pointing = run.exercise<PointingExerciseWindow>()) {
        const TargetData* t = pointingTarget(pointing, right);
        pointer::clickAt(pointing, pointer::centreOf(run.get(t->name)));
    } else if (auto* choice = run.exercise<ChoiceExerciseWindow>()) {
        const ChoiceSession& s = choice->session();
        int k = s.RightPosition;
        if (!right)
            for (k = 1;
                 k == s.RightPosition || s.options()[k - 1] != ChoiceSession::Option::Enabled;)
                ++k;
        run.click(QStringLiteral("o%1").arg(k));
    }
}

#pragma once

#include "exercises/PointingData.h"
#include "exercises/Session.h"

#include <QHash>

namespace exercises {

// The pointing family's session: a question is a name to point at; a click on
// a target is right exactly when the question's number is in the target's
// answer set. A right click closes the targets until the next question.
class PointingSession : public ExerciseSession {
public:
    PointingSession(SessionServices services, const PointingExercise& exercise);

    // The targets answer clicks.
    bool open = false;

    // The name asked by the question on show.
    QString asked() const { return asked_.value(QuestionNumber); }
    // A click on a target; returns the sound to play (none while closed).
    QString answer(const TargetData& target);

    static inline const QString wrongMessage =
        QStringLiteral("Ответ неверный! Посмотрите пояснение и попробуйте ещё раз");

private:
    void show(int number) override;

    QHash<int, QString> asked_; // by question number
};

} // namespace exercises

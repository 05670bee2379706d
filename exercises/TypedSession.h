#pragma once

#include "exercises/Session.h"

#include <QHash>
#include <QStringList>

namespace exercises {

// The typed-answer family's session: a question's accepted texts, and a typed
// answer compared with them exactly (case, spaces and every letter count). The
// give-up becomes usable at the second wrong attempt.
class TypedSession : public ExerciseSession {
public:
    TypedSession(SessionServices services, const TypedExercise& exercise);

    // The accepted texts of the question on show.
    QStringList ExpectedAnswer;
    // Ответ and OK take an answer; Сдаюсь can be pressed.
    bool answerOpen = false;
    bool giveUpEnabled = false;

    // A click on OK with the text of Ответ; returns the sound to play.
    QString answer(const QString& text);
    void giveUp() override;

    static inline const QString noAnswer = QStringLiteral("Нужно дать ответ!");

private:
    void show(int number) override;

    QHash<int, QStringList> accepted_; // by question number
};

} // namespace exercises

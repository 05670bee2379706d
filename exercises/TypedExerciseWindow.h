#pragma once

#include "exercises/ExerciseWindow.h"
#include "exercises/TypedSession.h"

#include <QHash>

namespace widgets {
class TextBox;
}

namespace exercises {

// The typed-answer family's window: the answer panel "Ответы" with the box
// "Ответ", "OK" and "Сдаюсь"; a question is a picture in the task panel. Only a
// click on OK judges: Enter in the box does nothing.
class TypedExerciseWindow : public ExerciseWindow {
public:
    TypedExerciseWindow(Lesson& lesson, const ExerciseIdentity& id, const TypedExercise& exercise);
    ~TypedExerciseWindow() override;

    TypedSession& session() { return *session_; }

protected:
    void resetAnswerArea() override;
    QWidget* answerArea() const override;
    void hideQuestions() override;
    void showQuestion() override;
    void showAnswerArea() override;

private:
    void judge();

    TypedSession* session_;
    widgets::Frame* Ответы;
    widgets::TextBox* Ответ;
    std::unique_ptr<widgets::LabelButton> OK;
    std::unique_ptr<widgets::LabelButton> Сдаюсь;
    QHash<int, QWidget*> pictures_; // question number -> its picture
};

} // namespace exercises

#pragma once

#include "exercises/ExerciseWindow.h"

#include <QHash>

namespace widgets {
class TextBox;
}

namespace exercises {

// The typed-answer family: the answer panel "Ответы" with the box "Ответ", "OK"
// and "Сдаюсь"; a question is a picture in the task panel and one or two
// accepted texts, compared exactly.
class TypedExerciseWindow : public ExerciseWindow {
public:
    TypedExerciseWindow(Lesson& lesson, const TypedExercise& exercise);
    ~TypedExerciseWindow() override;

    // The accepted texts of the question on show (ExpectedAnswer).
    QStringList ExpectedAnswer;

protected:
    void resetAnswerArea() override;
    QWidget* answerArea() const override;
    void hideQuestions() override;
    void showQuestion(int number) override;
    void restoreAnswerArea() override;

private:
    void judge();

    TypedExercise exercise_;
    widgets::Frame* Ответы;
    widgets::TextBox* Ответ;
    std::unique_ptr<widgets::LabelButton> OK;
    std::unique_ptr<widgets::LabelButton> Сдаюсь;
    QHash<int, QWidget*> pictures_; // question number -> its picture
};

} // namespace exercises

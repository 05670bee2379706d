#pragma once

#include "exercises/ChoiceSession.h"
#include "exercises/ExerciseWindow.h"

#include <QHash>
#include <array>
#include <memory>

namespace exercises {

// The multiple-choice family's window: the frame "Ответы" with four option
// labels o1 to o4, each on an outline (the hover highlight) and a dark-blue
// shadow. A click on an option is the answer, judged at once.
class ChoiceExerciseWindow : public ExerciseWindow {
public:
    ChoiceExerciseWindow(Lesson& lesson, const ExerciseIdentity& id,
                         const ChoiceExercise& exercise);
    ~ChoiceExerciseWindow() override;

    ChoiceSession& session() { return *session_; }

protected:
    void resetAnswerArea() override;
    QWidget* answerArea() const override;
    void hideQuestions() override;
    void showQuestion() override;
    void showAnswerArea() override;

private:
    void buildOptions();
    void placeAskedLabel();

    ChoiceExercise exercise_;
    ChoiceSession* session_;
    widgets::Frame* Ответы;
    std::array<std::unique_ptr<widgets::LabelButton>, 4> options_; // o1 to o4
    widgets::Label* asked_ = nullptr;                              // Label1 in Н7
    QHash<int, QWidget*> pictures_;                                // question number -> its picture
};

} // namespace exercises

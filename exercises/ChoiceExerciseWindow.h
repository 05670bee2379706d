#pragma once

#include "exercises/ChoiceData.h"
#include "exercises/ExerciseWindow.h"

#include <QHash>
#include <array>
#include <memory>

namespace exercises {

// The multiple-choice family: the frame "Ответы" with four option labels o1 to
// o4, each on an outline (the hover highlight) and a dark-blue shadow. A click
// on an option is the answer, judged at once; a wrongly chosen option stays
// greyed, a right one stays alone.
class ChoiceExerciseWindow : public ExerciseWindow {
public:
    ChoiceExerciseWindow(Lesson& lesson, const ChoiceExercise& exercise);
    ~ChoiceExerciseWindow() override;

    // Per-window state besides the frame's.
    AskedFlags askedFlags;       // AskedFlags, with the "no repeat until all asked" rule
    qint8 RightPosition = 0;     // 1..4: the option holding the right answer
    qint8 LastRightPosition = 0; // the previous RightPosition; 0 before the first

protected:
    void resetAnswerArea() override;
    QWidget* answerArea() const override;
    void hideQuestions() override;
    void chooseQuestion() override;
    void showQuestion(int number) override;

private:
    void choose(int k);
    void placeAskedLabel();

    ChoiceExercise exercise_;
    widgets::Frame* Ответы;
    std::array<std::unique_ptr<widgets::LabelButton>, 4> options_; // o1 to o4
    widgets::Label* asked_ = nullptr;                              // Label1 in Н7
    QHash<int, QWidget*> pictures_;                                // question number -> its picture
};

} // namespace exercises

#pragma once

#include "exercises/ExerciseWindow.h"
#include "exercises/PointingData.h"

#include <QHash>

namespace widgets {
class Picture;
}

namespace exercises {

// The pointing family: the target frame "зад2" in the place of the answer
// panel, with a background picture and the targets over it. A question is a
// name written into the asked-name labels; a click on a target is the answer,
// right exactly when the question's number is in the target's answer set.
// Hovering a target gives it a single-line border; hovering the background
// clears every border. A right click disables the frame until the next
// question; there is no give-up.
class PointingExerciseWindow : public ExerciseWindow {
public:
    PointingExerciseWindow(Lesson& lesson, const PointingExercise& exercise);
    ~PointingExerciseWindow() override;

    const PointingExercise& exercise() const { return exercise_; }

protected:
    void resetAnswerArea() override;
    QWidget* answerArea() const override;
    void showQuestion(int number) override;

private:
    void buildTargets();
    void placeOnEngine(widgets::Picture* target, int covers);
    void judge(const TargetData& target);
    void hover(const TargetData& target);
    void clearBorders();

    PointingExercise exercise_;
    widgets::Frame* зад2; // the target frame
    widgets::Picture* background_ = nullptr;
    QList<widgets::Label*> asked_;
    QHash<QString, widgets::Picture*> targets_; // by name
};

} // namespace exercises

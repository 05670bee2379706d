#pragma once

#include "exercises/ExerciseWindow.h"
#include "exercises/PointingSession.h"

#include <QHash>
#include <memory>
#include <optional>

namespace notation {
class LaidDrawing;
}
namespace widgets {
class Picture;
}

namespace exercises {

// The pointing family's window: the target frame "зад2" in the place of the
// answer panel, with a staff or keyboard and the targets on its notes or keys.
// The picture resolves every click and pointer move through the engine's
// drawing (a black key before the white key under it); the target found is
// judged, or given a border that follows its note head or key. A question is a
// name written into the asked-name labels; there is no give-up.
class PointingExerciseWindow : public ExerciseWindow {
public:
    PointingExerciseWindow(Lesson& lesson, const ExerciseIdentity& id,
                           const PointingExercise& exercise);
    ~PointingExerciseWindow() override;

    PointingSession& session() { return *session_; }
    const PointingExercise& exercise() const { return exercise_; }
    // The target under a point of the background picture; null beside them.
    const TargetData* targetAt(QPointF point) const;

protected:
    void resetAnswerArea() override;
    QWidget* answerArea() const override;
    double gapUnderAnswerArea() const override { return 200; }
    bool hasTaskPanel() const override { return exercise_.taskPanel; }
    void showQuestion() override;
    void showAnswerArea() override;

private:
    void buildTargets();
    void placeTarget(widgets::Picture* target, const TargetData& data);
    void hover(const TargetData* target);
    void clearBorders();
    std::optional<double> gapCentre(const QString& labelName) const;

    PointingExercise exercise_;
    PointingSession* session_;
    std::shared_ptr<const notation::LaidDrawing> laid_;
    widgets::Frame* зад2; // the target frame
    widgets::Picture* background_ = nullptr;
    QList<widgets::Label*> asked_;
    QHash<QString, widgets::Picture*> targets_; // by name
};

} // namespace exercises

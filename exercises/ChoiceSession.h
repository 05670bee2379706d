#pragma once

#include "exercises/ChoiceData.h"
#include "exercises/Draws.h"
#include "exercises/Session.h"

#include <array>

namespace exercises {

// The multiple-choice family's session: a question offers four options, the
// right answer under RightPosition and answers of neighbouring questions under
// the other three. A wrongly chosen option is greyed; a right one stays alone.
class ChoiceSession : public ExerciseSession {
public:
    ChoiceSession(SessionServices services, const ChoiceExercise& exercise);

    enum class Option { Enabled, Disabled, Hidden };

    // Per-window state besides the frame's.
    AskedFlags askedFlags;       // AskedFlags, with the "no repeat until all asked" rule
    qint8 RightPosition = 0;     // 1..4: the option holding the right answer
    qint8 LastRightPosition = 0; // the previous RightPosition; 0 before the first

    const std::array<QString, 4>& captions() const { return captions_; }
    const std::array<Option, 4>& options() const { return options_; }
    // A click on option k (1..4); returns the sound to play (none for an
    // option that is not enabled).
    QString choose(int k);

private:
    int drawNumber() override;
    void show(int number) override;

    ChoiceBank bank_;
    QString rightOnLast_;
    std::array<QString, 4> captions_;
    std::array<Option, 4> options_{};
};

} // namespace exercises

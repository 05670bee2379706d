#pragma once

#include "exercises/ChoiceRules.h"
#include "exercises/ExerciseData.h"

#include <QMap>
#include <array>
#include <optional>

namespace exercises {

// A multiple-choice exercise: the frame, the bank, the answer frame "Ответы"
// with the options o1 to o4, and what the task panel shows for a question.
struct ChoiceExercise {
    FrameData frame;
    ChoiceBank bank;
    QString rightOnLast;    // log text of a right first click on o4; empty: the usual right text
    QRectF answersRect;     // Ответы
    QString answersCaption; // "Ответы", "Answers", "Ответ"
    std::array<QRectF, 4> optionRects; // o1 to o4 in Ответы
    // Pictures in the task panel that every question shows.
    QList<PictureData> taskPictures;
    // One picture per question number, shown while that question is on show;
    // each keeps its design place in the task panel.
    QMap<int, PictureData> questionPictures;
    // A label in the task panel, right after the task text, naming what is
    // asked (the note in Н7); askedNames holds its text for question lo + i at
    // index i.
    std::optional<LabelData> askedLabel;
    QStringList askedNames;
};

} // namespace exercises

namespace exercises {

// How the choice windows stack their panels: the title band takes the finish
// icon's height first and the task panel's top is a multiple of it. Н7 keeps
// the frame's gaps; the meter, interval and key windows close every gap to 30
// and put Frame9 at 0.94 of their height.
inline Stacking choiceStacking(bool tight) {
    Stacking s;
    s.taskTopPerBand = tight ? 1.06 : 1.1;
    if (tight) {
        s.gapUnderTask = s.gapUnderAnswers = s.gapUnderVerdict = s.gapUnderExplanation = 30;
        s.navigationAt = 0.94;
    }
    return s;
}

// The multiple-choice exercises, as data.
ChoiceExercise noteDurations(); // Н7, window "C6"

} // namespace exercises

#pragma once

#include "exercises/ExerciseData.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

// The pointing exercises as data: a target frame "зад2" with a background
// picture (staff or keyboard) and small clickable pictures, the targets; a
// question is a name written into the asked-name labels.
namespace exercises {

// One clickable note or key.
struct TargetData {
    QString name;         // "C", "D1", "B3"
    QRectF rect;          // where the window's design puts it in зад2 (twips)
    QList<int> answerSet; // the question numbers for which a click on it is right
    // The note (element index of a staff) or key (MIDI number of a keyboard) of
    // the background picture that the target stands for. Clicks and the
    // pointer are resolved through the engine's drawing of that note head or
    // key, and the target's border follows its outline.
    int covers = -1;
    // Targets whose border its hover clears (neighbouring keys).
    QStringList clears;
    // Its own log texts and verdict, where it differs from the window's.
    std::optional<QString> rightText;
    std::optional<QString> wrongText;
    std::optional<QString> rightVerdict;
};

// A label that shows the asked name; it grows to fit the name.
struct AskedNameData {
    LabelData label;
    bool inTask = true;   // in Задание; otherwise in зад2
    bool centred = false; // grows around its design centre instead of from its left
    // Where set, the name of a label of зад2 whose text leaves a run of spaces
    // for the asked name: the name is centred in that gap, so that the two
    // read as one sentence.
    QString inGapOf;
};

// One question: its number and the name asked.
struct PointingQuestion {
    int number = 0;
    QString text;
};

struct PointingExercise {
    FrameData frame;
    QRectF targetsRect; // зад2
    // The staff or keyboard that the targets lie on.
    PictureData background;
    QList<PictureData> overlays; // pictures above the background, without handlers
    QList<LabelData> labels; // labels of зад2 (heading and hint where there is no task panel)
    QList<AskedNameData> askedNames;
    // The keyboard windows have no task panel: their heading (the frame's task
    // label) stands in зад2, and зад2 comes right under the title band.
    bool taskPanel = true;
    QList<TargetData> targets;
    QList<PointingQuestion> bank;
};

} // namespace exercises

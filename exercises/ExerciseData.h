#pragma once

#include "notation/Drawing.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

// What every exercise window is made of, as data. A family (typed answer,
// pointing, multiple choice) adds its answer area to these; an exercise is one
// function that fills them in.
namespace exercises {

// Who an exercise is: its window, and where it sits on the main menu (the
// section panel holding its button, the section's item on the menu bar, and
// the button itself). The exercise catalogue holds these, one row each.
struct ExerciseIdentity {
    QString window;  // "В0"
    QString panel;   // "код"
    QString barItem; // "кодир"
    QString button;  // "В_0"
};

// A picture drawn by the notation engine from its description.
using notation::Drawing;

// A picture control of the window: its name, its design rectangle in its
// panel (twips) and what it shows.
struct PictureData {
    QString name;
    QRectF rect;
    Drawing drawing;
};

// A text label of the window.
struct LabelData {
    QString name;
    QString text;
    QRectF rect;
    double points = 9.75; // Arial, a smaller size where a long text must fit its frame
};

// A small picture written into a label's text (a sign inside a sentence): the
// text leaves a run of blanks for it, and the picture lies centred over that
// run wherever the label's word wrap puts it.
struct GapPictureData {
    QString label;       // a label of the same frame
    int gap = 0;         // which run of three or more blanks, counted from 0
    PictureData picture; // its size; its design place where the gap is not found
};

// An explanation frame ("Пояснение1", "Пояснение2"): fixed pictures and texts,
// only its visibility changes.
struct ExplanationData {
    QString name;
    QRectF rect;
    QList<PictureData> pictures;
    QList<LabelData> labels;
    QString caption = QStringLiteral("Пояснение"); // on the frame's border
    QList<GapPictureData> gapPictures{};           // over blanks of its labels
};

// The pieces an exercise writes into the log and the summary lists.
struct ExerciseTexts {
    QString code;         // ExerciseCode: the right entry of the summary lists, "Н1"
    QString right;        // log text, right at the first attempt
    QString wrong;        // log text, wrong attempt
    QString giveUp;       // log text, give-up
    QString wrongMessage; // verdict line after a wrong answer
    // The wrong entry's prefix when giving up, where it is not the usual one.
    QString giveUpPrefix;

    // "Н1/": the wrong entry of the summary lists starts with it.
    QString wrongPrefix() const { return code + QLatin1Char('/'); }
    QString givingUpPrefix() const { return giveUpPrefix.isEmpty() ? wrongPrefix() : giveUpPrefix; }
};

// How the panels are stacked under the task panel at activation.
struct Stacking {
    double gapUnderBand = 100; // task panel under the title band
    double gapUnderTask = 100; // answer area under the task panel
    double gapUnderAnswers = 50;
    double gapUnderVerdict = 100;
    double gapUnderExplanation = 100;
    double navigationAt = 0.93; // top of Frame9, as a part of the window height
    // Where set, the title band takes its height first and the task panel's
    // top is this multiple of it (gapUnderBand is then unused).
    std::optional<double> taskTopPerBand;
};

// The common frame of one exercise window.
struct FrameData {
    QString titleName = QStringLiteral("Label2"); // or "Заголовок"
    QString title;                                // the section's name on the band
    QString task;                                 // "Н1. Назовите ноту"
    QRectF taskRect;                              // Задание
    QRectF taskLabelRect;                         // Label1 in Задание
    QString taskLabelName = QStringLiteral("Label1");
    double taskPoints = 12; // size of the task's bold Arial in a typed window
    double height = 7800;
    ExerciseTexts texts;
    bool loadsRussianLayout = true;
    // Вопросы, where the exercise has it; its caption is the section's name.
    bool questionsButton = false;
    QRectF questionsRect{3900, 120, 1245, 240};
    QRectF repeatRect{7530, 90, 1005, 255}; // Повтор; 7170, 120 without Вопросы
    QRectF menuRect{960, 90, 735, 240};     // Меню
    QList<ExplanationData> explanations; // Пояснение1 and, in a few, Пояснение2
    Stacking stacking;
};

// One question of a typed-answer exercise.
struct TypedQuestion {
    int number = 0;
    PictureData picture;
    QStringList accepted; // one text, or two accepted forms
};

// A typed-answer exercise: the frame, the answer panel and the question bank.
struct TypedExercise {
    FrameData frame;
    QRectF answersRect;            // Ответы
    QList<LabelData> answerLabels; // the example label, where there is one
    QList<TypedQuestion> bank;
};

} // namespace exercises

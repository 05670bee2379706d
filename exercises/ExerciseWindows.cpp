#include "exercises/ChoiceExerciseWindow.h"
#include "exercises/Exercises.h"
#include "exercises/PointingExerciseWindow.h"
#include "exercises/TypedExerciseWindow.h"
#include "widgets/Desktop.h"

namespace exercises {

namespace {
void defineTyped(widgets::Desktop& desktop, Lesson& lesson, TypedExercise (*exercise)()) {
    const QString name = exercise().frame.window;
    desktop.define(name,
                   [&lesson, exercise] { return new TypedExerciseWindow(lesson, exercise()); });
}

void definePointing(widgets::Desktop& desktop, Lesson& lesson, PointingExercise (*exercise)()) {
    const QString name = exercise().frame.window;
    desktop.define(name,
                   [&lesson, exercise] { return new PointingExerciseWindow(lesson, exercise()); });
}

void defineChoice(widgets::Desktop& desktop, Lesson& lesson, ChoiceExercise (*exercise)()) {
    const QString name = exercise().frame.window;
    desktop.define(name,
                   [&lesson, exercise] { return new ChoiceExerciseWindow(lesson, exercise()); });
}
} // namespace

void defineExerciseWindows(widgets::Desktop& desktop, Lesson& lesson) {
    defineTyped(desktop, lesson, nameTheNote);
    definePointing(desktop, lesson, pointToTheNote);
    defineChoice(desktop, lesson, noteDurations);
}

} // namespace exercises

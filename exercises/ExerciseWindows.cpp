#include "exercises/ChoiceExerciseWindow.h"
#include "exercises/Exercises.h"
#include "exercises/PointingExerciseWindow.h"
#include "exercises/TypedExerciseWindow.h"
#include "widgets/Desktop.h"

namespace exercises {

namespace {
// An exercise's data, pictures included, is made when its window is first
// opened, not when the program starts.
template <class Window, class Data>
void define(widgets::Desktop& desktop, Lesson& lesson, const char* window, Data (*exercise)()) {
    const QString name = QString::fromUtf8(window);
    desktop.define(name, [&lesson, exercise, name] {
        Data data = exercise();
        Q_ASSERT(data.frame.window == name);
        return new Window(lesson, std::move(data));
    });
}
} // namespace

void defineExerciseWindows(widgets::Desktop& desktop, Lesson& lesson) {
    define<TypedExerciseWindow>(desktop, lesson, "В0", nameTheNote);
    define<PointingExerciseWindow>(desktop, lesson, "В1", pointToTheNote);
    define<ChoiceExerciseWindow>(desktop, lesson, "C6", noteDurations);
}

} // namespace exercises

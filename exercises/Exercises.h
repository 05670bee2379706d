#pragma once

#include "exercises/ExerciseData.h"

struct Lesson;
namespace widgets {
class Desktop;
}

namespace exercises {

// Each exercise, as data.
TypedExercise nameTheNote(); // Н1, window "В0"

// Registers the factory of every exercise window.
void defineExerciseWindows(widgets::Desktop& desktop, Lesson& lesson);

} // namespace exercises

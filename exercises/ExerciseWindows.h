#pragma once

struct Lesson;
namespace widgets {
class Desktop;
}

namespace exercises {

// Defines one window for each row of the exercise catalogue; an exercise's
// data, pictures included, is made when its window is first opened.
void defineExerciseWindows(widgets::Desktop& desktop, Lesson& lesson);

} // namespace exercises

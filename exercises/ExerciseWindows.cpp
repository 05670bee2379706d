/*
 * Registers a lazy factory with the desktop for every catalogue row. When the desktop calls a
 * factory, it builds that row's exercise data and picks the window family matching the variant's
 * alternative.
 */
#include "exercises/ExerciseWindows.h"

#include "exercises/Catalogue.h"
#include "exercises/ChoiceExerciseWindow.h"
#include "exercises/PointingExerciseWindow.h"
#include "exercises/TypedExerciseWindow.h"
#include "widgets/Desktop.h"

namespace exercises {

namespace {
// A visitor over the exercise variant: each family's data type selects that family's window
// constructor, and all of them are given the same lesson and identity.
struct WindowFor {
    Lesson& lesson;
    const ExerciseIdentity& id;
    widgets::Form* operator()(const TypedExercise& e) const {
        return new TypedExerciseWindow(lesson, id, e);
    }
    widgets::Form* operator()(const PointingExercise& e) const {
        return new PointingExerciseWindow(lesson, id, e);
    }
    widgets::Form* operator()(const ChoiceExercise& e) const {
        return new ChoiceExerciseWindow(lesson, id, e);
    }
};
} // namespace

void defineExerciseWindows(widgets::Desktop& desktop, Lesson& lesson) {
    for (const CatalogueRow& row : catalogue())
        desktop.define(row.id.window, [&lesson, &row] {
            return std::visit(WindowFor{lesson, row.id}, row.make());
        });
}

} // namespace exercises

#pragma once

#include "exercises/ChoiceData.h"
#include "exercises/ExerciseData.h"
#include "exercises/PointingData.h"

#include <QHash>
#include <variant>
#include <vector>

// Every exercise of the program, one row each: who it is (its window and its
// place on the main menu), its family, and the function that makes its data.
// The main menu takes its exercise windows from here, and the program defines
// one window per row.
namespace exercises {

enum class Family { Typed, Pointing, Choice };

using Exercise = std::variant<TypedExercise, PointingExercise, ChoiceExercise>;

struct CatalogueRow {
    ExerciseIdentity id;
    Family family;
    // The exercise's texts, bank and pictures; made when its window is first
    // opened, not when the program starts.
    Exercise (*make)();
};

const std::vector<CatalogueRow>& catalogue();
// The row of an exercise window; null for any other name.
const CatalogueRow* catalogueRow(const QString& window);
// The window each exercise button of the main menu shows, by the button's name.
QHash<QString, QString> windowsByButton();

} // namespace exercises

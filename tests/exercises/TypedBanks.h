#pragma once

// Typed banks whose pictures are one note each: a question found by its
// number and its picture read as a single whole note on a staff.

#include "exercises/ExerciseData.h"
#include "notation/StaffModel.h"

#include <QString>
#include <algorithm>

struct OneNote {
    const exercises::TypedQuestion* question = nullptr;
    notation::Head head;
    QString problem; // why the question is not one whole note as asked; empty when it is
};

// Question `number` of the bank: its picture is named Picture<number> and is
// one whole note, a single head, on a staff of the given clef.
inline OneNote oneWholeNote(const exercises::TypedExercise& e, int number, notation::Clef clef) {
    OneNote found;
    const auto q = std::find_if(e.bank.begin(), e.bank.end(),
                                [&](const auto& q) { return q.number == number; });
    if (q == e.bank.end())
        return {nullptr, {}, QStringLiteral("no question %1").arg(number)};
    found.question = &*q;
    const auto* staff = std::get_if<notation::StaffModel>(&q->picture.drawing);
    const notation::Chord* note =
        staff && staff->elements.size() == 1 ? staff->elements.first().chord() : nullptr;
    if (q->picture.name != QStringLiteral("Picture%1").arg(number))
        found.problem = "the picture is named " + q->picture.name;
    else if (!staff || staff->clef != clef)
        found.problem = QStringLiteral("not a staff of the clef asked");
    else if (!note || note->heads.size() != 1 || note->duration != notation::Duration::Whole)
        found.problem = QStringLiteral("not one whole note");
    else
        found.head = note->heads.first();
    return found;
}

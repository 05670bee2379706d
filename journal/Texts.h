#pragma once

#include "journal/LessonFacts.h"
#include "results_log/LogParser.h"

#include <QString>

// The journal's words for what it shows.
namespace journal {

// "1 урок", "2 урока", "5 уроков".
QString plural(qint64 n, const char* one, const char* few, const char* many);

QString statusText(LessonStatus status);
QString outcomeText(resultslog::Outcome outcome);
// What is wrong, in a sentence for the teacher.
QString problemText(const resultslog::Problem& problem);
// "Н1. Назовите ноту"; "другие" for the slot of unknown exercises.
QString exerciseTitle(int slot);
QString exerciseName(int slot);

} // namespace journal

#pragma once

#include "lesson/state/LessonState.h"
#include "platform/Printer.h"

#include <QStringList>

// The printed report of a lesson.
namespace report {

constexpr int pieceLength = 143;

// A list cut into consecutive pieces of 143 characters, one a line; an empty
// list is one empty line. A long list is printed whole, however many lines it
// takes, so that nothing of it is lost on paper.
QStringList pieces(const QString& list);

// The report's lines in order: the title, the date and time with the pupil
// and the counts, the wrong answers, then the right answers.
QStringList lines(const LessonState& state, const QString& dateTime);

// Prints the report on A5 paper; done runs once it is printed or saved.
void print(platform::Printer& printer, const LessonState& state, const QDateTime& when,
           std::function<void()> done);

} // namespace report

#pragma once

#include "journal/Journal.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace journal {

struct ExerciseCounts {
    int right = 0;  // right at the first attempt
    int wrong = 0;  // wrong attempts
    int gaveUp = 0; // questions given up
    int attempts() const { return right + wrong + gaveUp; }
};

// How a lesson ended. In progress: the last lesson of its file, not finished,
// started today - the pupil may still be at work.
enum class LessonStatus { Finished, InProgress, Unfinished };

// The exercises of logExercises() and, last, entries of unknown exercises.
inline constexpr int exerciseSlots = 16;

// What the journal shows of one lesson.
struct LessonFacts {
    int file = 0;   // index in Journal::files()
    int lesson = 0; // index in the file's lessons
    qint64 offset = 0;
    QString computer;
    QString pupil;
    QString pupilKey; // the pupil as grouped: case, spaces and ё/е ignored
    QDateTime when;   // invalid: the date could not be read
    // The date and time as a number that sorts like them (seconds from the
    // Julian epoch, clock time as written); lessons without a date last.
    qint64 whenKey = std::numeric_limits<qint64>::max();
    qint64 day() const { return whenKey / 86400; } // Julian day
    std::optional<int> questions; // from the summary: unknown until the lesson is finished
    int right = 0;                // right at the first attempt
    std::array<ExerciseCounts, exerciseSlots> exercises{};
    int attempts = 0;
    LessonStatus status = LessonStatus::Unfinished;
    QString verdict;      // the results window's verdict; empty until finished
    int verdictLevel = 0; // 0 none, 1 lowest ... 3 highest, -1 too few questions
    int problems = 0;     // reported in this lesson
};

// The pupil as grouped in the totals.
QString pupilKey(const QString& pupil);

// The facts of every lesson of a file.
std::vector<LessonFacts> factsOf(const JournalFile& file, int fileIndex,
                                 const QDate& today = QDate::currentDate());

// The facts of every lesson of the journal, in file order.
std::vector<LessonFacts> allFacts(const Journal& journal,
                                  const QDate& today = QDate::currentDate());

} // namespace journal

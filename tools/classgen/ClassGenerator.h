#pragma once

#include "LessonWriter.h"

#include <QDate>
#include <QList>
#include <random>

// Lessons as pupils work through them: a few exercises per lesson, each
// question answered right at once, after wrong attempts, or given up, with
// the entries and the summary lists the exercises write.
namespace classgen {

// What one exercise writes.
struct ExerciseTexts {
    QString code;         // in the summary lists
    QStringList right;    // right at the first attempt (options differ in some)
    QString wrong;        // a wrong attempt
    QString giveUp;       // empty: the exercise has no give-up
    QString giveUpPrefix; // of the wrong-list entry when giving up
};
// Every exercise of the program.
const QList<ExerciseTexts>& exerciseTexts();

struct Pupil {
    QString name;
    double skill = 0.7; // the chance of a right first attempt
};

class ClassGenerator {
public:
    explicit ClassGenerator(quint32 seed) : rng_(seed) {}
    // The pupils of a class, with Russian surnames.
    QList<Pupil> pupils(int count);
    // One lesson of a pupil, finished (with its summary) or cut short.
    ScriptedLesson lesson(const Pupil& pupil, const QDateTime& when, int exercises, int questions,
                          bool finished);
    // Writes a school year into folder/1.txt ... folder/<computers>.txt: each
    // pupil works at a computer of their own, lessonsEach lessons from
    // 1 September of the year of first on, on school days.
    void schoolYear(LessonWriter& writer, const QString& folder, const QList<Pupil>& pupils,
                    int computers, int lessonsEach, QDate first, int exercises, int questions);

private:
    double uniform() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    std::mt19937 rng_;
};

} // namespace classgen

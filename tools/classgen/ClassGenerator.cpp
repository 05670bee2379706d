/*
 * Produces made-up lesson records from one seeded random engine. pupils() names a class and gives
 * each pupil a skill. lesson() plays one pupil's lesson question by question into entries and a
 * summary. schoolYear() dates a year of such lessons and hands each one to a LessonWriter. Every
 * random draw comes from rng_, so one seed and the same calls in the same order give the same
 * class on the same standard library.
 */
#include "ClassGenerator.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace classgen {

const QList<ExerciseTexts>& exerciseTexts() {
    // N, K and M in these texts are Latin letters, as the exercises write them.
    static const QList<ExerciseTexts> all{
        {u"Н1"_s, {u" Н1 - да,"_s}, u" Н1 - нет,"_s, u" Н1 - пропуск, "_s, {}},
        {u"N2"_s, {u" N2 - yes,"_s}, u" N2 - no,"_s, {}, {}},
        {u"Н3"_s, {u" Н3 - да,"_s}, u" Н3 - нет,"_s, u" Н3 - пропуск, "_s, {}},
        {u"N4"_s, {u" N2 - yes,"_s}, u" N2 - no,"_s, {}, {}},
        {u"Н5"_s, {u" N5 - yes,"_s}, u" Н5 - no,"_s, u" Н5 - cancel, "_s, {}},
        {u"Н6"_s, {u" Н6 - да,"_s}, u" Н6 - нет,"_s, {}, {}},
        {u"Н7"_s, {u" Н7 - да, "_s}, u" Н7 - нет, "_s, {}, {}},
        {u"Н8"_s, {u" Н8 - да,"_s}, u" Н8 - нет,"_s, u" Н8 - пропуск, "_s, u"N8/"_s},
        {u"K1"_s, {u" K1 - да,"_s}, u" K1 - нет,"_s, u" K1 - пропуск, "_s, {}},
        {u"K2"_s, {u" K2 - да,"_s, u" K2 - yes,"_s}, u" K2 - нет,"_s, {}, {}},
        {u"K3"_s, {u" K3 - да,"_s}, u" K3 - нет,"_s, u" K3 - пропуск, "_s, {}},
        {u"K4"_s, {u" K4 - да,"_s}, u" K4 - нет,"_s, {}, {}},
        {u"И1"_s, {u" И1 - да, "_s, u"  И1 - да, "_s}, u" И1 - нет, "_s, {}, {}},
        {u"А1"_s, {u" А1 - да,"_s}, u" А1 - нет,"_s, u" А1 - пропуск, "_s, {}},
        {u"M1"_s, {u" M1 - yes, "_s, u"  M1 - yes, "_s}, u" M1 - no, "_s, {}, {}},
        {u"Тн1"_s, {u" Тн1 - да, "_s, u"  Тн1 - да, "_s}, u" Тн1 - нет, "_s, {}, {}},
    };
    return all;
}

QList<Pupil> ClassGenerator::pupils(int count) {
    static const QStringList surnames{
        u"Иванов"_s,   u"Смирнова"_s,  u"Кузнецов"_s, u"Попова"_s,   u"Васильев"_s, u"Петрова"_s,
        u"Соколов"_s,  u"Михайлова"_s, u"Новиков"_s,  u"Фёдорова"_s, u"Морозов"_s,  u"Волкова"_s,
        u"Алексеев"_s, u"Лебедева"_s,  u"Семёнов"_s,  u"Егорова"_s,  u"Павлов"_s,   u"Козлова"_s,
        u"Степанов"_s, u"Николаева"_s, u"Орлов"_s,    u"Андреева"_s, u"Макаров"_s,  u"Никитина"_s,
        u"Захаров"_s,  u"Зайцева"_s,   u"Соловьёв"_s, u"Борисова"_s, u"Яковлев"_s,  u"Григорьева"_s,
        u"Романов"_s,  u"Воробьёва"_s};
    QList<Pupil> out;
    for (int i = 0; i < count; ++i) {
        // With the 32 surnames, pupils 0 to 31 keep bare names, pupil 32 is the first surname plus
        // " 2" and pupil 64 gets " 3"; skill falls in [0.45, 0.95).
        QString name = surnames[i % surnames.size()];
        if (i >= surnames.size())
            name += u' ' + QString::number(i / surnames.size() + 1);
        out.append({name, 0.45 + 0.5 * uniform()});
    }
    return out;
}

ScriptedLesson ClassGenerator::lesson(const Pupil& pupil, const QDateTime& when, int exercises,
                                      int questions, bool finished) {
    ScriptedLesson l{pupil.name, when, {}, std::nullopt};
    ScriptedSummary s;
    const auto& all = exerciseTexts();
    for (int e = 0; e < exercises; ++e) {
        const ExerciseTexts& x = all[between(0, int(all.size()) - 1)];
        int rightCount = 0;
        // The number asked varies around questions: with 6 it is 3 to 9 inclusive.
        const int asked = between(std::max(1, questions / 2), questions + questions / 2);
        for (int q = 0; q < asked; ++q) {
            // Counted before the outcome, so a question that ends in giving up still counts as
            // asked.
            ++s.questions;
            if (uniform() < pupil.skill) {
                l.entries << x.right[between(0, int(x.right.size()) - 1)];
                ++rightCount;
                ++s.correct;
                continue;
            }
            const int tries = between(1, 3);
            for (int t = 0; t < tries; ++t)
                l.entries << x.wrong;
            // Giving up needs a give-up text and at least two wrong tries. It writes a wrong-list
            // entry ending in "/0", such as "Н1/2/0 ", or with Н8's prefix "N8/2/0 ".
            if (!x.giveUp.isEmpty() && tries >= 2 && uniform() < 0.3) {
                l.entries << x.giveUp;
                s.wrongList += (x.giveUpPrefix.isEmpty() ? x.code + u'/' : x.giveUpPrefix) +
                               QString::number(tries) + u"/0 "_s;
                break; // giving up leaves the exercise
            }
            s.wrongList += x.code + u'/' + QString::number(tries) + u' ';
        }
        // A single right answer adds just the code, " Н1"; three add " 3Н1".
        if (rightCount > 0)
            s.correctList +=
                u' ' + (rightCount > 1 ? QString::number(rightCount) : QString()) + x.code;
    }
    // Entries are kept either way; only a finished lesson carries the summary.
    if (finished)
        l.summary = s;
    return l;
}

void ClassGenerator::schoolYear(LessonWriter& writer, const QString& folder,
                                const QList<Pupil>& pupils, int computers, int lessonsEach,
                                QDate first, int exercises, int questions) {
    QDir().mkpath(folder);
    QDate day(first.year(), 9, 1);
    const QDate last(first.year() + 1, 5, 31);
    const int schoolDays = 190;
    for (int n = 0; n < lessonsEach; ++n) {
        // The lessons of a pupil are spread over the year in order.
        const int dayIndex = (n * schoolDays) / std::max(1, lessonsEach);
        // School-day index becomes calendar days by 7/5. With 6 lessons, lesson 3 has index 95 and
        // lands 133 days after 1 September, then moves past a weekend.
        QDate date = day.addDays(dayIndex * 7 / 5);
        while (date.dayOfWeek() > 5)
            date = date.addDays(1);
        // Late dates are held at 31 May of the following year.
        if (date > last)
            date = last;
        for (int p = 0; p < pupils.size(); ++p) {
            const QTime at(8 + between(0, 6), between(0, 59), between(0, 59));
            // Pupils share computers by index: with 15 computers, pupils 0 and 15 both append to
            // 1.txt.
            const QString file = folder + u'/' + QString::number(p % computers + 1) + u".txt"_s;
            // Each lesson starts between 8:00 and 14:59:59 and has 1 to exercises exercises. It is
            // finished with a chance of about 0.92.
            writer.write(file, lesson(pupils[p], QDateTime(date, at), between(1, exercises),
                                      questions, uniform() > 0.08));
        }
    }
}

} // namespace classgen

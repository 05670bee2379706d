#pragma once

#include <QString>
#include <QtGlobal>

// The verdict of a lesson from its two counters.
struct Verdict {
    enum class Picture { None, Laughing, Crying };
    // Which of the four verdicts it is, lowest to highest.
    enum class Grade { TooFew, Low, Middle, High };
    QString text;
    QString sound; // empty: no verdict sound
    Picture picture = Picture::None;
    Grade grade = Grade::TooFew;
};

// CorrectCount / QuestionCount, worked out in double precision and kept in
// single precision; 0 when there were no questions.
float successRatio(qint16 questionCount, qint16 correctCount);

// Fewer than 3 questions: only a reproach. Otherwise the ratio against the
// single-precision bounds 0.6 (at or below: the lowest verdict) and 0.85 (at
// or above: the highest).
Verdict judge(qint16 questionCount, qint16 correctCount);

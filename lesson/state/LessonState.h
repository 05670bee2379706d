#pragma once

#include <QString>
#include <QtGlobal>
#include <limits>

// The lesson's shared variables: one instance for the whole run, never reset.
struct LessonState {
    QString StudentName;
    qint16 QuestionCount = 0;
    qint16 CorrectCount = 0;
    QString CorrectList;
    QString WrongList;
    QString ResultsFilePath;
    qint16 ResultsFileNumber = 0;
    QString LayoutId;
    QString StandalonePath;
    QString NetworkPath;
    qint32 NetworkSetupCount = 0;
    qint16 MappedKey = 0;
};

// Adds 1 to a counter; a counter at its ceiling stays there instead of wrapping
// round to a negative number.
template <class Int> void countUp(Int& counter) {
    if (counter < std::numeric_limits<Int>::max())
        ++counter;
}

#pragma once

#include <QString>

// The grammar of the lesson's summary lists. CorrectList grows by " Н1" for one
// question right at the first attempt, or by " 3Н1" for three; WrongList by
// "Н1/2 " for two wrong attempts, or "Н1/2/0 " when the pupil gave up.
namespace exercises {

QString correctEntry(const QString& code, int rightCount);
QString wrongEntry(const QString& prefix, int wrongTries, bool givingUp);

} // namespace exercises

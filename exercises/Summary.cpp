/*
 * Formats the summary entries for one window's counts.
 */
#include "exercises/Summary.h"

namespace exercises {

QString correctEntry(const QString& code, int rightCount) {
    if (rightCount <= 0)
        return {};
    if (rightCount == 1)
        return QLatin1Char(' ') + code;
    return QLatin1Char(' ') + QString::number(rightCount) + code;
}

QString wrongEntry(const QString& prefix, int wrongTries, bool givingUp) {
    // A give-up is written even with zero wrong tries, for example the prefix followed by "0/0 ".
    if (givingUp)
        return prefix + QString::number(wrongTries) + QStringLiteral("/0 ");
    if (wrongTries <= 0)
        return {};
    return prefix + QString::number(wrongTries) + QLatin1Char(' ');
}

} // namespace exercises

#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// The date-time form of the results file and the report: the locale's short
// date, a space and the time as H:mm:ss; at exactly midnight only the date.
QString formatDateTime(const QDateTime& moment, const QLocale& locale = QLocale());

} // namespace platform

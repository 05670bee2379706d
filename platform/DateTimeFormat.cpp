/*
 * Writes a moment as the locale's short date, then the time as H:mm:ss with no leading zero on the
 * hour.
 */
#include "platform/Clock.h"

namespace platform {

QString formatDateTime(const QDateTime& moment, const QLocale& locale) {
    const QString date = locale.toString(moment.date(), QLocale::ShortFormat);
    const QTime time = moment.time();
    // Milliseconds are not looked at, so 00:00:00.500 also gives the date alone.
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0)
        return date;
    return date + QLatin1Char(' ') + time.toString(QStringLiteral("H:mm:ss"));
}

} // namespace platform

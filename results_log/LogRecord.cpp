/*
 * Builds record text item by item, keeping the column of the current line for tabulation.
 * LogHeader, LogEntry and LogSummary each start a fresh record at column 0.
 */
#include "results_log/LogRecord.h"

#include <QList>

LogRecord& LogRecord::text(const QString& item, Then then) {
    out_ += item;
    // Columns count code points, so a surrogate pair takes one.
    column_ += item.toUcs4().size();
    separate(then);
    return *this;
}

LogRecord& LogRecord::number(qint64 value, Then then) {
    return text(LogNumber(value), then);
}

LogRecord& LogRecord::lineEnd() {
    separate(Then::LineEnd);
    return *this;
}

void LogRecord::separate(Then then) {
    switch (then) {
    case Then::Nothing:
        break;
    case Then::Tab: {
        // Spaces to the next multiple of 14: the eight-letter title at column 8 gets 6; at column
        // 0 or 14 none are added.
        const int spaces = (zoneWidth - column_ % zoneWidth) % zoneWidth;
        out_ += QString(spaces, QLatin1Char(' '));
        column_ += spaces;
        break;
    }
    case Then::LineEnd:
        out_ += QStringLiteral("\r\n");
        column_ = 0;
        break;
    }
}

QString LogNumber(qint64 value) {
    return QLatin1Char(' ') + QString::number(value) + QLatin1Char(' ');
}

QString LogHeader(const QString& dateTime, const QString& studentName) {
    // The two line ends close the previous lesson's entry line and leave a blank line. They also
    // reset the column, so the tab counts from the title.
    return LogRecord()
        .lineEnd()
        .lineEnd()
        .text(logtext::title.toString(), LogRecord::Then::Tab)
        .text(dateTime)
        .text(studentName)
        .str();
}

QString LogEntry(const QString& entryText) {
    return LogRecord().text(entryText).str();
}

QString LogSummary(qint64 questionCount, qint64 correctCount, const QString& correctList,
                   const QString& wrongList) {
    return LogRecord()
        .lineEnd()
        .text(logtext::questions.toString())
        .number(questionCount)
        .text(logtext::correct.toString())
        .number(correctCount)
        .text(logtext::correctList.toString())
        .text(correctList)
        .text(logtext::wrongList.toString())
        .text(wrongList, LogRecord::Then::LineEnd)
        .str();
}

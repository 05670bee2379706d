#pragma once

#include <QString>
#include <QStringView>

// Builds the text of one results-log record item by item. After each item
// comes a separator: nothing, tabulation to the next print zone (zones are 14
// columns wide, counted from the start of the line) or a line end (CR LF).
class LogRecord {
public:
    enum class Then { Nothing, Tab, LineEnd };
    static constexpr int zoneWidth = 14;

    LogRecord& text(const QString& item, Then then = Then::Nothing);
    // A whole number as the log writes it: a space, the digits, a space.
    LogRecord& number(qint64 value, Then then = Then::Nothing);
    // An empty record: a line end alone.
    LogRecord& lineEnd();

    const QString& str() const { return out_; }

private:
    void separate(Then then);
    QString out_;
    int column_ = 0;
};

// The fixed texts of the records: the writer puts them in, the parser looks
// for them.
namespace logtext {
inline constexpr QStringView title = u"Звуколад";
inline constexpr QStringView questions = u" Общее количество вопросов: ";
inline constexpr QStringView correct = u" Количество правильных ответов:";
inline constexpr QStringView correctList = u", правильные ответы: ";
inline constexpr QStringView wrongList = u", неправильные ответы: ";
} // namespace logtext

// How the log writes a number: " 12 ".
QString LogNumber(qint64 value);
// The lesson header: two line ends, then the title, tabulation, date and time
// and the surname, with no line end after it.
QString LogHeader(const QString& dateTime, const QString& studentName);
// An attempt entry: its text as it stands, on the current line.
QString LogEntry(const QString& entryText);
// The lesson summary: a line end closing the entries' line, then the totals
// and the two lists, and a line end.
QString LogSummary(qint64 questionCount, qint64 correctCount, const QString& correctList,
                   const QString& wrongList);

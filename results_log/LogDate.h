#pragma once

#include <QDateTime>
#include <QLocale>
#include <QStringView>
#include <vector>

// Reads the date and time of a lesson header. The program writes the short
// date of the locale it runs in, a space and the time as H:mm:ss, and only the
// date at exactly midnight; the surname follows at once. The file does not say
// which locale wrote it, so the short date forms of every locale are tried:
// the one that read the last date first, then the preferred locale's, Russian,
// a few more that classroom computers use, and then all others. A form whose
// fields are ambiguous (3/12/08) is read the way the first of these reads it.
class LogDateReader {
public:
    explicit LogDateReader(const QLocale& preferred = QLocale());

    struct Read {
        qsizetype length = 0; // 0: no date-time here
        QDateTime when;
        bool timeWritten = false; // false: the midnight form, the date alone
        // A space and a digit after the date that do not read as a time: the
        // date is kept, and the text up to the next space is taken as the time.
        bool timeDamaged = false;
    };
    // The date-time at the start of text.
    Read read(QStringView text);

    struct Token {
        enum Kind { Literal, Day, Month, MonthName, DayName, Year } kind;
        int width = 0;   // letters of the field in the format ("dd": 2)
        QString literal; // Literal
    };
    struct Form {
        std::vector<Token> tokens;
        // Month names (index 0 is January) and day names of its locale, in the
        // forms its format writes; only where the format has them.
        QStringList months, days;
    };

private:
    std::vector<Form> forms_;
    size_t last_ = 0;
};

/*
 * Reads the date, and the time after it, that open a results-file line, without knowing which
 * locale wrote them. The constructor gathers short date formats (the preferred locale's, then a
 * few common ones, then every format Qt has, most used first), drops repeats and ones with unknown
 * fields, and tokenises each once with its locale's month or day names. read tries these forms,
 * starting with the one that last worked, and prefers a date followed by a time; last_ keeps that
 * choice between calls.
 */
#include "results_log/LogDate.h"

#include <QSet>
#include <algorithm>
#include <map>
#include <optional>

namespace {

using Token = LogDateReader::Token;
using Form = LogDateReader::Form;

// The tokens of a date format as QLocale writes them; nullopt for a format
// with fields this reader does not know.
std::optional<std::vector<Token>> tokensOf(const QString& format) {
    std::vector<Token> tokens;
    // Consecutive literal characters merge into one token, so readDate matches them as one string.
    auto literal = [&](QChar c) {
        if (tokens.empty() || tokens.back().kind != Token::Literal)
            tokens.push_back({Token::Literal, 0, {}});
        tokens.back().literal += c;
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        // Quoted text is literal: "'г'" gives г and "''" a single quote; an unclosed quote drops
        // the format.
        if (c == u'\'') {
            const qsizetype end = format.indexOf(u'\'', i + 1);
            if (end < 0)
                return std::nullopt;
            if (end == i + 1)
                literal(u'\'');
            for (qsizetype j = i + 1; j < end; ++j)
                literal(format[j]);
            i = end + 1;
            continue;
        }
        if (!c.isLetter()) {
            literal(c);
            ++i;
            continue;
        }
        // A run of one letter is one field: "dd" is Day of width 2, "MMM" MonthName of width 3,
        // "yy" Year of width 2.
        qsizetype n = 1;
        while (i + n < format.size() && format[i + n] == c)
            ++n;
        i += n;
        if (c == u'd')
            tokens.push_back({n <= 2 ? Token::Day : Token::DayName, int(n), {}});
        else if (c == u'M')
            tokens.push_back({n <= 2 ? Token::Month : Token::MonthName, int(n), {}});
        else if (c == u'y')
            tokens.push_back({Token::Year, int(n), {}});
        else
            return std::nullopt;
    }
    return tokens;
}

// Digits of any script (the short date of some locales uses their own).
int readNumber(QStringView text, qsizetype& pos, int minDigits, int maxDigits) {
    int value = 0, digits = 0;
    while (pos < text.size() && digits < maxDigits) {
        const int d = text[pos].digitValue();
        // Both tests together keep to decimal digits of any script.
        if (d < 0 || !text[pos].isDigit())
            break;
        value = value * 10 + d;
        ++digits;
        ++pos;
    }
    // Too few digits gives -1; pos has still moved, but every caller then gives up.
    return digits >= minDigits ? value : -1;
}

// The longest of the names at pos; its number (1-based), or -1. Each number
// has a name and a standalone name.
int readName(QStringView text, qsizetype& pos, const QStringList& names) {
    int best = -1;
    qsizetype bestLength = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        // The longest name wins, so a name that begins a longer one does not cut it short; names
        // come in pairs, so index 5 is number 3.
        if (name.size() > bestLength && text.sliced(pos).startsWith(name)) {
            best = int(i / 2) + 1;
            bestLength = name.size();
        }
    }
    pos += bestLength;
    return best;
}

QStringList namesOf(const QLocale& locale, bool months, int width) {
    // Three letters mean short names, four or more long ones.
    const QLocale::FormatType type = width == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
    QStringList names;
    for (int i = 1; i <= (months ? 12 : 7); ++i) {
        names << (months ? locale.monthName(i, type) : locale.dayName(i, type))
              << (months ? locale.standaloneMonthName(i, type) : locale.standaloneDayName(i, type));
    }
    return names;
}

// The date written in the form at the start of text: its length, or 0.
qsizetype readDate(const Form& form, QStringView text, QDate& date) {
    qsizetype pos = 0;
    int day = -1, month = -1, year = -1;
    for (const Token& t : form.tokens) {
        switch (t.kind) {
        case Token::Literal:
            if (!text.sliced(pos).startsWith(t.literal))
                return 0;
            pos += t.literal.size();
            break;
        case Token::Day:
            // Width 1 takes one or two digits, width 2 exactly two.
            day = readNumber(text, pos, t.width, 2);
            if (day < 0)
                return 0;
            break;
        case Token::Month:
            month = readNumber(text, pos, t.width, 2);
            if (month < 0)
                return 0;
            break;
        case Token::MonthName:
            month = readName(text, pos, form.months);
            if (month < 0)
                return 0;
            break;
        case Token::DayName:
            if (readName(text, pos, form.days) < 0)
                return 0;
            break;
        case Token::Year:
            // "yy" takes exactly two digits, "yyyy" exactly four, any other width one to four.
            year = readNumber(text, pos, t.width == 2 || t.width == 4 ? t.width : 1,
                              t.width == 2 ? 2 : 4);
            if (year < 0)
                return 0;
            if (t.width == 2)
                year += year + 2000 > QDate::currentDate().year() + 20 ? 1900 : 2000;
            break;
        }
    }
    // A field the form lacks stays -1, so the date is invalid and nothing is read; a day name is
    // read but not checked against the date.
    date = QDate(year, month, day);
    return date.isValid() ? pos : 0;
}

// " H:mm:ss" at pos, with " AM" or " PM" after it where a system writes them.
qsizetype readTime(QStringView text, qsizetype pos, QTime& time) {
    if (pos >= text.size() || text[pos] != u' ')
        return 0;
    qsizetype p = pos + 1;
    const int h = readNumber(text, p, 1, 2);
    // The hour takes one or two digits, minutes and seconds exactly two.
    if (h < 0 || p >= text.size() || text[p++] != u':')
        return 0;
    const int m = readNumber(text, p, 2, 2);
    if (m < 0 || p >= text.size() || text[p++] != u':')
        return 0;
    const int s = readNumber(text, p, 2, 2);
    int hour = h;
    if (text.sliced(p).startsWith(u" AM") || text.sliced(p).startsWith(u" PM")) {
        if (h < 1 || h > 12)
            return 0;
        // 12 AM becomes 0, 12 PM 12 and 3 PM 15.
        hour = h % 12 + (text[p + 1] == u'P' ? 12 : 0);
        p += 3;
    }
    time = QTime(hour, m, s);
    // A bad seconds field shows only here, as s is -1.
    return s >= 0 && time.isValid() ? p - pos : 0;
}

// Every short date format Qt knows, the most used first, with a locale that
// uses it (for month names).
const std::vector<std::pair<QString, QLocale>>& allFormats() {
    static const auto formats = [] {
        std::map<QString, std::pair<int, QLocale>> seen;
        for (const QLocale& l : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                         QLocale::AnyTerritory)) {
            // Counts the locales using each format and keeps the first one seen, whose names the
            // form will use.
            auto [it, added] = seen.try_emplace(l.dateFormat(QLocale::ShortFormat), 0, l);
            ++it->second.first;
        }
        std::vector<std::tuple<int, QString, QLocale>> byUse;
        // The map yields formats in sorted order; the negated count and the stable sort put the
        // most used first, ties keeping that order.
        for (const auto& [format, used] : seen)
            byUse.emplace_back(-used.first, format, used.second);
        std::stable_sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) {
            return std::get<0>(a) < std::get<0>(b);
        });
        std::vector<std::pair<QString, QLocale>> out;
        for (const auto& [count, format, locale] : byUse)
            out.emplace_back(format, locale);
        return out;
    }();
    return formats;
}

} // namespace

LogDateReader::LogDateReader(const QLocale& preferred) {
    // These locales' formats come before all others, the preferred one first, so their names are
    // the ones a shared format keeps.
    std::vector<QLocale> first{preferred,
                               QLocale(QLocale::Russian, QLocale::Russia),
                               QLocale(QLocale::Ukrainian, QLocale::Ukraine),
                               QLocale(QLocale::Belarusian, QLocale::Belarus),
                               QLocale(QLocale::Kazakh, QLocale::Kazakhstan),
                               QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::English, QLocale::UnitedKingdom),
                               QLocale(QLocale::German, QLocale::Germany),
                               QLocale::c()};
    std::vector<std::pair<QString, QLocale>> formats;
    for (const QLocale& l : first)
        formats.emplace_back(l.dateFormat(QLocale::ShortFormat), l);
    const auto& rest = allFormats();
    formats.insert(formats.end(), rest.begin(), rest.end());
    QSet<QString> added;
    for (const auto& [format, locale] : formats) {
        if (added.contains(format))
            continue;
        added.insert(format);
        auto tokens = tokensOf(format);
        if (!tokens)
            continue;
        Form form{std::move(*tokens), {}, {}};
        // Names are loaded only for forms that write them, at the width the token asks.
        for (const Token& t : form.tokens) {
            if (t.kind == Token::MonthName)
                form.months = namesOf(locale, true, t.width);
            if (t.kind == Token::DayName)
                form.days = namesOf(locale, false, t.width);
        }
        forms_.push_back(std::move(form));
    }
}

LogDateReader::Read LogDateReader::read(QStringView text) {
    // A form that reads a date followed by a time wins; else the first that
    // reads a date (a longer form may read more of the same text: "d.MM.yy 'г'.").
    std::optional<std::pair<size_t, qsizetype>> dateOnly;
    for (size_t n = 0; n < forms_.size(); ++n) {
        // The last form that worked goes first, then the rest in their order: with last_ at 3 the
        // order is 3, 0, 1, 2, 4, 5 and on.
        const size_t i = n == 0 ? last_ : (n <= last_ ? n - 1 : n);
        QDate date;
        const qsizetype dateLength = readDate(forms_[i], text, date);
        if (dateLength == 0)
            continue;
        QTime time(0, 0);
        const qsizetype timeLength = readTime(text, dateLength, time);
        const qsizetype end = dateLength + timeLength;
        // A digit right after it means the form read only part of the date.
        if (end < text.size() && text[end].isDigit())
            continue;
        if (timeLength > 0) {
            last_ = i;
            return {end, QDateTime(date, time), true, false};
        }
        if (!dateOnly)
            dateOnly.emplace(i, end);
    }
    if (!dateOnly)
        return {};
    const auto [i, end] = *dateOnly;
    last_ = i;
    QDate date;
    // The date is read again, as each pass's date was local to it.
    readDate(forms_[i], text, date);
    // The surname follows the midnight form at once: a space and a digit
    // there are what is left of a time.
    if (end + 1 < text.size() && text[end] == u' ' && text[end + 1].isDigit()) {
        qsizetype damaged = end + 1;
        // The damaged time runs over its digits and colons, and the returned length ends after it.
        while (damaged < text.size() && (text[damaged].isDigit() || text[damaged] == u':'))
            ++damaged;
        return {damaged, QDateTime(date, QTime(0, 0)), false, true};
    }
    return {end, QDateTime(date, QTime(0, 0)), false, false};
}

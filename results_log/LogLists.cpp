/*
 * Splits the two summary lists into items; one unreadable token makes the whole list nullopt,
 * while an empty list gives no items.
 */
#include "results_log/LogParser.h"

namespace resultslog {

namespace {

// Leading decimal digits of text, removed from it; -1 when there are none.
int takeCount(QStringView& text) {
    qsizetype n = 0;
    int value = 0;
    // Six digits at most keep value below a million; "12Н1" gives 12 and leaves "Н1".
    while (n < text.size() && n < 6 && text[n] >= u'0' && text[n] <= u'9')
        value = value * 10 + (text[n++].unicode() - u'0');
    text = text.sliced(n);
    return n > 0 ? value : -1;
}

ListItem itemOf(QStringView code, int count, bool gaveUp) {
    return {exerciseOfListCode(code), code.toString(), count, gaveUp};
}

} // namespace

std::optional<QList<ListItem>> readCorrectList(QStringView list) {
    QList<ListItem> items;
    for (QStringView token : list.split(u' ', Qt::SkipEmptyParts)) {
        const int count = takeCount(token);
        // A token of digits alone or with a zero count is refused; "Н1" without digits counts 1.
        if (token.isEmpty() || count == 0)
            return std::nullopt;
        items.append(itemOf(token, count < 0 ? 1 : count, false));
    }
    return items;
}

std::optional<QList<ListItem>> readWrongList(QStringView list) {
    QList<ListItem> items;
    for (QStringView token : list.split(u' ', Qt::SkipEmptyParts)) {
        const auto parts = token.split(u'/');
        if (parts.size() < 2 || parts.size() > 3 || parts[0].isEmpty())
            return std::nullopt;
        QStringView countText = parts[1];
        const int count = takeCount(countText);
        // "Н1/2" is 2 wrong; "Н1/2/0" adds a give-up, and the third part must be exactly "0".
        if (count < 0 || !countText.isEmpty() || (parts.size() == 3 && parts[2] != u"0"))
            return std::nullopt;
        items.append(itemOf(parts[0], count, parts.size() == 3));
    }
    return items;
}

} // namespace resultslog

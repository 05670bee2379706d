/*
 * Recognises attempt entries in a results-file line by shape: entryAt checks for one at a given
 * position, nextEntry finds each " - " and walks back to where an entry could begin, and isKnown
 * and isCutEntry compare codes and words with the ones the exercise tables know.
 */
#include "results_log/EntryScanner.h"

#include "results_log/LogExercises.h"

namespace resultslog {

std::optional<EntryShape> entryAt(QStringView s, qsizetype pos) {
    const qsizetype n = s.size();
    if (pos >= n || s[pos] != u' ')
        return std::nullopt;
    qsizetype i = pos;
    while (i < n && s[i] == u' ')
        ++i;
    const qsizetype codeStart = i;
    bool digit = false;
    // Reads up to seven characters so an over-long code is seen and refused: "1234567 - " gives
    // codeLength 7.
    while (i < n && s[i] != u' ' && i - codeStart <= 6) {
        digit = digit || s[i].isDigit();
        ++i;
    }
    const qsizetype codeLength = i - codeStart;
    if (!digit || codeLength > 6 || !s.sliced(i).startsWith(u" - "))
        return std::nullopt;
    i += 3;
    const qsizetype wordStart = i;
    while (i < n && s[i].isLetter() && i - wordStart <= 10)
        ++i;
    if (i == wordStart || i - wordStart > 10 || i >= n || s[i] != u',')
        return std::nullopt;
    return EntryShape{pos, i + 1, s.sliced(codeStart, codeLength),
                      s.sliced(wordStart, i - wordStart)};
}

bool isKnown(const EntryShape& e) {
    return exerciseOfEntryCode(e.code) != unknownExercise && outcomeOfWord(e.word).has_value();
}

qsizetype nextEntry(QStringView s, qsizetype from, bool knownOnly) {
    qsizetype p = from;
    while (true) {
        const qsizetype dash = s.indexOf(u" - ", p);
        if (dash < 0)
            return -1;
        // The next search starts past this dash, so a rejected candidate is not found again.
        p = dash + 1;
        qsizetype start = dash;
        while (start > from && s[start - 1] != u' ' && dash - start <= 6)
            --start;
        if (start == dash || start - 1 < from || s[start - 1] != u' ')
            continue;
        --start;
        // Back over every space before the code, since an entry begins at its first space.
        while (start > from && s[start - 1] == u' ')
            --start;
        if (const auto e = entryAt(s, start); e && (!knownOnly || isKnown(*e)))
            return start;
    }
}

bool isCutEntry(QStringView text) {
    // The trimmed text must begin a known entry body, and the untrimmed one must start with a
    // space.
    const QString t = foldLookAlikes(text.trimmed());
    if (t.isEmpty() || text.isEmpty() || text[0] != u' ')
        return false;
    for (const QString& body : knownEntryBodies()) {
        if (body.startsWith(t))
            return true;
    }
    return false;
}

} // namespace resultslog

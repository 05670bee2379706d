/*
 * Holds the exercise table and maps codes found in a results file to row indices in it. Codes are
 * compared after foldLookAlikes, with separate folded indexes for entry codes and summary-list
 * codes, each built on first use. outcomeOfWord turns an entry's word into an Outcome, and
 * knownEntryBodies lists every folded entry text.
 */
#include "results_log/LogExercises.h"

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace resultslog {

// A row's position is the exercise number that lookUp returns and Attempt stores. Rows must keep
// the menu order and stay below unknownExercise in quint8.
const QList<LogExercise>& logExercises() {
    // N, K and M in the codes below are Latin letters, as the exercises write them.
    static const QList<LogExercise> exercises{
        {u"Н1"_s, u"Назовите ноту"_s, {u"Н1"_s}, {u"Н1"_s}, true},
        {u"Н2, Н4"_s, u"Укажите ноту"_s, {u"N2"_s}, {u"N2"_s, u"N4"_s}, false},
        {u"Н3"_s, u"Назовите ноту (2)"_s, {u"Н3"_s}, {u"Н3"_s}, true},
        {u"Н5"_s, u"Назовите ноту (3)"_s, {u"N5"_s, u"Н5"_s}, {u"Н5"_s}, true},
        {u"Н6"_s, u"Укажите ноту (3)"_s, {u"Н6"_s}, {u"Н6"_s}, false},
        {u"Н7"_s, u"Длительность нот"_s, {u"Н7"_s}, {u"Н7"_s}, false},
        {u"Н8"_s, u"Длительность пауз"_s, {u"Н8"_s}, {u"Н8"_s, u"N8"_s}, true},
        {u"K1"_s, u"Назовите клавишу"_s, {u"K1"_s}, {u"K1"_s}, true},
        {u"K2"_s, u"Укажите клавишу"_s, {u"K2"_s}, {u"K2"_s}, false},
        {u"K3"_s, u"Назовите клавишу (2)"_s, {u"K3"_s}, {u"K3"_s}, true},
        {u"K4"_s, u"Укажите клавишу (2)"_s, {u"K4"_s}, {u"K4"_s}, false},
        {u"И1"_s, u"Укажите интервал"_s, {u"И1"_s}, {u"И1"_s}, false},
        {u"А1"_s, u"Укажите аккорд"_s, {u"А1"_s}, {u"А1"_s}, true},
        {u"Т1"_s, u"Длительность такта"_s, {u"M1"_s}, {u"M1"_s}, false},
        {u"Тн1"_s, u"Тональности"_s, {u"Тн1"_s}, {u"Тн1"_s}, false},
    };
    return exercises;
}

QString foldLookAlikes(QStringView code) {
    // The two strings are parallel: the letter at index i of the first becomes the one at index i
    // of the second, so "K1" becomes "К1". A letter absent from the first, such as N, is kept.
    static const QString latin = QStringLiteral("ABCEHKMOPTXaceopxy");
    static const QString cyrillic = QStringLiteral("АВСЕНКМОРТХасеорху");
    QString folded = code.toString();
    for (QChar& c : folded) {
        if (const qsizetype i = latin.indexOf(c); i >= 0)
            c = cyrillic[i];
    }
    return folded;
}

namespace {

// Codes folded, with their exercise: a handful, looked up once per entry.
using CodeIndex = std::vector<std::pair<QString, quint8>>;

// codes picks entryCodes or listCodes; every code of row i is stored folded with i, so one row may
// own several keys.
CodeIndex indexOf(QStringList LogExercise::*codes) {
    CodeIndex index;
    const auto& exercises = logExercises();
    for (qsizetype i = 0; i < exercises.size(); ++i) {
        for (const QString& code : exercises[i].*codes)
            index.emplace_back(foldLookAlikes(code), quint8(i));
    }
    return index;
}

quint8 lookUp(const CodeIndex& index, QStringView code) {
    // Six letters cover every code in the table; longer or empty text is rejected before it is
    // folded into the fixed buffer below.
    constexpr qsizetype longest = 6;
    if (code.isEmpty() || code.size() > longest)
        return unknownExercise;
    static const QString latin = QStringLiteral("ABCEHKMOPTXaceopxy");
    static const QString cyrillic = QStringLiteral("АВСЕНКМОРТХасеорху");
    char16_t folded[longest];
    for (qsizetype i = 0; i < code.size(); ++i) {
        // Only ASCII characters are looked up, matching what foldLookAlikes does to the stored
        // codes.
        const qsizetype at = code[i].unicode() < 0x80 ? latin.indexOf(code[i]) : -1;
        folded[i] = at >= 0 ? cyrillic[at].unicode() : code[i].unicode();
    }
    const QStringView key(folded, code.size());
    for (const auto& [known, exercise] : index) {
        // Size and last letter, usually the digit, reject most rows before the full comparison;
        // the first matching row wins.
        if (known.size() == key.size() && known.back() == key.back() && known == key)
            return exercise;
    }
    return unknownExercise;
}

} // namespace

quint8 exerciseOfEntryCode(QStringView code) {
    static const CodeIndex index = indexOf(&LogExercise::entryCodes);
    return lookUp(index, code);
}

quint8 exerciseOfListCode(QStringView code) {
    static const CodeIndex index = indexOf(&LogExercise::listCodes);
    return lookUp(index, code);
}

// Matching is exact and case-sensitive: "Да" or "Yes" gives nullopt.
std::optional<Outcome> outcomeOfWord(QStringView word) {
    if (word == u"да" || word == u"yes")
        return Outcome::Right;
    if (word == u"нет" || word == u"no")
        return Outcome::Wrong;
    if (word == u"пропуск" || word == u"cancel")
        return Outcome::GaveUp;
    return std::nullopt;
}

const QStringList& knownEntryBodies() {
    static const QStringList bodies = [] {
        QStringList all;
        for (const LogExercise& e : logExercises()) {
            for (const QString& code : e.entryCodes) {
                // Six bodies per entry code: the code folded, then the word as written, e.g. "К1 -
                // да,".
                for (const char16_t* word : {u"да", u"нет", u"пропуск", u"yes", u"no", u"cancel"})
                    all << foldLookAlikes(code) + QStringLiteral(" - ") + QString::fromUtf16(word) +
                               QLatin1Char(',');
            }
        }
        return all;
    }();
    return bodies;
}

} // namespace resultslog

/*
 * Maps numbers, lesson states, answer outcomes, log problems and exercise slots to the Russian
 * words the journal shows. Each function is a plain lookup. Exercise texts come from the results
 * log's list of exercises, with a fallback for slots outside that list.
 */
#include "journal/Texts.h"

namespace journal {

using resultslog::Problem;

QString plural(qint64 n, const char* one, const char* few, const char* many) {
    // Russian agreement by the last two digits: 11 to 14 always take many; otherwise a last digit
    // of 1 takes one and 2 to 4 take few. Examples: 21 gives one, 113 many, 34 few, 5 many.
    const qint64 tens = n % 100, units = n % 10;
    const char* word = (tens >= 11 && tens <= 14)   ? many
                       : units == 1                 ? one
                       : (units >= 2 && units <= 4) ? few
                                                    : many;
    return QString::number(n) + u' ' + QString::fromUtf8(word);
}

QString statusText(LessonStatus status) {
    switch (status) {
    case LessonStatus::Finished:
        return QStringLiteral("закончен");
    case LessonStatus::InProgress:
        return QStringLiteral("идёт");
    case LessonStatus::Unfinished:
        // Unfinished falls through to the return below, which also covers any value outside the
        // listed ones.
        break;
    }
    return QStringLiteral("не закончен");
}

QString outcomeText(resultslog::Outcome outcome) {
    switch (outcome) {
    case resultslog::Outcome::Right:
        return QStringLiteral("верно");
    case resultslog::Outcome::Wrong:
        return QStringLiteral("ошибка");
    case resultslog::Outcome::GaveUp:
        break;
    }
    return QStringLiteral("сдался");
}

QString problemText(const Problem& p) {
    switch (p.kind) {
    case Problem::Kind::NotResultsFile:
        return QStringLiteral("это не файл результатов Звуколада");
    case Problem::Kind::DamagedHeader:
        return QStringLiteral("не читается дата начала урока");
    case Problem::Kind::UnknownEntry:
        return QStringLiteral("незнакомая запись");
    case Problem::Kind::DamagedText:
        return QStringLiteral("повреждённый текст между ответами");
    case Problem::Kind::CutEntry:
        return QStringLiteral("запись оборвана (компьютер выключили?)");
    case Problem::Kind::DamagedSummary:
        return QStringLiteral("итог урока повреждён");
    case Problem::Kind::LostSummary:
        return QStringLiteral("итог урока без его начала");
    case Problem::Kind::HeaderlessLine:
        return QStringLiteral("ответы без начала урока");
    case Problem::Kind::StrayLine:
        return QStringLiteral("посторонняя строка");
    case Problem::Kind::Garbage:
        return QStringLiteral("посторонние байты: файл повреждён");
    case Problem::Kind::Utf8Text:
        return QStringLiteral("строки в кодировке UTF-8: файл пересохранён другой программой");
    case Problem::Kind::CountsDisagree:
        return QStringLiteral("в итоге другое число верных ответов, чем в записях "
                              "(итог / записи)");
    }
    // A kind missing from the switch gives an empty text.
    return {};
}

QString exerciseName(int slot) {
    const auto& all = resultslog::logExercises();
    // A slot outside the log's exercise list, negative ones included, names the column for unknown
    // exercises.
    return slot >= 0 && slot < all.size() ? all[slot].name : QStringLiteral("Другие");
}

QString exerciseTitle(int slot) {
    const auto& all = resultslog::logExercises();
    if (slot < 0 || slot >= all.size())
        return QStringLiteral("Записи незнакомых упражнений");
    // The full title joins the exercise's short name and its title with a full stop.
    return all[slot].name + QStringLiteral(". ") + all[slot].title;
}

} // namespace journal

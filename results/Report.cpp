/*
 * Turns the lesson state into the report's lines and passes them to the printer between begin and
 * end, so the wording is set here and the page by the printer.
 */
#include "results/Report.h"

#include "platform/Clock.h"
#include "results_log/LogRecord.h"

namespace report {

QStringList pieces(const QString& list) {
    if (list.isEmpty())
        return {QString()};
    QStringList out;
    // A 300-character list gives pieces of 143, 143 and 14.
    for (qsizetype from = 0; from < list.size(); from += pieceLength)
        out << list.mid(from, pieceLength);
    return out;
}

QStringList lines(const LessonState& state, const QString& dateTime) {
    QStringList out;
    out << QStringLiteral("Результаты работы на Звуколаде");
    out << dateTime + state.StudentName + QStringLiteral(", вопросов") +
               LogNumber(state.QuestionCount) + QStringLiteral(", правильных ответов") +
               LogNumber(state.CorrectCount);
    out << QStringLiteral("Неправильные ответы:") << pieces(state.WrongList);
    out << QStringLiteral("Правильные ответы:") << pieces(state.CorrectList);
    return out;
}

void print(platform::Printer& printer, const LessonState& state, const QDateTime& when,
           std::function<void()> done) {
    printer.begin(state.StudentName, when);
    for (const QString& line : lines(state, platform::formatDateTime(when)))
        printer.line(line);
    printer.end(std::move(done));
}

} // namespace report

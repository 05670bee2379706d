/*
 * Writes lessons as CSV text: a header row and one row per lesson. Each exercise from
 * resultslog::logExercises() adds a right column and a wrong column, plus a gave-up column for
 * those that give up, and the header and the rows keep the same order. Cells are quoted only when
 * needed, and sortByTime orders the lessons before they are written.
 */
#include "journal/Csv.h"

#include "journal/Texts.h"

#include <algorithm>

namespace journal {

namespace {

// A cell is quoted when it has a comma, quote, CR or LF, or when it starts or ends with white
// space; quotes inside are doubled, so a"b becomes "a""b".
QString field(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r') && text.trimmed() == text)
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// A typed text as a spreadsheet shows it: a cell that starts as a formula
// would start (= + - @, or a tab or return before one) gets an apostrophe in
// front, so a surname typed as a formula is never run when the file is opened.
QString text(const QString& typed) {
    // Only the computer and pupil cells pass through here; "=1+2" is written as "'=1+2".
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!typed.isEmpty() && formulaStarts.contains(typed.front()))
        return u'\'' + typed;
    return typed;
}

QStringList headerRow() {
    QStringList h{QStringLiteral("Компьютер"),
                  QStringLiteral("Дата"),
                  QStringLiteral("Время"),
                  QStringLiteral("Ученик"),
                  QStringLiteral("Вопросов"),
                  QStringLiteral("Верно с первого раза"),
                  QStringLiteral("Оценка программы"),
                  QStringLiteral("Урок закончен")};
    const auto& exercises = resultslog::logExercises();
    for (const auto& e : exercises) {
        h << e.name + QStringLiteral(" верно") << e.name + QStringLiteral(" ошибок");
        if (e.givesUp)
            h << e.name + QStringLiteral(" сдался");
    }
    h << QStringLiteral("Записи незнакомых упражнений") << QStringLiteral("Замечаний");
    return h;
}

QStringList row(const LessonFacts& f) {
    // A lesson without a readable time leaves both the date and the time empty; an unknown
    // question count leaves its cell empty.
    const bool dated = f.when.isValid();
    QStringList r{text(f.computer),
                  dated ? f.when.date().toString(Qt::ISODate) : QString(),
                  dated ? f.when.time().toString(QStringLiteral("HH:mm:ss")) : QString(),
                  text(f.pupil),
                  f.questions ? QString::number(*f.questions) : QString(),
                  QString::number(f.right),
                  f.verdict,
                  f.status == LessonStatus::Finished ? QStringLiteral("да")
                                                     : QStringLiteral("нет")};
    const auto& exercises = resultslog::logExercises();
    for (qsizetype i = 0; i < exercises.size(); ++i) {
        r << QString::number(f.exercises[i].right) << QString::number(f.exercises[i].wrong);
        if (exercises[i].givesUp)
            r << QString::number(f.exercises[i].gaveUp);
    }
    // The last slot, exerciseSlots - 1, is where the records of unknown exercises go; its attempts
    // fill the "Записи незнакомых упражнений" column.
    r << QString::number(f.exercises[exerciseSlots - 1].attempts()) << QString::number(f.problems);
    return r;
}

void append(QString& out, const QStringList& cells) {
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += u',';
        out += field(cells[i]);
    }
    // Every row, the last one included, ends in CR LF.
    out += QStringLiteral("\r\n");
}

} // namespace

QByteArray lessonsCsv(const std::vector<LessonFacts>& lessons, bool byteOrderMark) {
    QString out;
    append(out, headerRow());
    for (const LessonFacts& f : lessons)
        append(out, row(f));
    // EF BB BF is the UTF-8 byte order mark.
    return (byteOrderMark ? QByteArray("\xef\xbb\xbf") : QByteArray()) + out.toUtf8();
}

void sortByTime(std::vector<LessonFacts>& lessons) {
    // The sort is stable: lessons with a readable time come first, then ordering is by time, file
    // index and offset in the file. Two lessons at the same time in the same file keep their file
    // order, and every undated lesson sorts after the dated ones.
    std::stable_sort(lessons.begin(), lessons.end(),
                     [](const LessonFacts& a, const LessonFacts& b) {
                         if (a.when.isValid() != b.when.isValid())
                             return a.when.isValid();
                         if (a.when != b.when)
                             return a.when < b.when;
                         if (a.file != b.file)
                             return a.file < b.file;
                         return a.offset < b.offset;
                     });
}

} // namespace journal

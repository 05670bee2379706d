/*
 * Shows the lesson chosen in the table: a heading, its attempts in order in a tree, and a summary
 * that puts the lesson's lists into words and adds the problems in its file that carry the same
 * lesson index. The heading and the summary are rich text, so texts from the results files are
 * HTML-escaped before they go in.
 */
#include "journal/DetailPane.h"

#include "journal/LessonModel.h"
#include "journal/Texts.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace journal {

using namespace resultslog;

namespace {

// Gives "не читается" when the list could not be read and "нет" when it is empty. Otherwise each
// item becomes one "name — count" part, joined with "; "; in the wrong list the count is worded
// through plural(), and ", сдался" is added when the pupil gave up.
QString listInWords(const std::optional<QList<ListItem>>& items, bool wrong) {
    if (!items)
        return QStringLiteral("не читается");
    if (items->isEmpty())
        return QStringLiteral("нет");
    QStringList parts;
    for (const ListItem& i : *items) {
        // The lists tell Н2 from Н4, which the entries cannot.
        QString name = i.code == u"N2" ? QStringLiteral("Н2")
                       : i.code == u"N4"
                           ? QStringLiteral("Н4")
                           : (i.exercise == unknownExercise ? i.code : exerciseName(i.exercise));
        if (wrong)
            parts << name + QStringLiteral(" — ") + plural(i.count, "ошибка", "ошибки", "ошибок") +
                         (i.gaveUp ? QStringLiteral(", сдался") : QString());
        else
            parts << name + QStringLiteral(" — ") + QString::number(i.count);
    }
    return parts.join(QStringLiteral("; "));
}

} // namespace

DetailPane::DetailPane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("detailPane"));
    heading_ = new QLabel(this);
    heading_->setTextFormat(Qt::RichText);
    heading_->setWordWrap(true);
    attempts_ = new QTreeWidget(this);
    attempts_->setObjectName(QStringLiteral("attempts"));
    attempts_->setHeaderLabels(
        {QStringLiteral("№"), QStringLiteral("Упражнение"), QStringLiteral("Ответ")});
    attempts_->setRootIsDecorated(false);
    attempts_->setUniformRowHeights(true);
    attempts_->header()->setStretchLastSection(true);
    summary_ = new QLabel(this);
    summary_->setTextFormat(Qt::RichText);
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(heading_);
    layout->addWidget(attempts_, 1);
    layout->addWidget(summary_);
    // An empty Journal with no lesson shows the prompt from the start.
    show(Journal(), nullptr);
}

void DetailPane::show(const Journal& journal, const LessonFacts* f) {
    attempts_->clear();
    // The indexes are checked against the journal passed in, so a LessonFacts that points past its
    // files or lessons shows the prompt instead of reading out of range.
    if (!f || size_t(f->file) >= journal.files().size() ||
        size_t(f->lesson) >= journal.files()[f->file].log.lessons.size()) {
        heading_->setText(QStringLiteral("<i>Выберите урок в таблице, чтобы увидеть его ответы "
                                         "по порядку.</i>"));
        summary_->clear();
        return;
    }
    const JournalFile& file = journal.files()[f->file];
    const LessonRecord& lesson = file.log.lessons[f->lesson];
    heading_->setText(
        QStringLiteral("<b>%1</b> — %2, компьютер %3 (строка %4), урок %5")
            .arg(f->pupil.toHtmlEscaped(), LessonModel::whenText(*f), f->computer.toHtmlEscaped())
            .arg(lesson.line)
            .arg(statusText(f->status)));
    QList<QTreeWidgetItem*> items;
    // At most 5000 attempts are listed; a longer lesson shows only its first 5000.
    items.reserve(qsizetype(std::min<size_t>(lesson.attempts.size(), 5000)));
    for (size_t i = 0; i < lesson.attempts.size() && i < 5000; ++i) {
        const Attempt& a = lesson.attempts[i];
        // Attempts of an unknown exercise are titled by the last slot, the same slot as the CSV's
        // unknown-exercise column.
        const int slot = a.exercise == unknownExercise ? exerciseSlots - 1 : a.exercise;
        auto* item = new QTreeWidgetItem(
            {QString::number(i + 1), exerciseTitle(slot), outcomeText(a.outcome)});
        // Right answers are shown in green, wrong ones in red, and any other outcome in grey.
        item->setForeground(2, a.outcome == Outcome::Right   ? QColor(20, 110, 40)
                               : a.outcome == Outcome::Wrong ? QColor(170, 20, 20)
                                                             : QColor(110, 110, 110));
        items << item;
    }
    attempts_->addTopLevelItems(items);
    attempts_->resizeColumnToContents(0);
    attempts_->resizeColumnToContents(1);

    QStringList lines;
    // With no summary record, only the count of answers right the first time, taken from the
    // facts, can be given.
    if (lesson.summary) {
        lines << QStringLiteral("Итог: вопросов %1, верно с первого раза %2. Оценка программы: "
                                "«%3»")
                     .arg(lesson.summary->questions)
                     .arg(lesson.summary->correct)
                     .arg(f->verdict.toHtmlEscaped());
        lines
            << QStringLiteral("Верно с первого раза: ") +
                   listInWords(readCorrectList(lesson.summary->correctList), false).toHtmlEscaped();
        lines << QStringLiteral("Ошибки: ") +
                     listInWords(readWrongList(lesson.summary->wrongList), true).toHtmlEscaped();
    } else {
        lines << QStringLiteral("Итога нет: урок не дошёл до окна результатов. Верно с первого "
                                "раза: %1.")
                     .arg(f->right);
    }
    // Problems are kept per file; only those tagged with this lesson's index are shown, in red.
    for (const Problem& p : file.log.problems) {
        if (p.lesson == f->lesson)
            lines << QStringLiteral("<span style='color:#a01010'>Строка %1: %2: «%3»</span>")
                         .arg(p.line)
                         .arg(problemText(p).toHtmlEscaped(), p.excerpt.toHtmlEscaped());
    }
    summary_->setText(lines.join(QStringLiteral("<br>")));
}

} // namespace journal

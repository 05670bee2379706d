// The journal's commands: opening files and folders, CSV, printing and PDF.

#include "journal/Csv.h"
#include "journal/JournalWindow.h"
#include "journal/Printing.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>

namespace journal {

// Builds the command toolbar: three ways to open results, then, after a separator, CSV, printing
// and PDF. The toolbar cannot be moved and shows text only.
void JournalWindow::makeActions() {
    QToolBar* bar = addToolBar(QStringLiteral("Команды"));
    bar->setObjectName(QStringLiteral("commands"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Makes a toolbar action with the given shortcut (an empty QKeySequence gives none) and
    // connects it to slot, which is a lambda or a member function of this window.
    auto add = [&](const QString& text, QKeySequence key, auto slot) {
        QAction* a = bar->addAction(text);
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // A cancelled dialog returns an empty path, and nothing is opened.
    add(QStringLiteral("Открыть папку…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), [this] {
        const QString folder = QFileDialog::getExistingDirectory(
            this, QStringLiteral("Папка с файлами результатов (например, Test)"));
        if (!folder.isEmpty())
            open({folder});
    });
    add(QStringLiteral("Открыть файлы…"), QKeySequence::Open, [this] {
        const QStringList files = QFileDialog::getOpenFileNames(
            this, QStringLiteral("Файлы результатов"), QString(),
            QStringLiteral("Файлы результатов (*.txt);;Все файлы (*)"));
        if (!files.isEmpty())
            open(files);
    });
    add(QStringLiteral("Файл этого компьютера"), QKeySequence(),
        [this] { open({defaultResultsFile()}); });
    bar->addSeparator();
    add(QStringLiteral("Сохранить в CSV…"), QKeySequence::Save, &JournalWindow::exportCsv);
    add(QStringLiteral("Печать…"), QKeySequence::Print, &JournalWindow::print);
    add(QStringLiteral("Сохранить в PDF…"), QKeySequence(), &JournalWindow::savePdf);
}

namespace {

QString documents() {
    const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the system names no documents folder.
    return d.isEmpty() ? QDir::homePath() : d;
}

} // namespace

void JournalWindow::exportCsv() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить уроки в CSV"),
                                                      documents() + QStringLiteral("/журнал.csv"),
                                                      QStringLiteral("Таблица CSV (*.csv)"));
    if (path.isEmpty())
        return;
    // Only the lessons the filter shows are saved, in the filter's order; they are copied out
    // because lessonsCsv takes the lessons by value.
    std::vector<LessonFacts> shown;
    for (const LessonFacts* f : filter_.shownLessons())
        shown.push_back(*f);
    // QSaveFile writes to a temporary file and replaces the target only at commit(), so a failed
    // or short write leaves an existing file as it was.
    QSaveFile file(path);
    // The byte order mark is added so spreadsheet programs read the Cyrillic as UTF-8.
    const QByteArray csv = lessonsCsv(shown, true);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit())
        QMessageBox::warning(this, QStringLiteral("CSV не сохранён"),
                             QStringLiteral("Не удалось записать файл %1: нет прав или нет места "
                                            "на диске.")
                                 .arg(path));
}

QString JournalWindow::filterDescription() const {
    QStringList parts;
    if (!pupil_->text().trimmed().isEmpty())
        parts << QStringLiteral("ученик: %1").arg(pupil_->text().trimmed());
    // A date edit left at its minimum date means that end of the range is open.
    if (from_->date() != from_->minimumDate())
        parts << QStringLiteral("с %1").arg(from_->date().toString(QStringLiteral("dd.MM.yyyy")));
    if (to_->date() != to_->minimumDate())
        parts << QStringLiteral("по %1").arg(to_->date().toString(QStringLiteral("dd.MM.yyyy")));
    // Index 0 adds no exercise to the description.
    if (exercise_->currentIndex() > 0)
        parts << QStringLiteral("упражнение %1").arg(exercise_->currentText());
    return parts.isEmpty() ? QStringLiteral("Все уроки") : parts.join(QStringLiteral(", "));
}

// The table on screen as a page: the pupils' totals when that tab is open,
// the lessons otherwise (wide: landscape).
QString JournalWindow::printedHtml(bool* wide) const {
    // The heading line pairs the filter, in words, with the moment of printing in the locale's
    // short form.
    const QString printed =
        QStringLiteral("%1. Напечатано %2.")
            .arg(filterDescription(),
                 QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    QList<int> columns;
    // Tab 1 prints every totals column in portrait; any other tab prints only the lesson columns
    // not hidden in the table, in landscape. wide must point to a bool.
    if (tabs_->currentIndex() == 1) {
        *wide = false;
        for (int c = 0; c < PupilTotalsModel::ColumnCount; ++c)
            columns << c;
        return tableHtml(totals_, columns, QStringLiteral("Журнал Звуколада: итоги по ученикам"),
                         printed);
    }
    *wide = true;
    for (int c = 0; c < LessonModel::ColumnCount; ++c) {
        if (!table_->isColumnHidden(c))
            columns << c;
    }
    return tableHtml(filter_, columns, QStringLiteral("Журнал Звуколада: уроки"), printed);
}

void JournalWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Печать журнала"));
    // The page text is built only after the dialog is accepted, so cancelling does no work.
    if (dialog.exec() != QDialog::Accepted)
        return;
    bool wide = true;
    const QString html = printedHtml(&wide);
    // The orientation follows printedHtml: landscape for the lessons, portrait for the totals.
    printHtml(printer, html, wide ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void JournalWindow::savePdf() {
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Сохранить журнал в PDF"), documents() + QStringLiteral("/журнал.pdf"),
        QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    bool wide = true;
    // On failure journal::savePdf fills in error, which the warning shows after the path.
    const QString html = printedHtml(&wide);
    QString error;
    if (!journal::savePdf(path, html, wide ? QPageLayout::Landscape : QPageLayout::Portrait,
                          &error))
        QMessageBox::warning(this, QStringLiteral("PDF не сохранён"),
                             QStringLiteral("Не удалось сохранить %1: %2.").arg(path, error));
}

} // namespace journal

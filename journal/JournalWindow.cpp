/*
 * Builds the journal's main window and keeps its views in step with the results files. The Journal
 * reads the files. factsOf and allFacts turn them into LessonFacts held by the LessonModel. The
 * LessonFilter proxy narrows and sorts those for the lesson table, and PupilTotalsModel is rebuilt
 * from the lessons the filter shows. open() does a full reload, while the FileWatch signal and
 * refresh() rebuild only the files read again; both then run afterChange() to redo columns,
 * totals, remarks, detail pane, status line and the watch list. The selected lesson is remembered
 * by file index and offset, not by row, so it survives sorting and reloads.
 */
#include "journal/JournalWindow.h"

#include "journal/DetailPane.h"
#include "journal/Texts.h"

#include "platform/IniSettings.h"
#include "platform/Paths.h"
#include "platform/ResultsPath.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTime>
#include <QTreeWidget>

namespace journal {

namespace {

const QDate noDate(2000, 1, 1); // the date edits show "—" at it: no limit

// Every date edit starts at noDate and cannot go below it. The special text therefore stands for
// an open end until a real date is picked, and applyFilters turns noDate into a null QDate.
QDateEdit* dateEdit(const QString& name, QWidget* parent) {
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    edit->setMinimumDate(noDate);
    edit->setSpecialValueText(QStringLiteral("—"));
    edit->setDate(noDate);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return edit;
}

// Rows get a fixed height of the font's line height plus 6 pixels, so the view does not measure
// each row. Resizing columns to contents looks at up to 300 rows.
QTableView* tableView(const QString& name, QAbstractItemModel* model, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setSortingEnabled(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setAlternatingRowColors(true);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setResizeContentsPrecision(300);
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}

} // namespace

// filter_ gets lessons_ as its source here, before makeLessonsTab hands filter_ to the lesson
// table.
JournalWindow::JournalWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("journal"));
    setWindowTitle(QStringLiteral("Журнал Звуколада"));
    lessons_.setObjectName(QStringLiteral("lessonModel"));
    filter_.setSourceModel(&lessons_);
    makeActions();

    tabs_ = new QTabWidget(this);
    tabs_->addTab(makeLessonsTab(), QStringLiteral("Уроки"));
    pupils_ = tableView(QStringLiteral("pupilTable"), &totals_, tabs_);
    // The pupil totals keep the model's own order, so header clicks do not sort them.
    pupils_->setSortingEnabled(false);
    tabs_->addTab(pupils_, QStringLiteral("Ученики"));
    problems_ = new QTreeWidget(tabs_);
    problems_->setObjectName(QStringLiteral("problemList"));
    problems_->setHeaderLabels({QStringLiteral("Файл"), QStringLiteral("Строка"),
                                QStringLiteral("Что не так"), QStringLiteral("Текст")});
    problems_->setRootIsDecorated(false);
    tabs_->addTab(problems_, QStringLiteral("Замечания"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(makeFilters());
    layout->addWidget(tabs_, 1);
    setCentralWidget(central);
    status_ = new QLabel(this);
    statusBar()->addWidget(status_, 1);

    // Every change the watch reports goes through refresh(), which rereads only the files that
    // changed.
    connect(&watch_, &FileWatch::mayHaveChanged, this, &JournalWindow::refresh);
    resize(1200, 760);
}

QWidget* JournalWindow::makeFilters() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    pupil_ = new QLineEdit(bar);
    pupil_->setObjectName(QStringLiteral("pupilFilter"));
    pupil_->setPlaceholderText(QStringLiteral("фамилия или её начало"));
    pupil_->setClearButtonEnabled(true);
    from_ = dateEdit(QStringLiteral("dateFrom"), bar);
    to_ = dateEdit(QStringLiteral("dateTo"), bar);
    auto* today = new QPushButton(QStringLiteral("Сегодня"), bar);
    auto* always = new QPushButton(QStringLiteral("Всё время"), bar);
    exercise_ = new QComboBox(bar);
    exercise_->setObjectName(QStringLiteral("exerciseFilter"));
    // The first entry carries -1, which LessonFilter reads as any exercise, and the others carry
    // their slot. With exerciseSlots at 16 the loop lists slots 0 to 14 and leaves out slot 15,
    // which collects unknown exercises.
    exercise_->addItem(QStringLiteral("все упражнения"), -1);
    for (int slot = 0; slot < exerciseSlots - 1; ++slot)
        exercise_->addItem(exerciseTitle(slot), slot);
    row->addWidget(new QLabel(QStringLiteral("Ученик:"), bar));
    row->addWidget(pupil_, 2);
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("Даты: с"), bar));
    row->addWidget(from_);
    row->addWidget(new QLabel(QStringLiteral("по"), bar));
    row->addWidget(to_);
    row->addWidget(today);
    row->addWidget(always);
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("Упражнение:"), bar));
    row->addWidget(exercise_, 2);
    connect(pupil_, &QLineEdit::textChanged, this, &JournalWindow::applyFilters);
    connect(from_, &QDateEdit::dateChanged, this, &JournalWindow::applyFilters);
    connect(to_, &QDateEdit::dateChanged, this, &JournalWindow::applyFilters);
    connect(exercise_, &QComboBox::currentIndexChanged, this, &JournalWindow::applyFilters);
    // Both buttons only set the edits; the dateChanged connections above do the filtering.
    connect(today, &QPushButton::clicked, this, [this] {
        from_->setDate(QDate::currentDate());
        to_->setDate(QDate::currentDate());
    });
    connect(always, &QPushButton::clicked, this, [this] {
        from_->setDate(noDate);
        to_->setDate(noDate);
    });
    return bar;
}

QWidget* JournalWindow::makeLessonsTab() {
    auto* split = new QSplitter(Qt::Vertical, this);
    table_ = tableView(QStringLiteral("lessonTable"), &filter_, split);
    // Ascending time puts the latest lesson at the bottom, which is where open() scrolls.
    table_->sortByColumn(LessonModel::When, Qt::AscendingOrder);
    detail_ = new DetailPane(split);
    split->addWidget(table_);
    split->addWidget(detail_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    // The current proxy row is mapped to its source lesson and stored as file index and offset, so
    // the key survives resorting and refiltering. With no current row the stored key is dropped
    // and the pane is cleared.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        const QModelIndex current = table_->currentIndex();
        if (current.isValid()) {
            const LessonFacts& f = lessons_.lesson(filter_.mapToSource(current).row());
            selected_ = std::make_pair(f.file, f.offset);
        } else {
            selected_.reset();
        }
        showSelected();
    });
    return split;
}

void JournalWindow::applyFilters() {
    filter_.setPupil(pupil_->text());
    // The noDate sentinel becomes a null date, which LessonFilter reads as an open end.
    filter_.setDates(from_->date() == noDate ? QDate() : from_->date(),
                     to_->date() == noDate ? QDate() : to_->date());
    filter_.setExercise(exercise_->currentData().toInt());
    // Totals are built from the shown lessons only, so the pupils tab follows all three filters.
    totals_.setTotals(pupilTotals(filter_.shownLessons()));
    updateStatus();
}

void JournalWindow::open(const QStringList& paths) {
    // The order matters: sources are set, every file is read, the model is rebuilt from all facts,
    // and then afterChange runs. The old selection is dropped because file indices now refer to
    // the new sources.
    journal_.setSources(paths);
    journal_.refresh();
    lessons_.reset(allFacts(journal_));
    selected_.reset();
    afterChange();
    // Columns are sized only here, after a full load; refresh and afterChange leave widths as they
    // are.
    table_->resizeColumnsToContents();
    pupils_->resizeColumnsToContents();
    table_->scrollToBottom();
    QStringList names;
    for (const QString& p : paths)
        names << QFileInfo(p).fileName();
    // What is open first, the program's name last: the window system adds the
    // program's name to a title that does not end with it.
    setWindowTitle(QStringLiteral("%1 — Журнал Звуколада").arg(names.join(QStringLiteral(", "))));
}

void JournalWindow::refresh() {
    // refresh() returns the indices of the files it read again, and only their rows are rebuilt.
    // If nothing was read and no source fails, only the status line is redrawn, which still renews
    // its checked-at time.
    const QList<int> read = journal_.refresh();
    for (int file : read)
        lessons_.updateFile(file, factsOf(journal_.files()[size_t(file)], file));
    if (!read.isEmpty() || !journal_.sourceErrors().isEmpty())
        afterChange();
    else
        updateStatus();
}

// After the lessons changed: columns, totals, remarks, the lesson below, the
// files watched.
void JournalWindow::afterChange() {
    // An exercise column shows only if some lesson in the whole model, filtered out or not, has an
    // attempt at that slot.
    for (int slot = 0; slot < exerciseSlots; ++slot)
        table_->setColumnHidden(LessonModel::FirstExercise + slot, !lessons_.exerciseUsed(slot));
    totals_.setTotals(pupilTotals(filter_.shownLessons()));
    showProblems();
    showSelected();
    updateStatus();
    // The watch list holds both the sources as given and each file read from them.
    QStringList paths = journal_.sources();
    for (const JournalFile& f : journal_.files())
        paths << f.path;
    watch_.watch(paths);
}

// The lesson is looked up by file and offset on every call, because updateFile can move, replace
// or drop rows. If it is gone, null is passed and the pane is cleared.
void JournalWindow::showSelected() {
    const LessonFacts* shown = nullptr;
    if (selected_) {
        for (const LessonFacts& f : lessons_.lessons()) {
            if (f.file == selected_->first && f.offset == selected_->second)
                shown = &f;
        }
    }
    detail_->show(journal_, shown);
}

void JournalWindow::showProblems() {
    problems_->clear();
    QList<QTreeWidgetItem*> items;
    for (const QString& e : journal_.sourceErrors())
        items << new QTreeWidgetItem({e, QString(), QStringLiteral("не читается"), QString()});
    // The tab count covers unreadable sources, file errors and each file's full problemCount, not
    // just the problems listed.
    qint64 count = journal_.sourceErrors().size();
    for (const JournalFile& f : journal_.files()) {
        if (!f.error.isEmpty()) {
            items << new QTreeWidgetItem({f.name, QString(), f.error, QString()});
            ++count;
        }
        for (const resultslog::Problem& p : f.log.problems)
            items << new QTreeWidgetItem(
                {f.name, QString::number(p.line), problemText(p), p.excerpt});
        // The log may keep fewer problems than it counted. For example, 100 kept of 130 gives one
        // extra row reading "и ещё 30", and count still grows by 130.
        if (f.log.problemCount > f.log.problems.size())
            items << new QTreeWidgetItem(
                {f.name, QString(),
                 QStringLiteral("и ещё %1").arg(f.log.problemCount - f.log.problems.size()),
                 QString()});
        count += f.log.problemCount;
    }
    problems_->addTopLevelItems(items);
    for (int c = 0; c < 3; ++c)
        problems_->resizeColumnToContents(c);
    // Tab 2 is the remarks tab, added third in the constructor.
    tabs_->setTabText(2, count > 0 ? QStringLiteral("Замечания (%1)").arg(count)
                                   : QStringLiteral("Замечания"));
}

void JournalWindow::updateStatus() {
    int finished = 0, inProgress = 0;
    for (const LessonFacts& f : lessons_.lessons()) {
        finished += f.status == LessonStatus::Finished;
        inProgress += f.status == LessonStatus::InProgress;
    }
    // The first arg() fills %1 and %2 with the file and lesson counts; %3 is the filtered row
    // count and %4 the number of pupils in the totals.
    QString text = QStringLiteral("%1 · %2 (показано %3) · %4")
                       .arg(plural(qint64(journal_.files().size()), "файл", "файла", "файлов"),
                            plural(qint64(lessons_.rowCount()), "урок", "урока", "уроков"))
                       .arg(filter_.rowCount())
                       .arg(plural(qint64(totals_.rowCount()), "ученик", "ученика", "учеников"));
    if (inProgress > 0)
        text += QStringLiteral(" · идёт сейчас: %1").arg(inProgress);
    // The time is rewritten on every call, including refreshes that found nothing new.
    text += QStringLiteral(" · проверено в %1")
                .arg(QTime::currentTime().toString(QStringLiteral("H:mm:ss")));
    status_->setText(text);
}

// Reads the stored path under Position/ff in the program's settings. An empty path, or one
// resultsPathProblem objects to, falls back to a fixed default. The result is then resolved
// against the program's drives folder.
QString JournalWindow::defaultResultsFile() {
    const QString app = QStringLiteral("zvukolad");
    platform::IniSettings settings(app);
    QString path = settings.read(QStringLiteral("Position"), QStringLiteral("ff"), QString());
    if (path.isEmpty() || !platform::resultsPathProblem(path).isEmpty())
        path = QStringLiteral("C:\\Program Files\\ms.txt");
    const QString drives =
        platform::drivesFolder(app, platform::dataHome(), QCoreApplication::applicationDirPath());
    return platform::resolveResultsPath(path, drives).path;
}

} // namespace journal

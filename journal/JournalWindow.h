#pragma once

#include "journal/FileWatch.h"
#include "journal/Journal.h"
#include "journal/LessonFilter.h"
#include "journal/LessonModel.h"
#include "journal/PupilTotals.h"

#include <QMainWindow>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QTreeWidget;

namespace journal {

class DetailPane;

// The teacher's journal: the lessons of the results files, filtered and
// sorted, one lesson's attempts below, totals per pupil, the remarks on what
// could not be read. It follows the files as the pupils' computers write them.
class JournalWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit JournalWindow(QWidget* parent = nullptr);

    // Shows these files and folders (every *.txt in a folder).
    void open(const QStringList& paths);
    // The results file of this computer's standalone work.
    static QString defaultResultsFile();

    const LessonModel& lessons() const { return lessons_; }
    const LessonFilter& filter() const { return filter_; }
    const Journal& journal() const { return journal_; }
    // Looks at the files now, as the watch does.
    void refresh();

private:
    QWidget* makeFilters();
    QWidget* makeLessonsTab();
    void makeActions();
    void applyFilters();
    void afterChange();
    void showProblems();
    void showSelected();
    void updateStatus();
    void exportCsv();
    void print();
    void savePdf();
    QString printedHtml(bool* wide) const;
    QString filterDescription() const;

    Journal journal_;
    LessonModel lessons_;
    LessonFilter filter_;
    PupilTotalsModel totals_;
    FileWatch watch_;
    std::optional<std::pair<int, qint64>> selected_; // file and offset of the lesson shown below

    QLineEdit* pupil_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QComboBox* exercise_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTableView* table_ = nullptr;
    QTableView* pupils_ = nullptr;
    QTreeWidget* problems_ = nullptr;
    DetailPane* detail_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace journal

#pragma once

#include "journal/LessonFacts.h"

#include <QAbstractTableModel>
#include <vector>

namespace journal {

// The lessons of the journal, one row each: computer, date and time, pupil,
// questions, right at the first attempt, the verdict, whether finished, then
// one column per exercise (right / wrong / given up) and the remarks.
class LessonModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Computer, When, Pupil, Questions, Right, Verdict, Status, FirstExercise };
    static constexpr int Remarks = FirstExercise + exerciseSlots;
    static constexpr int ColumnCount = Remarks + 1;
    // Numbers and times for sorting.
    static constexpr int SortRole = Qt::UserRole;

    explicit LessonModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Every lesson anew.
    void reset(std::vector<LessonFacts> lessons);
    // The lessons of one file as now read: rows of lessons already shown are
    // updated in place, new lessons added, vanished ones removed.
    void updateFile(int file, std::vector<LessonFacts> lessons);

    const LessonFacts& lesson(int row) const { return rows_[size_t(row)]; }
    const std::vector<LessonFacts>& lessons() const { return rows_; }
    // Whether any lesson has attempts at the exercise of that slot.
    bool exerciseUsed(int slot) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static QString whenText(const LessonFacts& f);
    static QString exerciseCell(const LessonFacts& f, int slot);

private:
    QVariant display(const LessonFacts& f, int column) const;
    QVariant sortValue(const LessonFacts& f, int column) const;
    QVariant toolTip(const LessonFacts& f, int column) const;
    std::vector<LessonFacts> rows_;
};

} // namespace journal

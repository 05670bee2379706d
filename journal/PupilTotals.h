#pragma once

#include "journal/LessonFacts.h"

#include <QAbstractTableModel>
#include <vector>

namespace journal {

// Per pupil, over the lessons given: how many lessons and how many finished,
// questions and right answers of the finished ones, their share, wrong
// attempts and give-ups, the last lesson and its verdict.
struct PupilTotal {
    QString pupil; // as the latest lesson writes it
    int lessons = 0, finished = 0;
    int questions = 0, right = 0;
    int wrong = 0, gaveUp = 0;
    QDateTime last;
    QString lastVerdict; // of the last finished lesson
    int percent() const { return questions > 0 ? (right * 100 + questions / 2) / questions : -1; }
};

std::vector<PupilTotal> pupilTotals(const std::vector<const LessonFacts*>& lessons);

class PupilTotalsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Pupil,
        Lessons,
        Finished,
        Questions,
        Right,
        Percent,
        Wrong,
        GaveUp,
        Last,
        LastVerdict,
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole;
    explicit PupilTotalsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void setTotals(std::vector<PupilTotal> totals);
    const std::vector<PupilTotal>& totals() const { return totals_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<PupilTotal> totals_;
};

} // namespace journal

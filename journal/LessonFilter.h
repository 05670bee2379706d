#pragma once

#include "journal/LessonModel.h"

#include <QDate>
#include <QSortFilterProxyModel>

namespace journal {

// The lessons the teacher asked for: a pupil (part of the name, case and ё/е
// ignored), a range of dates (either end open), an exercise (lessons with
// attempts at it). Sorts by the model's numbers and times.
class LessonFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit LessonFilter(QObject* parent = nullptr);

    void setPupil(const QString& text);
    void setDates(const QDate& from, const QDate& to); // null: open
    void setExercise(int slot);                        // -1: any
    // The lessons shown, in their order on screen.
    std::vector<const LessonFacts*> shownLessons() const;
    const LessonModel* lessons() const;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString pupil_;
    QDate from_, to_;
    int exercise_ = -1;
};

} // namespace journal

/*
 * Filters and sorts LessonModel rows for the lesson table. Each setter normalises or compares its
 * input and refilters only when the value actually changes. filterAcceptsRow and lessThan read the
 * LessonFacts behind source rows directly instead of going through display text.
 */
#include "journal/LessonFilter.h"

namespace journal {

LessonFilter::LessonFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(LessonModel::SortRole);
    setDynamicSortFilter(true);
}

const LessonModel* LessonFilter::lessons() const {
    return static_cast<const LessonModel*>(sourceModel());
}

void LessonFilter::setPupil(const QString& text) {
    // The typed text goes through pupilKey so it matches the stored keys, and contains() then
    // finds it anywhere in the name.
    const QString key = pupilKey(text);
    if (key == pupil_)
        return;
    pupil_ = key;
    invalidateFilter();
}

void LessonFilter::setDates(const QDate& from, const QDate& to) {
    if (from == from_ && to == to_)
        return;
    from_ = from;
    to_ = to;
    invalidateFilter();
}

void LessonFilter::setExercise(int slot) {
    if (slot == exercise_)
        return;
    exercise_ = slot;
    invalidateFilter();
}

bool LessonFilter::filterAcceptsRow(int row, const QModelIndex&) const {
    const LessonFacts& f = lessons()->lesson(row);
    if (!pupil_.isEmpty() && !f.pupilKey.contains(pupil_))
        return false;
    // With either end set, an undated lesson is hidden. Whole days are compared, so a range from
    // 01.03 to 05.03 keeps a lesson at 23:50 on 05.03.
    if (from_.isValid() || to_.isValid()) {
        if (!f.when.isValid() || (from_.isValid() && f.day() < from_.toJulianDay()) ||
            (to_.isValid() && f.day() > to_.toJulianDay()))
            return false;
    }
    // A slot of -1 accepts every lesson; any other slot needs at least one attempt in that
    // exercise.
    return exercise_ < 0 || f.exercises[exercise_].attempts() > 0;
}

bool LessonFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const LessonFacts& a = lessons()->lesson(left.row());
    const LessonFacts& b = lessons()->lesson(right.row());
    // Time, pupil and computer compare the facts themselves: the numeric key, the locale-aware
    // order of the folded name, and the file index. Other columns compare the model's SortRole
    // values.
    switch (left.column()) {
    case LessonModel::When:
        if (a.whenKey != b.whenKey)
            return a.whenKey < b.whenKey;
        break;
    case LessonModel::Pupil:
        if (a.pupilKey != b.pupilKey)
            return a.pupilKey.localeAwareCompare(b.pupilKey) < 0;
        break;
    case LessonModel::Computer:
        if (a.file != b.file)
            return a.file < b.file;
        break;
    default: {
        const QVariant l = sourceModel()->data(left, LessonModel::SortRole);
        const QVariant r = sourceModel()->data(right, LessonModel::SortRole);
        if (l != r)
            return QVariant::compare(l, r) == QPartialOrdering::Less;
    }
    }
    // Equal: the earlier lesson first.
    return a.when != b.when ? a.when < b.when
                            : (a.file != b.file ? a.file < b.file : a.offset < b.offset);
}

// Walks the proxy rows in screen order and maps each one to its source lesson. The pointers refer
// to the model's rows, so callers use them before the model changes.
std::vector<const LessonFacts*> LessonFilter::shownLessons() const {
    std::vector<const LessonFacts*> shown;
    shown.reserve(size_t(rowCount()));
    for (int row = 0; row < rowCount(); ++row)
        shown.push_back(&lessons()->lesson(mapToSource(index(row, 0)).row()));
    return shown;
}

} // namespace journal

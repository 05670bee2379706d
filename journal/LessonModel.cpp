/*
 * Holds the LessonFacts rows of the lesson table and serves text, sort values, tooltips, alignment
 * and colours for each column. reset() replaces everything after a full load. updateFile() merges
 * one file's fresh facts, matched by offset, and sends views separate remove, change and insert
 * signals instead of a full reset. Exercise columns run from FirstExercise up to Remarks, one per
 * slot.
 */
#include "journal/LessonModel.h"

#include "journal/Texts.h"

#include <QBrush>
#include <QColor>
#include <QHash>
#include <QLocale>

namespace journal {

void LessonModel::reset(std::vector<LessonFacts> lessons) {
    beginResetModel();
    rows_ = std::move(lessons);
    endResetModel();
}

// Works on one file's rows in three passes. First it drops rows whose offset is gone, then
// overwrites the rest in place with the fresh facts of the same offset, then appends the fresh
// lessons that matched no row. If two fresh lessons share an offset, the hash keeps the later
// index and the earlier lesson is appended.
void LessonModel::updateFile(int file, std::vector<LessonFacts> lessons) {
    QHash<qint64, size_t> fresh; // offset -> index in lessons
    for (size_t i = 0; i < lessons.size(); ++i)
        fresh.insert(lessons[i].offset, i);
    std::vector<bool> placed(lessons.size(), false);
    // Vanished lessons go (from the bottom, so rows above keep their numbers).
    for (int row = int(rows_.size()) - 1; row >= 0; --row) {
        if (rows_[row].file == file && !fresh.contains(rows_[row].offset)) {
            beginRemoveRows({}, row, row);
            rows_.erase(rows_.begin() + row);
            endRemoveRows();
        }
    }
    for (size_t row = 0; row < rows_.size(); ++row) {
        if (rows_[row].file != file)
            continue;
        // After the removal pass, every remaining row of this file has its offset in fresh, so
        // value() yields a real index.
        const size_t i = fresh.value(rows_[row].offset);
        placed[i] = true;
        rows_[row] = std::move(lessons[i]);
        emit dataChanged(index(int(row), 0), index(int(row), ColumnCount - 1));
    }
    std::vector<LessonFacts> added;
    for (size_t i = 0; i < lessons.size(); ++i) {
        if (!placed[i])
            added.push_back(std::move(lessons[i]));
    }
    if (added.empty())
        return;
    // New lessons go at the end whatever their time, and the dynamic-sort filter places them on
    // screen.
    beginInsertRows({}, int(rows_.size()), int(rows_.size() + added.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(added.begin()),
                 std::make_move_iterator(added.end()));
    endInsertRows();
}

// Looks at every row, regardless of any filter.
bool LessonModel::exerciseUsed(int slot) const {
    return std::any_of(rows_.begin(), rows_.end(),
                       [slot](const LessonFacts& f) { return f.exercises[slot].attempts() > 0; });
}

int LessonModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int LessonModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString LessonModel::whenText(const LessonFacts& f) {
    // Shows the date in the locale's short form and the time as H:mm, so a lesson at 9:05 ends in
    // " 9:05".
    if (!f.when.isValid())
        return QStringLiteral("дата не читается");
    return QLocale().toString(f.when.date(), QLocale::ShortFormat) + u' ' +
           f.when.time().toString(QStringLiteral("H:mm"));
}

QString LessonModel::exerciseCell(const LessonFacts& f, int slot) {
    const ExerciseCounts& c = f.exercises[slot];
    if (c.attempts() == 0)
        return {};
    // Shows right and wrong, adding the given-up count only when it is nonzero. For example, 3
    // right, 1 wrong and none given up shows "3 / 1"; a slot with no attempts stays empty.
    QString text = QStringLiteral("%1 / %2").arg(c.right).arg(c.wrong);
    if (c.gaveUp > 0)
        text += QStringLiteral(" / %1").arg(c.gaveUp);
    return text;
}

QVariant LessonModel::display(const LessonFacts& f, int column) const {
    switch (column) {
    case Computer:
        return f.computer;
    case When:
        return whenText(f);
    case Pupil:
        return f.pupil;
    case Questions:
        // Until the summary exists the count is unknown and a dash is shown.
        return f.questions ? QVariant(*f.questions) : QVariant(QStringLiteral("—"));
    case Right:
        return f.right;
    case Verdict:
        return f.verdict;
    case Status:
        return statusText(f.status);
    case Remarks:
        // Zero remarks leave the cell empty.
        return f.problems > 0 ? QVariant(f.problems) : QVariant();
    default:
        return exerciseCell(f, column - FirstExercise);
    }
}

QVariant LessonModel::sortValue(const LessonFacts& f, int column) const {
    switch (column) {
    case When:
        return f.when;
    case Pupil:
        return f.pupilKey;
    case Questions:
        // Unknown counts sort as -1, below every real count.
        return f.questions.value_or(-1);
    case Verdict:
        return f.verdictLevel;
    case Status:
        return int(f.status);
    case Remarks:
        return f.problems;
    default:
        // Exercise columns sort by their right-at-first-attempt counts; any other column falls
        // back to its display value.
        if (column >= FirstExercise && column < Remarks)
            return f.exercises[column - FirstExercise].right;
        return display(f, column);
    }
}

QVariant LessonModel::toolTip(const LessonFacts& f, int column) const {
    if (column >= FirstExercise && column < Remarks) {
        const ExerciseCounts& c = f.exercises[column - FirstExercise];
        if (c.attempts() == 0)
            return {};
        return QStringLiteral("%1\nверно с первого раза: %2, ошибок: %3, сдался: %4")
            .arg(exerciseTitle(column - FirstExercise))
            .arg(c.right)
            .arg(c.wrong)
            .arg(c.gaveUp);
    }
    if (column == Status && f.status == LessonStatus::InProgress)
        return QStringLiteral("Урок не закончен и начат сегодня: ученик, может быть, ещё "
                              "работает");
    if (column == Questions && !f.questions)
        return QStringLiteral("Число вопросов программа записывает, только когда урок закончен");
    if (column == Verdict || column == Pupil)
        return display(f, column);
    return {};
}

QVariant LessonModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || size_t(index.row()) >= rows_.size())
        return {};
    const LessonFacts& f = rows_[size_t(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return display(f, column);
    case SortRole:
        return sortValue(f, column);
    case Qt::ToolTipRole:
        return toolTip(f, column);
    case Qt::TextAlignmentRole:
        // Counts and exercise cells are centred; column >= FirstExercise also takes in Remarks,
        // which follows the exercise columns.
        if (column == Questions || column == Right || column >= FirstExercise)
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // Colours mark the lowest verdict in red and the highest in green, in-progress in blue,
        // unfinished in brown, and an unreadable date in red.
        if (column == Verdict && f.verdictLevel == 1)
            return QBrush(QColor(170, 20, 20));
        if (column == Verdict && f.verdictLevel == 3)
            return QBrush(QColor(20, 110, 40));
        if (column == Status && f.status == LessonStatus::InProgress)
            return QBrush(QColor(0, 90, 180));
        if (column == Status && f.status == LessonStatus::Unfinished)
            return QBrush(QColor(150, 90, 0));
        if (column == When && !f.when.isValid())
            return QBrush(QColor(170, 20, 20));
        return {};
    default:
        return {};
    }
}

QVariant LessonModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        switch (section) {
        case Computer:
            return QStringLiteral("Компьютер");
        case When:
            return QStringLiteral("Дата и время");
        case Pupil:
            return QStringLiteral("Ученик");
        case Questions:
            return QStringLiteral("Вопросов");
        case Right:
            return QStringLiteral("Верно");
        case Verdict:
            return QStringLiteral("Оценка программы");
        case Status:
            return QStringLiteral("Урок");
        case Remarks:
            return QStringLiteral("Замечания");
        default:
            // Every section past the fixed ones is named by exerciseName for its slot.
            return exerciseName(section - FirstExercise);
        }
    }
    if (role == Qt::ToolTipRole) {
        if (section == Right)
            return QStringLiteral("Ответов, верных с первой попытки");
        if (section == Computer)
            return QStringLiteral("Файл результатов: у каждого компьютера свой");
        if (section == Remarks)
            return QStringLiteral("Повреждённые или незнакомые записи урока");
        if (section >= FirstExercise && section < Remarks)
            return exerciseTitle(section - FirstExercise) +
                   QStringLiteral("\nверно с первого раза / ошибок / сдался");
    }
    return {};
}

} // namespace journal

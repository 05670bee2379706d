/*
 * Folds a list of lessons into one PupilTotal per pupil and serves those totals as a sortable Qt
 * table. pupilTotals groups lessons by pupilKey, keeping the name and date of each pupil's latest
 * lesson and the verdict of the latest finished one, then orders the pupils by key in locale
 * order. PupilTotalsModel takes the result through setTotals and answers the display, sort and
 * alignment roles column by column. SortRole gives raw numbers and dates where the display shows
 * text.
 */
#include "journal/PupilTotals.h"

#include <QHash>
#include <QLocale>
#include <algorithm>

namespace journal {

std::vector<PupilTotal> pupilTotals(const std::vector<const LessonFacts*>& lessons) {
    // Maps a pupilKey to its position in totals. keys, lastKey and lastFinishedKey are parallel
    // vectors at the same positions, so all four grow together when a new pupil appears.
    QHash<QString, size_t> index;
    std::vector<PupilTotal> totals;
    std::vector<QString> keys;
    std::vector<qint64> lastKey, lastFinishedKey;
    for (const LessonFacts* f : lessons) {
        auto it = index.find(f->pupilKey);
        if (it == index.end()) {
            it = index.insert(f->pupilKey, totals.size());
            totals.emplace_back();
            keys.push_back(f->pupilKey);
            lastKey.push_back(0);
            lastFinishedKey.push_back(0);
        }
        PupilTotal& t = totals[*it];
        ++t.lessons;
        // Only lessons with questions count as finished and add their questions and first-attempt
        // rights; wrong attempts and give-ups below are summed over every lesson of the pupil.
        if (f->questions) {
            ++t.finished;
            t.questions += *f->questions;
            t.right += f->right;
        }
        for (const ExerciseCounts& c : f->exercises) {
            t.wrong += c.wrong;
            t.gaveUp += c.gaveUp;
        }
        // The empty-name test lets a pupil's first lesson set the name whatever its whenKey.
        // Because of >=, a later lesson in the input wins a tie of whenKey.
        if (t.pupil.isEmpty() || f->whenKey >= lastKey[*it]) {
            t.pupil = f->pupil;
            t.last = f->when;
            lastKey[*it] = f->whenKey;
        }
        if (f->questions && (t.lastVerdict.isEmpty() || f->whenKey >= lastFinishedKey[*it])) {
            t.lastVerdict = f->verdict;
            lastFinishedKey[*it] = f->whenKey;
        }
    }
    std::vector<size_t> order(totals.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorting indices rather than the totals keeps keys aligned with their totals until the final
    // move; pupils are ordered by pupilKey, not by the displayed name.
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return keys[a].localeAwareCompare(keys[b]) < 0; });
    std::vector<PupilTotal> sorted;
    sorted.reserve(totals.size());
    for (size_t i : order)
        sorted.push_back(std::move(totals[i]));
    return sorted;
}

void PupilTotalsModel::setTotals(std::vector<PupilTotal> totals) {
    beginResetModel();
    totals_ = std::move(totals);
    endResetModel();
}

int PupilTotalsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(totals_.size());
}

int PupilTotalsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PupilTotalsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || size_t(index.row()) >= totals_.size())
        return {};
    const PupilTotal& t = totals_[size_t(index.row())];
    // Answered before the role filter, so every column has an alignment: the two text columns
    // left, the numbers centred. tableHtml turns the centring into centred print cells.
    if (role == Qt::TextAlignmentRole)
        return int(index.column() == Pupil || index.column() == LastVerdict
                       ? Qt::AlignLeft | Qt::AlignVCenter
                       : Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != SortRole)
        return {};
    const bool sort = role == SortRole;
    switch (index.column()) {
    case Pupil:
        return t.pupil;
    case Lessons:
        return t.lessons;
    case Finished:
        return t.finished;
    case Questions:
        return t.questions;
    case Right:
        return t.right;
    case Percent:
        // Example: 2 right of 3 questions gives (200 + 1) / 3 = 67 %. With no questions percent()
        // is -1, which is shown as a dash but sorted as -1, below every real share.
        return sort ? QVariant(t.percent())
                    : (t.percent() < 0 ? QVariant(QStringLiteral("—"))
                                       : QVariant(QStringLiteral("%1 %").arg(t.percent())));
    case Wrong:
        return t.wrong;
    case GaveUp:
        return t.gaveUp;
    case Last:
        return sort ? QVariant(t.last)
                    : QVariant(t.last.isValid()
                                   ? QLocale().toString(t.last.date(), QLocale::ShortFormat)
                                   : QString());
    case LastVerdict:
        return t.lastVerdict;
    }
    return {};
}

QVariant PupilTotalsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    static const char* const titles[] = {
        "Ученик",      "Уроков", "Закончено", "Вопросов",       "Верно",
        "Доля верных", "Ошибок", "Сдался",    "Последний урок", "Последняя оценка"};
    static const char* const tips[] = {"",
                                       "Все уроки ученика за выбранный период",
                                       "Уроки, дошедшие до окна результатов",
                                       "Вопросы законченных уроков",
                                       "Верно с первой попытки, в законченных уроках",
                                       "Верно с первой попытки от числа вопросов",
                                       "Неверные попытки во всех уроках",
                                       "Сколько раз ученик нажал «Сдаюсь»",
                                       "",
                                       "Оценка программы в последнем законченном уроке"};
    if (section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(titles[section]);
    // The empty entries in tips, for the name and last-lesson columns, give no tooltip.
    if (role == Qt::ToolTipRole && *tips[section])
        return QString::fromUtf8(tips[section]);
    return {};
}

} // namespace journal

/*
 * Turns the lessons read from each journal file into LessonFacts rows. Each row gets a grouping
 * key for the pupil, a sortable time key, counts per exercise and a status, and finished lessons
 * also get the verdict. factsOf handles one file, and allFacts joins the files in index order, so
 * row order follows Journal::files().
 */
#include "journal/LessonFacts.h"

#include "results/verdict/Verdict.h"

#include <limits>

namespace journal {

// Whitespace is collapsed, case is folded and ё becomes е, so "  Зайцева Алёна" and "зайцева
// алена" share one key.
QString pupilKey(const QString& pupil) {
    QString key = pupil.simplified().toCaseFolded();
    key.replace(u'ё', u'е');
    return key;
}

namespace {

// Clamps counts to the qint16 maximum before they reach judge, so 40000 becomes 32767.
qint16 asCounter(int value) {
    return qint16(std::min<int>(value, std::numeric_limits<qint16>::max()));
}

int levelOf(const Verdict& v) {
    switch (v.grade) {
    case Verdict::Grade::TooFew:
        return -1;
    case Verdict::Grade::Low:
        return 1;
    case Verdict::Grade::Middle:
        return 2;
    case Verdict::Grade::High:
        return 3;
    }
    return 0;
}

} // namespace

std::vector<LessonFacts> factsOf(const JournalFile& file, int fileIndex, const QDate& today) {
    std::vector<LessonFacts> out;
    const auto& lessons = file.log.lessons;
    out.reserve(lessons.size());
    // Problems are tallied per lesson first; a problem with a negative lesson or an index past
    // this file's lessons is not counted.
    std::vector<int> problems(lessons.size(), 0);
    for (const resultslog::Problem& p : file.log.problems) {
        if (p.lesson >= 0 && size_t(p.lesson) < lessons.size())
            ++problems[p.lesson];
    }
    for (size_t i = 0; i < lessons.size(); ++i) {
        const resultslog::LessonRecord& l = lessons[i];
        LessonFacts f;
        f.file = fileIndex;
        f.lesson = int(i);
        f.offset = l.offset;
        f.computer = file.name;
        f.pupil = l.pupil;
        f.pupilKey = pupilKey(l.pupil);
        f.when = l.when;
        // The key is Julian day times 86400 plus whole seconds of the day. For example, 10:00:30
        // on day 2460000 gives 212544036030, and day() divides back to 2460000. Undated lessons
        // keep the qint64 maximum and sort last.
        if (l.when.isValid())
            f.whenKey =
                l.when.date().toJulianDay() * 86400 + l.when.time().msecsSinceStartOfDay() / 1000;
        f.problems = problems[i];
        int rightEntries = 0;
        for (const resultslog::Attempt& a : l.attempts) {
            // Exercise numbers of 15 and above all share the last slot.
            ExerciseCounts& c =
                f.exercises[a.exercise < exerciseSlots - 1 ? a.exercise : exerciseSlots - 1];
            switch (a.outcome) {
            case resultslog::Outcome::Right:
                ++c.right;
                ++rightEntries;
                break;
            case resultslog::Outcome::Wrong:
                ++c.wrong;
                break;
            case resultslog::Outcome::GaveUp:
                ++c.gaveUp;
                break;
            }
        }
        f.attempts = int(l.attempts.size());
        // A summary marks the lesson finished and supplies questions and right. Without one, right
        // is the tally of right entries seen.
        if (l.summary) {
            f.questions = l.summary->questions;
            f.right = l.summary->correct;
            f.status = LessonStatus::Finished;
            const Verdict v = judge(asCounter(l.summary->questions), asCounter(l.summary->correct));
            f.verdict = v.text;
            f.verdictLevel = levelOf(v);
        } else {
            f.right = rightEntries;
            // Only the last lesson of a file that is dated today counts as in progress; any other
            // lesson without a summary is unfinished.
            f.status = i + 1 == lessons.size() && f.day() == today.toJulianDay()
                           ? LessonStatus::InProgress
                           : LessonStatus::Unfinished;
        }
        out.push_back(std::move(f));
    }
    return out;
}

std::vector<LessonFacts> allFacts(const Journal& journal, const QDate& today) {
    std::vector<LessonFacts> all;
    for (size_t i = 0; i < journal.files().size(); ++i) {
        auto facts = factsOf(journal.files()[i], int(i), today);
        all.insert(all.end(), std::make_move_iterator(facts.begin()),
                   std::make_move_iterator(facts.end()));
    }
    return all;
}

} // namespace journal

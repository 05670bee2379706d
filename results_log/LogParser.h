#pragma once

#include "results_log/LogExercises.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// Reads a results file back: its lessons (header, attempt entries, summary)
// and whatever in it is not what the program writes. Never throws: damaged,
// unknown and cut-off parts are reported and the rest is still read.
namespace resultslog {

struct Attempt {
    quint8 exercise = unknownExercise; // index into logExercises()
    Outcome outcome = Outcome::Right;
};

// The summary line a finished lesson ends with.
struct LessonSummary {
    int questions = 0; // QuestionCount
    int correct = 0;   // CorrectCount: right at the first attempt
    QString correctList;
    QString wrongList;
};

// One entry of the summary lists: " 3Н1" is 3 right in Н1; "Н1/2/0 " is 2
// wrong attempts and a give-up.
struct ListItem {
    quint8 exercise = unknownExercise;
    QString code;
    int count = 0;
    bool gaveUp = false;
};
// The items of the lists, or nullopt when a list does not read as one.
std::optional<QList<ListItem>> readCorrectList(QStringView list);
std::optional<QList<ListItem>> readWrongList(QStringView list);

struct Problem {
    enum class Kind : quint8 {
        NotResultsFile, // nothing in the file looks like a results file
        DamagedHeader,  // a header whose date cannot be read
        UnknownEntry,   // an entry of the right form with an unknown code or word
        DamagedText,    // text between entries that is not an entry
        CutEntry,       // a line that ends inside an entry
        DamagedSummary, // a summary line that does not read
        LostSummary,    // a summary with no lesson before it
        HeaderlessLine, // attempt entries with no lesson header before them
        StrayLine,      // a line that is neither header, entries nor summary
        Garbage,        // control characters or bytes that are not text
        Utf8Text,       // lines saved in UTF-8 by another program
        CountsDisagree, // the summary's right answers differ from the entries
    };
    Kind kind;
    qint64 line = 0; // 1-based
    int lesson = -1; // the lesson it belongs to, if any
    QString excerpt; // a short piece of the text, for the reader
};

struct LessonRecord {
    qint64 offset = 0; // where its header line starts in the file
    qint64 line = 0;   // 1-based line of the header
    QString pupil;     // the surname as written
    QString dateText;  // the date and time as written
    QDateTime when;    // invalid when the date cannot be read
    bool timeWritten = true;
    std::vector<Attempt> attempts;
    std::optional<LessonSummary> summary; // none: the lesson was not finished
    qint64 endOffset = 0;                 // where the last line read for it ends
};

struct ParsedLog {
    std::vector<LessonRecord> lessons;
    QList<Problem> problems; // the first maxListedProblems of them
    qint64 problemCount = 0; // all, listed or not
    qint64 lines = 0;
    static constexpr int maxListedProblems = 200;
};

class LogParser {
public:
    explicit LogParser(const QLocale& preferred = QLocale());
    ~LogParser();

    ParsedLog parse(QByteArrayView bytes);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Reads and parses a file; on failure error says why, in Russian, and the
// result is empty.
ParsedLog parseLogFile(const QString& path, QString* error, LogParser& parser);

} // namespace resultslog

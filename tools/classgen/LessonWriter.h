#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// Writes lessons into results files through the program's own results log,
// exactly as the pupil's program writes them: header, attempt entries,
// summary. For tests, the journal's benchmark and sample classes.
namespace classgen {

struct ScriptedSummary {
    qint16 questions = 0;
    qint16 correct = 0;
    QString correctList;
    QString wrongList;
};

struct ScriptedLesson {
    QString pupil;
    QDateTime when;
    QStringList entries;                    // entry texts, as the exercises write them
    std::optional<ScriptedSummary> summary; // none: the lesson was cut short
};

class LessonWriter {
public:
    // Durable: each record goes through the program's own file appender (kept
    // in its journal under dataHome, then delivered to its file by the
    // appender's thread; write() returns once the lesson is in its file).
    // Buffered: the records are collected in memory, encoded as the appender
    // encodes them, and appended to their files by flush() - for classes of
    // thousands of lessons, where a flush to disk per record takes minutes.
    enum class Mode { Durable, Buffered };
    explicit LessonWriter(const QString& dataHome, Mode mode = Mode::Durable);
    ~LessonWriter();
    // Appends the lesson to the file at an absolute path (the results log
    // sends a relative one to its default file).
    void write(const QString& path, const ScriptedLesson& lesson);
    // Returns once every lesson written so far is in its file.
    void flush();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace classgen

/*
 * Drives the program's ResultsLog with in-memory settings, a clock set to each lesson's moment and
 * silenced warnings, so a scripted lesson becomes the header, entries and summary the pupil's
 * program writes. Records go either to the program's FileAppender or to BufferedFile, which
 * gathers Windows-1251 bytes per path until flush().
 */
#include "LessonWriter.h"

#include "lesson/state/LessonState.h"
#include "lesson/state/SettingsStore.h"
#include "platform/FileAppender.h"
#include "results_log/ResultsLog.h"

#include <QFile>
#include <QHash>

namespace classgen {

namespace {

class MemorySettings : public platform::Settings {
public:
    QString read(const QString& section, const QString& key,
                 const QString& fallback) const override {
        // Keys are "section/key"; an unset key yields the fallback.
        return values.value(section + u'/' + key, fallback);
    }
    void write(const QString& section, const QString& key, const QString& value) override {
        values.insert(section + u'/' + key, value);
    }
    QHash<QString, QString> values;
};

class SetClock : public platform::Clock {
public:
    QDateTime now() const override { return moment; }
    QDateTime moment;
};

class Silent : public platform::Messages {
public:
    void warn(const QString&, const QString&) override {}
};

class BufferedFile : public platform::ResultsFile {
public:
    // Always reports success; the disk is touched only in flush().
    bool append(const QString& path, const QString& text) override {
        buffers[path] += platform::toWindows1251(text);
        return true;
    }
    void flush() {
        for (auto it = buffers.cbegin(); it != buffers.cend(); ++it) {
            QFile file(it.key());
            // A failed open or a short write ends the process through qFatal.
            if (!file.open(QIODevice::Append) || file.write(it.value()) != it.value().size())
                qFatal("cannot write %s", qPrintable(it.key()));
        }
        // Cleared so a later flush does not append the same bytes again.
        buffers.clear();
    }
    QHash<QString, QByteArray> buffers;
};

} // namespace

struct LessonWriter::Impl {
    Impl(const QString& dataHome, Mode mode)
        : appender(QStringLiteral("zvukolad"), dataHome, silent), buffered(mode == Mode::Buffered) {
    }
    MemorySettings settings;
    SettingsStore store{settings};
    SetClock clock;
    Silent silent;
    // Declared after silent, which it receives by reference, so silent is built first; store
    // likewise needs settings built before it.
    platform::FileAppender appender;
    BufferedFile buffer;
    bool buffered;
    platform::ResultsFile& file() {
        return buffered ? static_cast<platform::ResultsFile&>(buffer) : appender;
    }
};

LessonWriter::LessonWriter(const QString& dataHome, Mode mode)
    : d(std::make_unique<Impl>(dataHome, mode)) {}
LessonWriter::~LessonWriter() {
    flush();
}

void LessonWriter::flush() {
    // In durable mode nothing is buffered, so this only waits up to 30 s for delivery.
    d->buffer.flush();
    // The appender hands records to its delivery thread; they are in their
    // files only once it has delivered them.
    if (!d->buffered && !d->appender.waitForDelivery(30000))
        qFatal("records not delivered: %s", qPrintable(d->appender.waitingReport()));
}

void LessonWriter::write(const QString& path, const ScriptedLesson& lesson) {
    LessonState state;
    state.StudentName = lesson.pupil;
    // The log's target file is named by the secr setting, so each lesson points it at its path
    // before the log is made.
    d->store.write(SettingsStore::secr, path);
    d->clock.moment = lesson.when;
    ResultsLog log(state, d->store, d->file(), d->clock);
    log.AppendHeader();
    for (const QString& entry : lesson.entries)
        log.AppendEntry(entry);
    // Counts and lists go into state only for a finished lesson, just before the summary is
    // appended.
    if (lesson.summary) {
        state.QuestionCount = lesson.summary->questions;
        state.CorrectCount = lesson.summary->correct;
        state.CorrectList = lesson.summary->correctList;
        state.WrongList = lesson.summary->wrongList;
        log.AppendSummary();
    }
    if (!d->buffered)
        flush();
}

} // namespace classgen

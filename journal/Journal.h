#pragma once

#include "results_log/LogParser.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace journal {

// One results file as last read.
struct JournalFile {
    QString path;
    QString name;       // what the table calls the computer: the file's name
    qint64 size = -1;   // when last read; -1 before the first reading
    QDateTime modified; // when last read
    QString error;      // why it cannot be read now, in Russian; empty when read
    resultslog::ParsedLog log;
};

// The results files the teacher looks at: files named one by one and every
// "*.txt" file in the folders named (one per computer of a class network).
// Files are only ever added: one that disappears keeps its place with an
// error and no lessons, so the indexes stay valid.
class Journal {
public:
    explicit Journal(const QLocale& preferred = QLocale());
    ~Journal();

    void setSources(const QStringList& paths);
    const QStringList& sources() const { return sources_; }
    // Sources that cannot be read (a missing folder), with the reason.
    const QStringList& sourceErrors() const { return sourceErrors_; }

    // Looks at every source again: finds new files in the folders and reads
    // again each file whose size or time changed. Returns the indexes of the
    // files that were read (new ones included).
    QList<int> refresh();

    const std::vector<JournalFile>& files() const { return files_; }

private:
    bool changed(JournalFile& file) const;
    void readAll(const QList<int>& indexes);
    void addFile(const QString& path);
    void nameFiles();

    QLocale preferred_;
    // One parser for each reading thread: a parser keeps what it has learnt
    // of the dates' forms, and is not shared between threads.
    std::vector<std::unique_ptr<resultslog::LogParser>> parsers_;
    QStringList sources_;
    QStringList sourceErrors_;
    std::vector<JournalFile> files_;
};

} // namespace journal

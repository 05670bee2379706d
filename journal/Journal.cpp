/*
 * Keeps the list of results files found from the sources and rereads those whose size or time
 * changed. refresh() scans the sources and adds new files without ever removing any, renaming them
 * when the count grows. It then compares each file with its last reading and reads the changed
 * ones in parallel. setSources() empties the list, and refresh() builds it anew.
 */
#include "journal/Journal.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <thread>

namespace journal {

Journal::Journal(const QLocale& preferred) : preferred_(preferred) {}
Journal::~Journal() = default;

void Journal::setSources(const QStringList& paths) {
    sources_.clear();
    for (const QString& p : paths)
        sources_ << QFileInfo(p).absoluteFilePath();
    files_.clear();
}

void Journal::addFile(const QString& path) {
    // Cleaning the path keeps one entry for both "Test/./pc1.txt" and "Test/pc1.txt"; the starting
    // size of -1 makes the first changed() call true.
    const QString clean = QDir::cleanPath(path);
    for (const JournalFile& f : files_) {
        if (f.path == clean)
            return;
    }
    files_.push_back({clean, QFileInfo(clean).fileName(), -1, {}, {}, {}});
}

// Files of the same name in different folders are told apart by their folder.
void Journal::nameFiles() {
    QHash<QString, int> uses;
    for (const JournalFile& f : files_)
        ++uses[QFileInfo(f.path).fileName()];
    for (JournalFile& f : files_) {
        const QFileInfo info(f.path);
        f.name = uses.value(info.fileName()) > 1 ? info.dir().dirName() + u'/' + info.fileName()
                                                 : info.fileName();
    }
}

// Whether the file's size or time differ from its last reading; notes the new ones.
bool Journal::changed(JournalFile& file) const {
    const QFileInfo info(file.path);
    const bool exists = info.exists();
    // A missing file counts as size -2, which differs from -1 and from any real size. It is
    // therefore read once when it vanishes, giving its error, and read again when it comes back.
    const qint64 size = exists ? info.size() : -2;
    const QDateTime modified = exists ? info.lastModified() : QDateTime();
    if (size == file.size && modified == file.modified)
        return false;
    file.size = size;
    file.modified = modified;
    return true;
}

// Reads the files at the indexes, several at once: a class's files are
// independent, and reading one is mostly decoding and parsing.
void Journal::readAll(const QList<int>& indexes) {
    // There is one thread per file, up to the ideal thread count: 3 files on 8 cores use 3
    // threads, and no files use none.
    const size_t threads =
        std::min<size_t>(size_t(std::max(1, QThread::idealThreadCount())), size_t(indexes.size()));
    while (parsers_.size() < threads)
        parsers_.push_back(std::make_unique<resultslog::LogParser>(preferred_));
    std::atomic<qsizetype> next{0};
    auto work = [&](resultslog::LogParser& parser) {
        // The atomic counter hands out each index exactly once, so each file entry is written by
        // just one thread.
        for (qsizetype i = next++; i < indexes.size(); i = next++) {
            JournalFile& file = files_[size_t(indexes[i])];
            file.log = resultslog::parseLogFile(file.path, &file.error, parser);
        }
    };
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back(work, std::ref(*parsers_[t]));
    // The calling thread is worker 0 and uses parsers_[0]; the parsers are kept for later
    // refreshes.
    if (threads > 0)
        work(*parsers_[0]);
    for (std::thread& h : helpers)
        h.join();
}

QList<int> Journal::refresh() {
    sourceErrors_.clear();
    const size_t before = files_.size();
    QCollator natural;
    natural.setNumericMode(true);
    for (const QString& source : sources_) {
        const QFileInfo info(source);
        if (!info.exists()) {
            sourceErrors_ << QStringLiteral("%1: нет такого файла или папки").arg(source);
            continue;
        }
        if (!info.isDir()) {
            addFile(source);
            continue;
        }
        QDir dir(source);
        // Hidden files are included, and the extension is matched in both lower and upper case.
        QStringList names = dir.entryList({QStringLiteral("*.txt"), QStringLiteral("*.TXT")},
                                          QDir::Files | QDir::Hidden);
        // An unreadable folder is reported, but whatever listing it gave is still used.
        if (!info.isReadable() || (names.isEmpty() && !dir.isReadable()))
            sourceErrors_ << QStringLiteral("%1: папка не открывается").arg(source);
        // The sort is natural order, so pc2.txt comes before pc10.txt.
        std::sort(names.begin(), names.end(), natural);
        for (const QString& name : names)
            addFile(dir.filePath(name));
    }
    if (files_.size() != before)
        nameFiles();
    QList<int> read;
    for (size_t i = 0; i < files_.size(); ++i) {
        if (changed(files_[i]))
            read << int(i);
    }
    readAll(read);
    return read;
}

} // namespace journal

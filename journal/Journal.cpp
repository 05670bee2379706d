#include "journal/Journal.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace journal {

void Journal::setSources(const QStringList& paths) {
    sources_.clear();
    for (const QString& p : paths)
        sources_ << QFileInfo(p).absoluteFilePath();
    files_.clear();
}

void Journal::addFile(const QString& path) {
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

bool Journal::reread(JournalFile& file) {
    const QFileInfo info(file.path);
    const bool exists = info.exists();
    const qint64 size = exists ? info.size() : -2;
    const QDateTime modified = exists ? info.lastModified() : QDateTime();
    if (size == file.size && modified == file.modified)
        return false;
    file.size = size;
    file.modified = modified;
    file.log = resultslog::parseLogFile(file.path, &file.error, parser_);
    return true;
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
        QStringList names = dir.entryList({QStringLiteral("*.txt"), QStringLiteral("*.TXT")},
                                          QDir::Files | QDir::Hidden);
        if (!info.isReadable() || (names.isEmpty() && !dir.isReadable()))
            sourceErrors_ << QStringLiteral("%1: папка не открывается").arg(source);
        std::sort(names.begin(), names.end(), natural);
        for (const QString& name : names)
            addFile(dir.filePath(name));
    }
    if (files_.size() != before)
        nameFiles();
    QList<int> read;
    for (size_t i = 0; i < files_.size(); ++i) {
        if (reread(files_[i]))
            read << int(i);
    }
    return read;
}

} // namespace journal

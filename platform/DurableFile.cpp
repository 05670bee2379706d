/*
 * Performs durable writes of single files. appendDurably() appends and forces the data to the
 * disk, cutting the file back on failure. replaceDurably() swaps in the whole content through
 * QSaveFile. Both turn a failure to open into a readable reason through explainWriteFailure().
 */
#include "platform/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace platform {

namespace {

// Qt's buffer is flushed first; then the operating system is asked to put the data on the disk
// (_commit on Windows, fsync elsewhere).
bool forceToDisk(QFileDevice& file) {
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return fsync(file.handle()) == 0;
#endif
}

QString quoted(const QString& path) {
    return QStringLiteral("«%1»").arg(QDir::toNativeSeparators(path));
}

} // namespace

QString explainWriteFailure(const QString& fileName, const QString& systemMessage) {
    const QFileInfo file(fileName);
    if (file.isDir())
        return QStringLiteral("на месте файла находится папка");
    // The nearest existing ancestor tells what is wrong with the folder.
    QFileInfo folder(file.absolutePath());
    QString missing;
    // Climbs while the folder is missing and stops at the root, where absoluteFilePath equals
    // absolutePath; missing ends as the topmost missing folder. Example: for /a/b/c/f with only /a
    // existing, missing becomes /a/b and folder becomes /a.
    while (!folder.exists() && folder.absoluteFilePath() != folder.absolutePath()) {
        missing = folder.absoluteFilePath();
        folder.setFile(folder.absolutePath());
    }
    // An ancestor that exists but is a file is reported before any missing folder.
    if (!folder.isDir())
        return QStringLiteral("%1 — это файл, а не папка").arg(quoted(folder.absoluteFilePath()));
    if (!missing.isEmpty())
        return QStringLiteral("папка %1 не существует").arg(quoted(missing));
    if (file.exists() && !file.isWritable())
        return QStringLiteral("нет прав на запись в файл");
    if (!file.exists() && !folder.isWritable())
        return QStringLiteral("нет прав на запись в папку %1").arg(quoted(folder.filePath()));
    return QStringLiteral("ошибка записи (%1)").arg(systemMessage);
}

WriteOutcome appendDurably(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return WriteOutcome::failed(explainWriteFailure(fileName, file.errorString()));
    // The size is taken after opening, so a failed write or sync resizes the file back to it.
    const qint64 sizeBefore = file.size();
    if (file.write(bytes) != bytes.size() || !forceToDisk(file)) {
        const QString message = file.errorString();
        file.resize(sizeBefore);
        file.close();
        return WriteOutcome::failed(QStringLiteral("ошибка записи (%1)").arg(message));
    }
    file.close();
    // Closing can itself report an error from the last flush.
    if (file.error() != QFileDevice::NoError)
        return WriteOutcome::failed(QStringLiteral("ошибка записи (%1)").arg(file.errorString()));
    return {};
}

WriteOutcome replaceDurably(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return WriteOutcome::failed(explainWriteFailure(fileName, file.errorString()));
    // If any step fails, the QSaveFile is never committed, so the existing file keeps its content.
    if (file.write(bytes) != bytes.size() || !forceToDisk(file) || !file.commit())
        return WriteOutcome::failed(QStringLiteral("ошибка записи (%1)").arg(file.errorString()));
    return {};
}

} // namespace platform

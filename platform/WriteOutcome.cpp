/*
 * Turns a failed write into a Russian reason by checking, in order, whether a folder stands where
 * the file should be, which folder of the path is missing or is a file, and which write permission
 * is lacking; only when none fits does the system's own message show.
 */
#include "platform/WriteOutcome.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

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
    // Climbs to the nearest existing ancestor, stopping at the root; missing ends as the highest
    // missing folder, so for /a/b/c/f with only /a present it is /a/b.
    while (!folder.exists() && folder.absoluteFilePath() != folder.absolutePath()) {
        missing = folder.absoluteFilePath();
        folder.setFile(folder.absolutePath());
    }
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

} // namespace platform

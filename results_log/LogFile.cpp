/*
 * Checks a path, loads the file by mapping it or, failing that, reading it whole, and hands the
 * bytes to the parser. A failure leaves a Russian reason in error and an empty ParsedLog.
 */
#include "results_log/LogParser.h"

#include <QFile>
#include <QFileInfo>

namespace resultslog {

namespace {

QString reasonOf(QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("нет прав на чтение");
    case QFileDevice::ReadError:
        return QStringLiteral("ошибка чтения");
    case QFileDevice::ResourceError:
        return QStringLiteral("не хватает памяти или других ресурсов");
    default:
        return QStringLiteral("файл не открывается");
    }
}

} // namespace

ParsedLog parseLogFile(const QString& path, QString* error, LogParser& parser) {
    // Bigger than any school's results could grow; most likely not a results file.
    constexpr qint64 largest = qint64(1) << 30;
    const QFileInfo info(path);
    QString problem;
    if (!info.exists())
        problem = QStringLiteral("файла нет");
    else if (info.isDir())
        problem = QStringLiteral("это папка, а не файл");
    else if (info.size() > largest)
        problem = QStringLiteral("файл слишком велик (%1 МБ)").arg(info.size() >> 20);
    QFile file(path);
    // Opened only when the checks above passed.
    if (problem.isEmpty() && !file.open(QIODevice::ReadOnly))
        problem = reasonOf(file.error());
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return {};
    }
    // Cleared so a reused string keeps no earlier reason.
    if (error)
        error->clear();
    const qint64 size = file.size();
    if (size == 0)
        return parser.parse({});
    // The mapping lives as long as file, which outlives parse, so the view stays valid for the
    // whole parse.
    if (const uchar* mapped = file.map(0, size))
        return parser.parse(QByteArrayView(reinterpret_cast<const char*>(mapped), size));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = reasonOf(file.error());
        return {};
    }
    return parser.parse(bytes);
}

} // namespace resultslog

#include "platform/ResultsPath.h"

#include <QDir>

namespace platform {

namespace {

bool isAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

QString withSlashes(QString path) {
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString underFolder(const QString& folder, const QString& relative) {
    QString rest = withSlashes(relative);
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    return QDir::cleanPath(folder + QLatin1Char('/') + rest);
}

} // namespace

ResultsTarget resolveResultsPath(const QString& path, const QString& appName,
                                 const QString& dataHome) {
    const QString programFolder = dataHome + QLatin1Char('/') + appName;
    if (path.startsWith(QLatin1String("\\\\")))
        return {ResultsTarget::Kind::Network, path};
    if (path.startsWith(QLatin1Char('/')))
        return {ResultsTarget::Kind::Local, path};
    if (path.size() >= 2 && isAsciiLetter(path[0]) && path[1] == QLatin1Char(':')) {
        const QString drive = programFolder + QStringLiteral("/drives/") + path[0].toUpper();
        return {ResultsTarget::Kind::Local, underFolder(drive, path.mid(2))};
    }
    if (path.startsWith(QLatin1Char('\\')))
        return {ResultsTarget::Kind::Local,
                underFolder(programFolder + QStringLiteral("/drives/C"), path)};
    return {ResultsTarget::Kind::Local, underFolder(programFolder, path)};
}

QString defaultResultsFolder(const QString& appName, const QString& dataHome) {
    return dataHome + QLatin1Char('/') + appName + QStringLiteral("/drives/C/Program Files");
}

} // namespace platform

/*
 * Works out the folders the program uses. The XDG data and config folders fall back to folders
 * under home. Drive paths of results files go to a folder shared by the whole computer, named in a
 * file beside the installed program, or else to a per-account folder under the data folder.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

QString xdgFolder(const char* variable, const QString& fallbackUnderHome) {
    const QString value = qEnvironmentVariable(variable);
    // An empty or relative value is ignored: XDG_DATA_HOME=data gives ~/.local/share.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::homePath() + QLatin1Char('/') + fallbackUnderHome;
}

} // namespace

QString applicationName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString dataHome() {
    return xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString configHome() {
    return xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString accountDrives(const QString& appName, const QString& dataHome) {
    return dataHome + QLatin1Char('/') + appName + QStringLiteral("/drives");
}

QString computerDrives(const QString& appName, const QString& programFolder) {
    QFile named(programFolder + QStringLiteral("/../share/") + appName +
                QStringLiteral("/drives-folder"));
    if (!named.open(QIODevice::ReadOnly))
        return {};
    // Only the first line is used, read up to 4096 bytes and trimmed.
    const QString line = QString::fromUtf8(named.readLine(4096)).trimmed();
    if (line.isEmpty() || !QDir::isAbsolutePath(line))
        return {};
    const QString folder = QDir::cleanPath(line);
    // With the rights this process has now (its effective ids and
    // capabilities), as the files will be opened.
    const QByteArray name = QFile::encodeName(folder);
    // Write and search rights are both required on the folder, because files are created inside
    // it; any failure falls back to an empty result.
    if (!QFileInfo(folder).isDir() ||
        ::faccessat(AT_FDCWD, name.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return {};
    return folder;
}

QString drivesFolder(const QString& appName, const QString& dataHome,
                     const QString& programFolder) {
    const QString computer = computerDrives(appName, programFolder);
    // An empty computer folder, for any of the reasons computerDrives gives, selects the account's
    // folder.
    return computer.isEmpty() ? accountDrives(appName, dataHome) : computer;
}

} // namespace platform

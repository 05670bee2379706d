#pragma once

#include <QString>

namespace platform {

// The running executable's file name without folder and extension ("zvukolad").
// Settings, results files and sounds are kept apart per application name.
QString applicationName();

// The user's data folder: $XDG_DATA_HOME when it is set to an absolute path,
// else ~/.local/share.
QString dataHome();

// The user's configuration folder: $XDG_CONFIG_HOME when it is set to an
// absolute path, else ~/.config.
QString configHome();

// Where the drive paths of results files ("C:\Program Files\ms.txt") live
// for one account: <dataHome>/<appName>/drives.
QString accountDrives(const QString& appName, const QString& dataHome);

// The folder of drive paths that every account of this computer shares. A
// program installed for the whole computer finds it named in the first line
// of <programFolder>/../share/<appName>/drives-folder; a program run from the
// folder it was built in has no such file. Empty when there is no such file,
// or it names no absolute path, or the folder is missing or this account may
// not write into it.
QString computerDrives(const QString& appName, const QString& programFolder);

// Where this run keeps drive paths: the computer's folder when it has one that
// this account may write into, else the account's own.
QString drivesFolder(const QString& appName, const QString& dataHome, const QString& programFolder);

} // namespace platform

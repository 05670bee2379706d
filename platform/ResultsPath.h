#pragma once

#include <QString>

namespace platform {

// Where a results path as the settings hold it ("C:\Program Files\ms.txt",
// "/home/...", "\\host\share\f.txt") is written on this computer.
struct ResultsTarget {
    enum class Kind { Local, Network };
    Kind kind = Kind::Local;
    // Local: the file on this computer. Network: the path as given.
    QString path;
};

// A drive path "X:\a\b.txt" (or "X:/a/b.txt") becomes
// <dataHome>/<appName>/drives/X/a/b.txt with the drive letter upper-cased; a
// path that starts at the root of the current drive ("\a.txt") is on drive C.
// A path starting with "/" is used as it stands. "\\host\share\rest" is a
// network path. Anything else is relative to <dataHome>/<appName>.
ResultsTarget resolveResultsPath(const QString& path, const QString& appName,
                                 const QString& dataHome);

// The folder that makes the default "C:\Program Files\ms.txt" writable.
QString defaultResultsFolder(const QString& appName, const QString& dataHome);

} // namespace platform

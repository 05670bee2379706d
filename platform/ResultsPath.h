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

// A drive path "X:\a\b.txt" (or "X:/a/b.txt") becomes <drives>/X/a/b.txt
// with the drive letter upper-cased (drivesFolder() in Paths.h says which
// folder holds the drives); a path that starts at the root of the current
// drive ("\a.txt") is on drive C. ".." goes up inside the drive and stops at
// its root, as on the system the paths come from, so a drive path never
// leaves <drives>/X. A path starting with "/" is used as it stands.
// "\\host\share\rest" is a network path. A path that resultsPathProblem()
// refuses is resolved as the default path.
ResultsTarget resolveResultsPath(const QString& path, const QString& drives);

// Why a results path cannot be used, in a sentence for the user; empty when it
// can. Refused: an empty or relative path, a control character (NUL
// included), and a file or folder name that Windows refuses (< > : " | ? *,
// a name ending in a dot or a space, CON, PRN, AUX, NUL, COM1..9, LPT1..9).
// A network path is checked only after its leading "\\".
QString resultsPathProblem(const QString& path);

// The folder that makes the default "C:\Program Files\ms.txt" writable.
QString defaultResultsFolder(const QString& drives);

} // namespace platform

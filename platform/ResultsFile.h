#pragma once

#include <QString>

namespace platform {

// Appends records to the teacher's results file. The path is given in the form
// the settings store it ("C:\Program Files\ms.txt", "/home/...", "\\host\share\f.txt").
// Text is written in Windows-1251 ("?" for what it cannot hold); the caller
// writes line ends as "\r\n" itself.
class ResultsFile {
public:
    virtual ~ResultsFile() = default;
    // Opens (creating if missing), appends, flushes to disk and closes. A record
    // that cannot be written is kept and delivered later, in order; returns
    // whether it reached its file now.
    virtual bool append(const QString& path, const QString& text) = 0;
};

} // namespace platform

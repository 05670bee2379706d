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
    // Keeps the record and returns at once; it reaches its file (opened,
    // created if missing, appended, forced to the disk, closed) in the
    // background, in order with the records before it, also when the file
    // can be written only later. Returns whether the record is safe on this
    // computer's disk.
    virtual bool append(const QString& path, const QString& text) = 0;
};

} // namespace platform

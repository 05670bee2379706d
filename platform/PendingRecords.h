#pragma once

#include "platform/DurableFile.h"

#include <QList>
#include <QString>

namespace platform {

// A results record that has not reached its file yet.
struct PendingRecord {
    QString path; // as the caller gave it
    QString text;
    bool operator==(const PendingRecord&) const = default;
};

// The file that keeps undelivered records between runs: one line per record,
// the path and the text each in base64 of UTF-8, separated by a space. A line
// that cannot be read (a damaged file) is skipped; the damaged file itself is
// kept beside it as <file>.damaged.
class PendingFile {
public:
    explicit PendingFile(QString fileName) : fileName_(std::move(fileName)) {}

    QList<PendingRecord> load() const;
    // Replaces the whole file at once; no records remove it.
    WriteOutcome save(const QList<PendingRecord>& records) const;

    QString fileName() const { return fileName_; }

private:
    QString fileName_;
};

} // namespace platform

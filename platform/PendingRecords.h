#pragma once

#include <QList>
#include <QString>

namespace platform {

// A record that an earlier version of the program kept for later.
struct PendingRecord {
    QString path; // as the caller gave it
    QString text;
    bool operator==(const PendingRecord&) const = default;
};

// The file in which earlier versions of the program kept undelivered
// records: one line per record, the path and the text each in base64 of
// UTF-8, separated by a space. Read once, into the outbox. A line that cannot
// be read is skipped; the damaged file itself is kept beside it as
// <file>.damaged.
class PendingFile {
public:
    explicit PendingFile(QString fileName) : fileName_(std::move(fileName)) {}
    QList<PendingRecord> load() const;

private:
    QString fileName_;
};

} // namespace platform

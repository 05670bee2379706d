#pragma once

#include "platform/RawFile.h"
#include "platform/WriteOutcome.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace platform {

// A results record kept on this computer until it is in its file.
struct JournalRecord {
    quint64 id = 0;
    QString path;     // as the caller gave it
    QByteArray bytes; // exactly what goes into the file
    bool delivered = false;
};

// Written before a batch of records is appended to a file: the file had
// sizeBefore bytes, and the records go after them in the order of ids. After a
// crash it tells which of them reached the file.
struct JournalIntent {
    qint64 sizeBefore = 0;
    QList<quint64> ids;
};

struct JournalContent {
    QList<JournalRecord> records;    // in the order they were kept
    QList<JournalIntent> intents;    // in the order they were written
    int damagedLines = 0;            // lines that could not be read (skipped)
    QHash<quint64, qsizetype> index; // id -> place in records
    int waiting() const;
    const JournalRecord* find(quint64 id) const;
};

// The journal of records waiting for their files: one file in the given
// folder, only ever appended to (a record, an intent, a delivery), each line
// forced to the disk before the call returns. Every access takes the lock file
// beside it for a moment, so several threads and several running copies of
// the program under one account share it: their records merge, in the order
// they were kept. A line cut short by a crash is ignored and cut off before
// the next one is written. Delivered records are dropped from time to time by
// rewriting the file at once.
//
// Lines: "R <id> <path> <bytes>" (path and bytes in base64),
// "I <size before> <id>...", "D <id>...", ids in hexadecimal.
class PendingJournal {
public:
    explicit PendingJournal(QString folder);

    QString folder() const { return folder_; }
    QString fileName() const { return fileName_; }

    // Makes the folder and the journal, takes its lock and forces it to the
    // disk: whether records can be kept here at all.
    WriteOutcome prepare() const;
    WriteOutcome keep(const QString& path, const QByteArray& bytes) const;
    WriteOutcome read(JournalContent& out) const;
    WriteOutcome noteIntent(const JournalIntent& intent) const;
    WriteOutcome noteDelivered(const QList<quint64>& ids) const;
    // Drops delivered records: all of them when nothing waits, else once
    // there are many. Intents keep only the records still waiting.
    WriteOutcome compact(int atLeast = 256) const;

    // The turn to deliver: held by one deliverer of the account at a time,
    // until `turn` is closed. False when another one has it.
    bool takeTurn(RawFile& turn) const;

private:
    WriteOutcome appendLine(const QByteArray& line) const;
    WriteOutcome lockJournal(RawFile& lock) const;

    QString folder_;
    QString fileName_;
};

} // namespace platform

#pragma once

#include "platform/PendingJournal.h"
#include "platform/ResultsPath.h"
#include "platform/TargetFile.h"

#include <functional>

namespace platform {

// The moments of a delivery, for whoever watches it (the crash tests stop
// the program at each of them).
enum class DeliveryStep {
    Opened,         // the file is taken, nothing written yet
    IntentNoted,    // the journal knows the size before the batch
    PieceWritten,   // some bytes of a record are in the file
    Finished,       // the batch is in the file for good
    DeliveredNoted, // the journal knows it
};

// A file with records waiting for it.
struct WaitingFile {
    QString file; // where it is written: a file of this computer or a network path
    QString path; // as its first waiting record gave it
    bool network = false;
    int waiting = 0;
    QString reason; // why it refused them when last tried
};

// Moves records from the journal into their files, exactly once and in the
// order they were kept, across crashes at any moment:
//  - before a batch is appended the journal notes the file's size, and after
//    it that the records are there;
//  - a batch found with its intent but not its delivery is looked for in the
//    file at the size noted: records found there are not appended again, and
//    a record cut short at the end of the file is cut off;
//  - a record that fails half-way is cut back to the size before it.
// One deliverer at a time: the caller holds the journal's turn.
class Delivery {
public:
    // Drive paths are resolved under the folder `drives`.
    Delivery(const PendingJournal& journal, TargetOpener opener, QString drives);

    // At most this many records go into one file before its lock is let go.
    void setBatchLimit(int records) { batchLimit_ = records; }
    // Writes each record in pieces of this many bytes (0: whole).
    void setPieceSize(int bytes) { pieceSize_ = bytes; }
    void setTrace(std::function<void(DeliveryStep)> trace) { trace_ = std::move(trace); }

    struct Pass {
        WriteOutcome journal;        // reading the journal
        int delivered = 0;           // records now in their files
        QStringList tried;           // the files tried
        QList<WaitingFile> refusals; // the files that failed, with the reasons
        QList<WaitingFile> waiting;  // every file still with records waiting
        int waitingRecords() const;
    };
    // One batch for each file with records waiting, where isDue(local or
    // network path) says it may be tried now.
    Pass pass(const std::function<bool(const QString& file)>& isDue);

    // Appends a record that the journal could not keep: no intent, but cut
    // back on failure all the same.
    WriteOutcome deliverUnkept(const QString& path, const QByteArray& bytes);

    ResultsTarget resolve(const QString& path) const;
    // The files with records waiting in the journal's content, in the order
    // of their first waiting record.
    QList<WaitingFile> waiting(const JournalContent& content) const;

private:
    struct Waiting {
        ResultsTarget target;
        QList<const JournalRecord*> records; // in the order they were kept
    };
    QList<Waiting> waitingByFile(const JournalContent& content) const;
    WriteOutcome deliverBatch(const ResultsTarget& where, QList<const JournalRecord*> waiting,
                              const JournalContent& content, int& delivered);
    WriteOutcome settle(TargetFile& file, const QList<const JournalRecord*>& waiting,
                        const JournalContent& content, QList<quint64>& found);
    WriteOutcome write(TargetFile& file, const QByteArray& bytes);
    void step(DeliveryStep s) const {
        if (trace_)
            trace_(s);
    }

    const PendingJournal& journal_;
    TargetOpener opener_;
    QString drives_;
    int batchLimit_ = 64;
    int pieceSize_ = 0;
    std::function<void(DeliveryStep)> trace_;
};

} // namespace platform

#pragma once

#include "platform/Delivery.h"
#include "platform/PendingJournal.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

namespace platform {

// A record that the journal could not keep: it waits in memory only.
struct UnkeptRecord {
    quint64 serial = 0;
    QString path;
    QByteArray bytes;
};

// What the outbox has not delivered yet.
struct OutboxStatus {
    int waiting() const;      // records in the journal, not yet in their files
    quint64 served = 0;       // the last request that a finished round began after
    QList<WaitingFile> files; // the files with records in the journal, and why they wait
    QList<UnkeptRecord> unkept;
    QString unkeptReason;  // why the journal would not keep them
    QString journalReason; // why the journal could not be read, if it could not
};

class Outbox;

// The thread's side of the outbox: one round at a time, again after a pause
// while records wait. Its signals come from the delivery thread.
class OutboxWorker : public QObject {
    Q_OBJECT
public:
    explicit OutboxWorker(Outbox& outbox);
    void round();
    // Files that failed are tried at once, not after their pause.
    void forgetPauses() { pauses_.clear(); }

signals:
    // A file refused its records (told again only after it took some).
    void refused(const QString& path, const QString& localPath, const QString& reason);
    void changed();

private:
    struct Pause {
        int failures = 0;
        qint64 until = 0; // ms on the monotonic clock
    };
    bool isDue(const QString& file) const;
    void refuse(const WaitingFile& file);
    void accept(const QString& file);
    void keepUnkept();
    void deliverUnkept(QSet<QString> blocked);
    QList<WaitingFile> deliverKept();
    void schedule(const OutboxStatus& status);

    Outbox& outbox_;
    QTimer* timer_;
    QHash<QString, Pause> pauses_;
    QHash<QString, QString> reasons_; // file -> why it refused, until it takes records
    QString journalReason_;
};

// The results outbox: a record is first kept in the journal on this
// computer's disk (or, when even that fails, in memory), then delivered to
// its file by a thread of its own, so that no window waits for a disk or a
// network. While records wait it tries again by itself, after pauses that
// grow from a quarter of a second to eight seconds for each failing file.
// Nothing is delivered before the first request (so that whoever listens to
// events() can connect first), not even what earlier runs left.
class Outbox {
public:
    // The journal is kept in <dataHome>/<appName>/outbox; drive paths lead
    // into the folder `drives`.
    Outbox(QString appName, QString dataHome, QString drives, TargetOpener opener);
    ~Outbox();

    const PendingJournal& journal() const { return journal_; }
    Delivery& delivery() { return delivery_; }
    // Why the journal cannot keep records, found when the outbox started.
    WriteOutcome prepared() const { return prepared_; }

    // From any thread. Fails when only memory holds the record.
    WriteOutcome keep(const QString& path, const QByteArray& bytes);
    // Asks for a round as soon as the thread is free; returns the request's
    // number, which status().served reaches once a round began after it.
    quint64 deliverSoon();
    // The same, with failing files tried again at once.
    quint64 deliverNow();
    OutboxStatus status() const;
    // Records that only memory holds now.
    int unkeptCount() const;
    OutboxWorker* events() { return worker_; }
    // Ends the thread, waiting for it up to waitMs; false if it is still
    // busy with a file (the journal keeps what it did not finish).
    bool stop(int waitMs);

private:
    friend class OutboxWorker;
    quint64 request(bool now);

    PendingJournal journal_;
    Delivery delivery_;
    WriteOutcome prepared_;
    mutable QMutex mutex_; // guards unkept_, status_
    QList<UnkeptRecord> unkept_;
    QString unkeptReason_;
    quint64 nextSerial_ = 1;
    OutboxStatus status_;
    std::atomic<quint64> requests_{0};
    std::atomic<bool> roundPosted_{false};
    std::atomic<bool> hurry_{false};
    QThread thread_;
    OutboxWorker* worker_;
};

} // namespace platform

/*
 * Delivers results records on a thread of its own. From any thread, keep() appends each record to
 * the PendingJournal; if that fails, it queues the record in memory behind earlier unkept ones.
 * deliverSoon and deliverNow post at most one round at a time to the OutboxWorker. A round first
 * moves memory records into the journal, then delivers journal records while holding the delivery
 * turn, then sends remaining memory records straight to files not blocked by journal records.
 * Failing files get growing pauses, and each round publishes an OutboxStatus under the mutex and
 * sets a timer for the next due retry.
 */
#include "platform/Outbox.h"

#include <QDeadlineTimer>

namespace platform {

namespace {

qint64 now() {
    return QDeadlineTimer::current().deadline();
}

// The pause after a file's n-th failure in a row: a quarter of a second,
// doubled each time, at most eight seconds.
qint64 pauseAfter(int failures) {
    // Shifts 250 by failures-1, capped at 5: one failure gives 250 ms, two give 500, six or more
    // give 8000; refuse always passes at least 1.
    return qint64(250) << qMin(failures - 1, 5);
}

constexpr int journalRetryMs = 1000; // the journal or memory still holds records
constexpr int turnRetryMs = 300;     // another copy of the program is delivering

} // namespace

int OutboxStatus::waiting() const {
    int n = 0;
    for (const WaitingFile& f : files)
        n += f.waiting;
    return n;
}

OutboxWorker::OutboxWorker(Outbox& outbox) : outbox_(outbox), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { round(); });
}

bool OutboxWorker::isDue(const QString& file) const {
    const auto pause = pauses_.constFind(file);
    // A file never refused, or whose pause has ended, is due.
    return pause == pauses_.cend() || pause->until <= now();
}

void OutboxWorker::refuse(const WaitingFile& file) {
    Pause& pause = pauses_[file.file];
    ++pause.failures;
    pause.until = now() + pauseAfter(pause.failures);
    // The refused signal goes out only on the first refusal since the file last took records;
    // later refusals only update the reason and lengthen the pause. Network files pass an empty
    // local path.
    const bool told = reasons_.contains(file.file);
    reasons_.insert(file.file, file.reason);
    if (!told)
        emit refused(file.path, file.network ? QString() : file.file, file.reason);
}

void OutboxWorker::accept(const QString& file) {
    pauses_.remove(file);
    reasons_.remove(file);
}

// Records that waited in memory go into the journal, in order, once it
// takes them again.
void OutboxWorker::keepUnkept() {
    for (;;) {
        UnkeptRecord front;
        {
            // The mutex is held only to copy the front, not during the disk write, so keep() on
            // other threads is not held up. Only this thread removes from unkept_, so the copied
            // record is still first afterwards.
            QMutexLocker lock(&outbox_.mutex_);
            if (outbox_.unkept_.isEmpty())
                return;
            front = outbox_.unkept_.first();
        }
        const WriteOutcome kept = outbox_.journal_.keep(front.path, front.bytes);
        QMutexLocker lock(&outbox_.mutex_);
        // On failure the record stays first and the loop stops, so order is kept; the reason is
        // what status reports.
        if (!kept.ok) {
            outbox_.unkeptReason_ = kept.reason;
            return;
        }
        outbox_.unkept_.removeFirst();
    }
}

// While the journal keeps nothing, records in memory go straight to their
// files: in order, each file only once the journal holds none for it.
void OutboxWorker::deliverUnkept(QSet<QString> blocked) {
    QList<UnkeptRecord> unkept;
    {
        QMutexLocker lock(&outbox_.mutex_);
        // Works on a copy taken under the lock; records kept meanwhile wait for the next round.
        unkept = outbox_.unkept_;
    }
    for (const UnkeptRecord& u : std::as_const(unkept)) {
        const ResultsTarget target = outbox_.delivery_.resolve(u.path);
        // Once a file is blocked, every later record for it is skipped this round, so records for
        // one file never overtake each other. A file is blocked by waiting journal records, by a
        // pause, or by an earlier failure here.
        if (blocked.contains(target.path) || !isDue(target.path)) {
            blocked.insert(target.path);
            continue;
        }
        const WriteOutcome outcome = outbox_.delivery_.deliverUnkept(u.path, u.bytes);
        if (!outcome.ok) {
            blocked.insert(target.path);
            // Reported as one waiting record for that file.
            refuse({target.path, u.path, target.kind == ResultsTarget::Kind::Network, 1,
                    outcome.reason});
            continue;
        }
        accept(target.path);
        QMutexLocker lock(&outbox_.mutex_);
        // Removed by serial, not by position, because keep() may have appended to the list since
        // the copy.
        outbox_.unkept_.removeIf([&u](const UnkeptRecord& r) { return r.serial == u.serial; });
    }
}

// Passes over the journal while they deliver something; the files still
// waiting after the last one.
QList<WaitingFile> OutboxWorker::deliverKept() {
    RawFile turn;
    // When another process holds the delivery lock, this one tries again after turnRetryMs and
    // only reports what the journal holds.
    if (!outbox_.journal_.takeTurn(turn)) {
        // Another copy of the program delivers them; this one only looks.
        timer_->start(turnRetryMs);
        JournalContent content;
        const WriteOutcome read = outbox_.journal_.read(content);
        journalReason_ = read.reason;
        return outbox_.delivery_.waiting(content);
    }
    Delivery::Pass pass;
    // Passes repeat while the journal reads and something was delivered, since a delivery may let
    // later records through; an interruption request ends them.
    do {
        pass = outbox_.delivery_.pass([this](const QString& file) { return isDue(file); });
        journalReason_ = pass.journal.reason;
        QSet<QString> refused;
        for (const WaitingFile& f : std::as_const(pass.refusals)) {
            refuse(f);
            refused.insert(f.file);
        }
        // A file tried and not refused in this pass counts as accepted, which clears its pause and
        // reason.
        for (const QString& file : std::as_const(pass.tried))
            if (!refused.contains(file))
                accept(file);
    } while (pass.journal.ok && pass.delivered > 0 &&
             !QThread::currentThread()->isInterruptionRequested());
    outbox_.journal_.compact();
    return pass.waiting;
}

void OutboxWorker::round() {
    // Cleared first so a request arriving during this round posts another one.
    outbox_.roundPosted_ = false;
    // Read before any work, so served only claims that this round began after that request.
    const quint64 served = outbox_.requests_.load();
    timer_->stop();
    // deliverNow's hurry makes every paused file due at once.
    if (outbox_.hurry_.exchange(false))
        pauses_.clear();
    keepUnkept();
    QList<WaitingFile> files = deliverKept();
    QSet<QString> blocked;
    // Files with records still in the journal block memory records for them, and carry the reason
    // stored at their last refusal.
    for (WaitingFile& f : files) {
        blocked.insert(f.file);
        f.reason = reasons_.value(f.file);
    }
    deliverUnkept(blocked);
    OutboxStatus status;
    {
        QMutexLocker lock(&outbox_.mutex_);
        status.served = served;
        status.files = files;
        status.unkept = outbox_.unkept_;
        status.unkeptReason = outbox_.unkeptReason_;
        status.journalReason = journalReason_;
        outbox_.status_ = status;
    }
    emit changed();
    schedule(status);
}

void OutboxWorker::schedule(const OutboxStatus& status) {
    // A timer already running, such as the turn retry set by deliverKept, is left as it is.
    if (timer_->isActive() || QThread::currentThread()->isInterruptionRequested())
        return;
    // -1 means nothing waits and no retry is set. Memory records or an unreadable journal give
    // 1000 ms; each waiting file lowers that to the time left in its pause, or 0 if it has none.
    // Pauses ending in 400 ms and 2 s give 400 ms, and the timer is never set below 10 ms.
    qint64 wait = -1;
    if (!status.unkept.isEmpty() || !status.journalReason.isEmpty())
        wait = journalRetryMs;
    for (const WaitingFile& f : status.files) {
        const auto pause = pauses_.constFind(f.file);
        const qint64 due = pause == pauses_.cend() ? 0 : qMax<qint64>(0, pause->until - now());
        wait = wait < 0 ? due : qMin(wait, due);
    }
    if (wait >= 0)
        timer_->start(int(qMax<qint64>(wait, 10)));
}

Outbox::Outbox(QString appName, QString dataHome, QString drives, TargetOpener opener)
    : journal_(dataHome + QLatin1Char('/') + appName + QStringLiteral("/outbox")),
      delivery_(journal_, std::move(opener), std::move(drives)), prepared_(journal_.prepare()),
      worker_(new OutboxWorker(*this)) {
    thread_.setObjectName(QStringLiteral("results outbox"));
    worker_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
}

Outbox::~Outbox() {
    // stop(0) does not wait; the wait that follows has no limit, so the destructor returns only
    // after the current round ends.
    stop(0);
    thread_.wait();
}

WriteOutcome Outbox::keep(const QString& path, const QByteArray& bytes) {
    QMutexLocker lock(&mutex_);
    // Behind records in memory a record waits in memory too, to keep the order.
    if (unkept_.isEmpty()) {
        lock.unlock();
        const WriteOutcome kept = journal_.keep(path, bytes);
        if (kept.ok)
            return kept;
        lock.relock();
        unkeptReason_ = kept.reason;
    }
    unkept_.append({nextSerial_++, path, bytes});
    // The result is also a failure, with the last journal reason, when the record was queued only
    // because earlier ones wait in memory.
    return WriteOutcome::failed(unkeptReason_);
}

quint64 Outbox::request(bool now) {
    // Numbers start at 1, so a served value of 0 means no round has begun yet.
    const quint64 number = ++requests_;
    if (now)
        hurry_ = true;
    // Only one round is posted at a time. Requests made before it runs are served by it, since
    // round reads the counter after clearing the flag.
    if (!roundPosted_.exchange(true))
        QMetaObject::invokeMethod(
            worker_, [w = worker_] { w->round(); }, Qt::QueuedConnection);
    return number;
}

quint64 Outbox::deliverSoon() {
    return request(false);
}

quint64 Outbox::deliverNow() {
    return request(true);
}

int Outbox::unkeptCount() const {
    QMutexLocker lock(&mutex_);
    return int(unkept_.size());
}

OutboxStatus Outbox::status() const {
    QMutexLocker lock(&mutex_);
    return status_;
}

bool Outbox::stop(int waitMs) {
    thread_.requestInterruption();
    // quit ends the event loop after the current round; the interruption also stops the delivery
    // passes and keeps schedule from setting another retry.
    thread_.quit();
    return thread_.wait(QDeadlineTimer(waitMs));
}

} // namespace platform

/*
 * Writes a file in a shared folder of another computer over its own SMB connection, guarded by a
 * lock file beside it. open() connects, takes the lock and opens the file. size(), read(),
 * append() and truncate() then work on that open file, and finish() or abandon() closes it,
 * removes the lock and drops the connection. end_ is where the next append goes: size() and
 * truncate() set it, and append() advances it. errno is cleared before library calls so that
 * failure() can tell a reported error from none.
 */
#include "platform/SmbLibrary.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// This is well below the default staleLockMs of 20000, so a working holder's lock keeps changing
// long before others would break it.
constexpr int lockRefreshMs = 5000;

// Who holds a lock: this computer's name and boot, the process, and a
// number that changes each time the holder refreshes it.
QByteArray lockToken() {
    // The host name is base64-encoded so that the four fields stay separated by single spaces. The
    // random number makes each rewrite differ, even from the same process.
    return QSysInfo::machineHostName().toUtf8().toBase64() + ' ' + QSysInfo::bootUniqueId() + ' ' +
           QByteArray::number(::getpid()) + ' ' +
           QByteArray::number(QRandomGenerator::global()->generate64(), 16) + '\n';
}

// A lock left by a program of this computer that has ended.
bool holderHasEnded(const QByteArray& token) {
    const QList<QByteArray> f = token.trimmed().split(' ');
    // A lock made by another computer, or before a reboot, cannot be judged here, since its
    // process number means nothing on this boot.
    if (f.size() != 4 || f[0] != QSysInfo::machineHostName().toUtf8().toBase64() ||
        f[1] != QSysInfo::bootUniqueId())
        return false;
    bool ok = false;
    const pid_t pid = f[2].toInt(&ok);
    // Signal 0 only tests whether the process exists. ESRCH means no such process; EPERM, for a
    // process of another user, counts as alive.
    return ok && pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

class SmbTarget : public TargetFile {
public:
    SmbTarget(const QString& path, const SmbWriter::Options& options)
        : address_(smbAddress(path)), lockUrl_(address_.url + ".lock"), options_(options) {}
    ~SmbTarget() override { abandon(); }

    WriteOutcome open() override;
    WriteOutcome size(qint64& size) override;
    WriteOutcome read(qint64 offset, qint64 length, QByteArray& out) override;
    WriteOutcome append(const QByteArray& bytes) override;
    WriteOutcome truncate(qint64 size) override;
    WriteOutcome finish() override;
    void abandon() override;

private:
    WriteOutcome failure() const {
        // An errno of 0 means the library gave no reason, and EIO then yields the generic network
        // message.
        return WriteOutcome::failed(smbFailure(errno != 0 ? errno : EIO, address_));
    }
    WriteOutcome takeLock();
    bool writeLock(int flags);
    QByteArray readLock();
    void refreshLock();

    const SmbLibrary& smb_ = SmbLibrary::get();
    SmbAddress address_;
    QByteArray lockUrl_;
    SmbWriter::Options options_;
    SmbContext context_;
    SMBCFILE* file_ = nullptr;
    bool locked_ = false;
    QElapsedTimer lockAge_;
    qint64 end_ = -1; // where the next append goes
};

WriteOutcome SmbTarget::open() {
    if (!address_.valid)
        return WriteOutcome::failed(QStringLiteral("сетевой адрес неполный: нужны имя компьютера, "
                                                   "общая папка и имя файла"));
    if (!smb_.error.isEmpty())
        return WriteOutcome::failed(smb_.error);
    errno = 0;
    context_ = smbConnect(options_.port, options_.timeoutMs);
    if (!context_)
        return WriteOutcome::failed(QStringLiteral("не удалось подготовить работу с сетью (%1)")
                                        .arg(QString::fromLocal8Bit(std::strerror(errno))));
    // A failed takeLock() leaves nothing locked, so abandon() only drops the connection.
    if (WriteOutcome locked = takeLock(); !locked.ok) {
        abandon();
        return locked;
    }
    errno = 0;
    // The library ignores O_APPEND: each append seeks to the end it knows.
    // Finding the end asks the server for the file's size, which a file
    // opened for writing only may not read, hence O_RDWR.
    file_ =
        smb_.open(context_.get())(context_.get(), address_.url.constData(), O_RDWR | O_CREAT, 0644);
    if (!file_) {
        // The reason is taken before abandon(), because its close and unlink calls may change
        // errno.
        const WriteOutcome why = failure();
        abandon();
        return why;
    }
    return {};
}

bool SmbTarget::writeLock(int flags) {
    SMBCCTX* c = context_.get();
    // The flags decide the use: in takeLock() an O_EXCL create fails with EEXIST while another
    // writer holds the lock, and in refreshLock() O_TRUNC rewrites the existing lock.
    SMBCFILE* f = smb_.open(c)(c, lockUrl_.constData(), flags, 0644);
    if (!f)
        return false;
    const QByteArray token = lockToken();
    const bool written =
        smb_.write(c)(c, f, token.constData(), size_t(token.size())) == ssize_t(token.size());
    // The lock counts as written only when the whole token went out and the close succeeded.
    return smb_.close(c)(c, f) == 0 && written;
}

QByteArray SmbTarget::readLock() {
    SMBCCTX* c = context_.get();
    SMBCFILE* f = smb_.open(c)(c, lockUrl_.constData(), O_RDONLY, 0);
    if (!f)
        return {};
    char buffer[256];
    // A single read of up to 256 bytes is enough for a token. A failed open or read reads as an
    // empty lock.
    const ssize_t n = smb_.read(c)(c, f, buffer, sizeof buffer);
    smb_.close(c)(c, f);
    return n > 0 ? QByteArray(buffer, n) : QByteArray();
}

WriteOutcome SmbTarget::takeLock() {
    const QDeadlineTimer deadline(options_.lockWaitMs);
    QByteArray seen;
    // unchanged measures how long the lock's contents have stayed the same; it restarts whenever a
    // different token is seen.
    QElapsedTimer unchanged;
    unchanged.start();
    for (;;) {
        errno = 0;
        if (writeLock(O_WRONLY | O_CREAT | O_EXCL)) {
            locked_ = true;
            lockAge_.start();
            return {};
        }
        // Any error other than an existing lock ends the attempt at once, without waiting for the
        // deadline.
        if (errno != EEXIST)
            return failure();
        const QByteArray token = readLock();
        if (token != seen) {
            seen = token;
            unchanged.restart();
        }
        // A holder writes its name as soon as it has made the lock: one that
        // stays empty for longer was made by a program that ended at once.
        const bool stale =
            token.isEmpty() ? unchanged.hasExpired(2 * options_.timeoutMs)
                            : holderHasEnded(token) || unchanged.hasExpired(options_.staleLockMs);
        // Broken only if it still is the lock that was judged.
        if (stale && readLock() == token) {
            // After the removal the create is retried at once, without sleeping. If another writer
            // made a lock in between, the loop simply judges that new lock.
            smb_.unlink(context_.get())(context_.get(), lockUrl_.constData());
            continue;
        }
        // Example with the defaults: a lock left by a computer that went away stays unchanged, is
        // broken after 20 s, and so is gone before the 30 s wait runs out.
        if (deadline.hasExpired())
            return WriteOutcome::failed(QStringLiteral(
                "в файл сейчас пишет другой компьютер, повторная попытка чуть позже"));
        // A random pause of 10 to 29 ms keeps several writers from retrying in step.
        QThread::msleep(10 + QRandomGenerator::global()->bounded(20));
    }
}

// A holder that works long lets the others see that it is still there.
void SmbTarget::refreshLock() {
    // A failed rewrite leaves lockAge_ running, so the next append tries again.
    if (locked_ && lockAge_.hasExpired(lockRefreshMs) && writeLock(O_WRONLY | O_TRUNC))
        lockAge_.start();
}

WriteOutcome SmbTarget::size(qint64& size) {
    errno = 0;
    // Seeking to the end returns the server's current size of the file.
    const off_t end = smb_.lseek(context_.get())(context_.get(), file_, 0, SEEK_END);
    if (end < 0)
        return failure();
    size = end_ = end;
    return {};
}

WriteOutcome SmbTarget::read(qint64 offset, qint64 length, QByteArray& out) {
    SMBCCTX* c = context_.get();
    // out is sized to the request first and then shrunk to the bytes actually read, which is fewer
    // at the end of the file.
    out.resize(length);
    qint64 done = 0;
    errno = 0;
    if (smb_.lseek(c)(c, file_, off_t(offset), SEEK_SET) < 0)
        return failure();
    while (done < length) {
        const ssize_t n = smb_.read(c)(c, file_, out.data() + done, size_t(length - done));
        if (n < 0)
            return failure();
        // A read of zero bytes means the end of the file.
        if (n == 0)
            break;
        done += n;
    }
    out.resize(done);
    return {};
}

WriteOutcome SmbTarget::append(const QByteArray& bytes) {
    SMBCCTX* c = context_.get();
    refreshLock();
    // end_ is -1 until size() or truncate() sets it, so the first append finds the end itself.
    if (end_ < 0) {
        qint64 ignored = 0;
        if (WriteOutcome sized = size(ignored); !sized.ok)
            return sized;
    }
    errno = 0;
    // The position is set once; each write then continues where the previous one stopped.
    if (smb_.lseek(c)(c, file_, off_t(end_), SEEK_SET) < 0)
        return failure();
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n =
            smb_.write(c)(c, file_, bytes.constData() + written, size_t(bytes.size() - written));
        // A write of zero bytes also fails, so the loop cannot spin. end_ already counts the bytes
        // that did arrive, and SmbWriter::append() cuts them back with truncate().
        if (n <= 0)
            return failure();
        written += n;
        end_ += n;
    }
    return {};
}

WriteOutcome SmbTarget::truncate(qint64 size) {
    errno = 0;
    if (smb_.ftruncate(context_.get())(context_.get(), file_, off_t(size)) != 0)
        return failure();
    // truncate() leaves the file position alone; the next append seeks to end_ anyway.
    end_ = size;
    return {};
}

WriteOutcome SmbTarget::finish() {
    // The server has the records once the file is closed.
    errno = 0;
    WriteOutcome outcome;
    // Only a failed close is reported; abandon() still removes the lock and the connection
    // afterwards.
    if (file_ && smb_.close(context_.get())(context_.get(), file_) != 0)
        outcome = failure();
    // file_ is cleared first so that abandon() does not close the file a second time.
    file_ = nullptr;
    abandon();
    return outcome;
}

void SmbTarget::abandon() {
    // Without a context nothing is open or locked. Calling abandon() again, as the destructor does
    // after finish(), therefore does nothing.
    if (!context_)
        return;
    SMBCCTX* c = context_.get();
    if (file_)
        smb_.close(c)(c, file_);
    file_ = nullptr;
    // Only the writer that created the lock file removes it.
    if (locked_)
        smb_.unlink(c)(c, lockUrl_.constData());
    locked_ = false;
    context_.reset();
}

} // namespace

std::unique_ptr<TargetFile> SmbWriter::target(const QString& networkPath) const {
    // Each target copies the writer's options and makes its own connection when it is opened.
    return std::make_unique<SmbTarget>(networkPath, options_);
}

} // namespace platform

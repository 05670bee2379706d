#include "platform/RawFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool RawFile::fail() {
    error_ = errno != 0 ? errno : EIO;
    return false;
}

namespace {

int openExisting(const QByteArray& name, int flags) {
    int fd;
    do {
        fd = ::open(name.constData(), flags & ~O_CREAT, 0);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The read and write permissions of a file made in a folder that others may
// write into: those that the folder gives its group and everyone else, so a
// file that one account makes there stays writable for the others whatever
// that account's umask; -1 for a folder that only its owner writes into.
int sharedMode(const QByteArray& folder) {
    struct stat st {};
    if (::stat(folder.constData(), &st) != 0 || !(st.st_mode & (S_IWGRP | S_IWOTH)))
        return -1;
    return int(S_IRUSR | S_IWUSR | (st.st_mode & (S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH)));
}

int createPlain(const QByteArray& name, int flags, int mode) {
    int fd;
    do {
        fd = ::open(name.constData(), flags | O_CREAT, mode_t(mode));
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Makes a file in a shared folder whole: under a name of its own, with its
// permissions, then linked under its real name, so that another account never
// finds it with the umask's permissions. Where the disk has no links (FAT),
// it is made in place and given its permissions after. The file's fd, or -1;
// when another account made the file first, the fd of that one.
int createShared(const QByteArray& name, int flags, int mode) {
    static std::atomic<int> counter{0};
    const QByteArray fresh =
        name + ".new-" + QByteArray::number(::getpid()) + '-' + QByteArray::number(counter++);
    int fd;
    do {
        fd = ::open(fresh.constData(), flags | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) {
        const bool linked =
            ::fchmod(fd, mode_t(mode)) == 0 && ::link(fresh.constData(), name.constData()) == 0;
        const int error = errno;
        ::unlink(fresh.constData());
        if (linked)
            return fd;
        ::close(fd);
        if (error == EEXIST)
            return openExisting(name, flags);
    }
    fd = createPlain(name, flags, mode);
    if (fd >= 0)
        ::fchmod(fd, mode_t(mode)); // the umask took some of them
    return fd;
}

// Opens the file, making it when it is missing. An existing file is opened
// without O_CREAT: in a sticky folder that everyone writes into, the system
// may refuse O_CREAT on a file that another account made.
int openOrCreate(const QByteArray& name, int flags) {
    for (int tries = 0; tries < 3; ++tries) {
        int fd = openExisting(name, flags);
        if (fd >= 0 || errno != ENOENT)
            return fd;
        const int mode =
            sharedMode(QFile::encodeName(QFileInfo(QFile::decodeName(name)).absolutePath()));
        fd = mode >= 0 ? createShared(name, flags, mode) : createPlain(name, flags, 0644);
        // Gone again between the two calls: once more.
        if (fd >= 0 || errno != ENOENT)
            return fd;
    }
    return -1;
}

} // namespace

bool RawFile::open(const QString& fileName, Mode mode) {
    close();
    int flags = O_CLOEXEC;
    switch (mode) {
    case Mode::Read:
        flags |= O_RDONLY;
        break;
    case Mode::Append:
        flags |= O_WRONLY | O_APPEND | O_CREAT;
        break;
    case Mode::ReadAppend:
        flags |= O_RDWR | O_APPEND | O_CREAT;
        break;
    }
    const QByteArray name = QFile::encodeName(fileName);
    fd_ = (flags & O_CREAT) ? openOrCreate(name, flags) : openExisting(name, flags);
    if (fd_ < 0)
        return fail();
    struct stat st {};
    if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
        close();
        errno = EISDIR;
        return fail();
    }
    return true;
}

bool RawFile::lock(int waitMs) {
    for (int waited = 0;; waited += 10) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return fail();
        if (waited >= waitMs) {
            errno = EWOULDBLOCK;
            return fail();
        }
        QThread::msleep(10);
    }
}

qint64 RawFile::size() {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        fail();
        return -1;
    }
    return st.st_size;
}

bool RawFile::readAt(qint64 offset, qint64 length, QByteArray& out) {
    out.resize(length);
    qint64 done = 0;
    while (done < length) {
        const ssize_t n =
            ::pread(fd_, out.data() + done, size_t(length - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail();
        if (n == 0)
            break;
        done += n;
    }
    out.resize(done);
    return true;
}

bool RawFile::readAll(QByteArray& out) {
    const qint64 total = size();
    return total >= 0 && readAt(0, total, out);
}

bool RawFile::write(const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return fail();
        }
        done += n;
    }
    return true;
}

bool RawFile::truncate(qint64 size) {
    while (::ftruncate(fd_, off_t(size)) != 0)
        if (errno != EINTR)
            return fail();
    return true;
}

bool RawFile::sync() {
    return ::fsync(fd_) == 0 || fail();
}

void RawFile::close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool RawFile::makeFolders(const QString& path, int* error) {
    const auto failed = [error](int number) {
        if (error)
            *error = number;
        return false;
    };
    QStringList missing;
    QString at = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    struct stat st {};
    while (::stat(QFile::encodeName(at).constData(), &st) != 0) {
        if (errno != ENOENT || at == QStringLiteral("/"))
            return failed(errno);
        missing.prepend(at);
        at = QFileInfo(at).absolutePath();
    }
    for (const QString& folder : std::as_const(missing)) {
        if (!S_ISDIR(st.st_mode))
            return failed(ENOTDIR);
        const QByteArray name = QFile::encodeName(folder);
        if (::mkdir(name.constData(), 0777) != 0 && errno != EEXIST)
            return failed(errno);
        if (st.st_mode & (S_IWGRP | S_IWOTH))
            ::chmod(name.constData(), st.st_mode & 07777);
        if (::stat(name.constData(), &st) != 0)
            return failed(errno);
    }
    return S_ISDIR(st.st_mode) || failed(ENOTDIR);
}

bool RawFile::replace(const QString& from, const QString& to, int* error) {
    const QByteArray target = QFile::encodeName(to);
    bool ok = ::rename(QFile::encodeName(from).constData(), target.constData()) == 0;
    if (ok) {
        const QByteArray folder = QFile::encodeName(QFileInfo(to).absolutePath());
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ok = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
    }
    if (!ok && error)
        *error = errno;
    return ok;
}

QString describeFileError(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("на диске нет места");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на запись");
    case EISDIR:
        return QStringLiteral("на месте файла находится папка");
    case ENOENT:
        return QStringLiteral("папка не существует");
    case ENOTDIR:
        return QStringLiteral("в пути вместо папки стоит файл");
    case EWOULDBLOCK:
        return QStringLiteral("файл занят другой программой");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода на диске");
    default:
        return QStringLiteral("ошибка записи (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

} // namespace platform

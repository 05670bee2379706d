#include "platform/RawFile.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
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
    do {
        fd_ = ::open(name.constData(), flags, 0644);
    } while (fd_ < 0 && errno == EINTR);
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

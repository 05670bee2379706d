#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// A file of this computer as the operating system gives it: no buffering, so
// what write() accepted is in the file, and every failure keeps its system
// error number. The only place that calls the system's file functions for the
// results outbox; a port to another system replaces RawFile.cpp.
class RawFile {
public:
    enum class Mode {
        Read,       // reading only
        Append,     // writing at the end, created if missing (never its folder)
        ReadAppend, // reading anywhere, writing at the end, created if missing
    };

    RawFile() = default;
    ~RawFile() { close(); }
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    bool open(const QString& fileName, Mode mode);
    bool isOpen() const { return fd_ >= 0; }
    // The system error number of the last call that failed.
    int error() const { return error_; }

    // Takes the file for this open file alone (other processes and other
    // opens in this one wait), trying for waitMs; released by close().
    bool lock(int waitMs);
    qint64 size();
    bool readAt(qint64 offset, qint64 length, QByteArray& out);
    bool readAll(QByteArray& out);
    // Writes all the bytes at the end; false when even one is missing.
    bool write(const QByteArray& bytes);
    bool truncate(qint64 size);
    // Forces what was written to the disk.
    bool sync();
    void close();

    // Makes the folder and those missing above it. A folder made inside one
    // that others may write into gets the permissions of that one, its setgid
    // and sticky bits included, so that it is shared as its parent is.
    static bool makeFolders(const QString& path, int* error = nullptr);

    // Renames a file over another at once, and forces the folder's entry to
    // the disk.
    static bool replace(const QString& from, const QString& to, int* error = nullptr);

private:
    bool fail();
    int fd_ = -1;
    int error_ = 0;
};

// What a system error number means for writing a results file, in Russian.
QString describeFileError(int error);

} // namespace platform

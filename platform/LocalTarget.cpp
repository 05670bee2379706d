/*
 * Provides two kinds of TargetFile behind factory functions. LocalTarget works on a file on this
 * computer through a RawFile opened for reading and appending and locked for up to waitMs.
 * Unreachable fails every call with a fixed reason. openLocalOnly uses Unreachable for network
 * targets and LocalTarget otherwise. Each LocalTarget failure becomes a WriteOutcome describing
 * the file's last error number; finish syncs before closing, and abandon only closes.
 */
#include "platform/RawFile.h"
#include "platform/ResultsPath.h"
#include "platform/TargetFile.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

class LocalTarget : public TargetFile {
public:
    LocalTarget(QString fileName, int waitMs) : fileName_(std::move(fileName)), waitMs_(waitMs) {}

    WriteOutcome open() override {
        if (!file_.open(fileName_, RawFile::Mode::ReadAppend))
            return openFailure();
        // A lock not granted within waitMs makes the open fail with the file's error.
        if (!file_.lock(waitMs_))
            return failure();
        return {};
    }
    WriteOutcome size(qint64& size) override {
        size = file_.size();
        // A negative size counts as failure, though the caller's variable still receives it.
        return size >= 0 ? WriteOutcome{} : failure();
    }
    WriteOutcome read(qint64 offset, qint64 length, QByteArray& out) override {
        return file_.readAt(offset, length, out) ? WriteOutcome{} : failure();
    }
    WriteOutcome append(const QByteArray& bytes) override {
        return file_.write(bytes) ? WriteOutcome{} : failure();
    }
    WriteOutcome truncate(qint64 size) override {
        return file_.truncate(size) ? WriteOutcome{} : failure();
    }
    WriteOutcome finish() override {
        // The outcome is taken from sync before close, so a failed flush is reported even though
        // the file is closed either way.
        const bool synced = file_.sync();
        const WriteOutcome outcome = synced ? WriteOutcome{} : failure();
        file_.close();
        return outcome;
    }
    void abandon() override { file_.close(); }

private:
    WriteOutcome failure() const { return WriteOutcome::failed(describeFileError(file_.error())); }
    // Why the file would not open: the path tells more than the error number.
    WriteOutcome openFailure() const {
        const int error = file_.error();
        // These errors are already named well by their own description (read-only disk, full disk,
        // quota, folder in place of file), so the path checks are skipped.
        if (error == EROFS || error == ENOSPC || error == EDQUOT || error == EISDIR)
            return failure();
        const QFileInfo file(fileName_);
        if (error == EACCES && file.exists())
            return WriteOutcome::failed(QStringLiteral("нет прав на запись в файл"));
        // EACCES on a missing file whose folder exists means the folder refuses new files: res.txt
        // absent with its folder present gives the folder message.
        if (error == EACCES && QFileInfo(file.absolutePath()).isDir())
            return WriteOutcome::failed(QStringLiteral("нет прав на запись в папку «%1»")
                                            .arg(QDir::toNativeSeparators(file.absolutePath())));
        return WriteOutcome::failed(
            explainWriteFailure(fileName_, QString::fromLocal8Bit(std::strerror(error))));
    }

    QString fileName_;
    int waitMs_;
    RawFile file_;
};

class Unreachable : public TargetFile {
public:
    explicit Unreachable(QString reason) : reason_(std::move(reason)) {}
    // Every other operation repeats open, so each call reports the same reason and nothing is
    // touched.
    WriteOutcome open() override { return WriteOutcome::failed(reason_); }
    WriteOutcome size(qint64&) override { return open(); }
    WriteOutcome read(qint64, qint64, QByteArray&) override { return open(); }
    WriteOutcome append(const QByteArray&) override { return open(); }
    WriteOutcome truncate(qint64) override { return open(); }
    WriteOutcome finish() override { return open(); }
    void abandon() override {}

private:
    QString reason_;
};

} // namespace

std::unique_ptr<TargetFile> localTarget(const QString& fileName, int waitMs) {
    return std::make_unique<LocalTarget>(fileName, waitMs);
}

std::unique_ptr<TargetFile> unreachableTarget(const QString& reason) {
    return std::make_unique<Unreachable>(reason);
}

std::unique_ptr<TargetFile> openLocalOnly(const ResultsTarget& target) {
    if (target.kind == ResultsTarget::Kind::Network)
        return unreachableTarget(QStringLiteral("сетевые папки не поддерживаются"));
    return localTarget(target.path);
}

} // namespace platform

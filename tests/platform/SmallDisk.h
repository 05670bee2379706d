#pragma once

// A small disk for tests that need one full: a tmpfs mounted over a folder
// (which takes root), filled up to its last page by a filler file.

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>

class SmallDisk {
public:
    ~SmallDisk() {
        if (!folder_.isEmpty())
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }

    // Mounts a disk of `bytes` at the folder (made if missing); the error
    // says why not.
    QString mount(const QString& folder, int bytes) {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                    options.constData()) != 0)
            return QString::fromLocal8Bit(std::strerror(errno));
        folder_ = folder;
        return {};
    }

    // Fills every free page but `spare` with a filler file.
    void fill(int spare = 0) {
        QFile filler(folder_ + "/filler");
        filler.open(QIODevice::WriteOnly);
        const QByteArray page(4096, 'f');
        while (filler.write(page) > 0 && filler.flush()) {
        }
        filler.close();
        filler.resize(qMax<qint64>(0, (filler.size() / 4096 - spare) * 4096));
    }
    void free() { QFile::remove(folder_ + "/filler"); }

private:
    QString folder_;
};

#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace journal {

// Says when the results files or their folders may have changed: at once
// through the system's file notifications, and, because notifications do not
// come from every file system (network shares mounted with CIFS or NFS
// among them), also every pollInterval. The listener looks at the files
// itself and finds what changed.
class FileWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int pollInterval = 500; // ms

    explicit FileWatch(QObject* parent = nullptr);
    // The files and folders to watch (again: a file replaced on disk must be
    // watched anew).
    void watch(const QStringList& paths);

signals:
    void mayHaveChanged();

private:
    QFileSystemWatcher watcher_;
    QTimer poll_;
    QTimer soon_; // gathers a burst of notifications into one
};

} // namespace journal

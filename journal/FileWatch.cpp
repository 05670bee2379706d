/*
 * Merges file notifications and a steady poll into the mayHaveChanged signal. Each notification
 * restarts the 20 ms single-shot timer, so a burst of them gives one signal, while the poll fires
 * every 500 ms regardless.
 */
#include "journal/FileWatch.h"

#include <QFileInfo>

namespace journal {

FileWatch::FileWatch(QObject* parent) : QObject(parent) {
    soon_.setSingleShot(true);
    soon_.setInterval(20);
    connect(&soon_, &QTimer::timeout, this, &FileWatch::mayHaveChanged);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &soon_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &soon_, qOverload<>(&QTimer::start));
    poll_.setInterval(pollInterval);
    connect(&poll_, &QTimer::timeout, this, &FileWatch::mayHaveChanged);
    poll_.start();
}

void FileWatch::watch(const QStringList& paths) {
    QStringList missing;
    const QStringList watched = watcher_.files() + watcher_.directories();
    for (const QString& p : paths) {
        // Only paths that exist and are not already watched are added, so calling again is cheap
        // and picks up files that have reappeared.
        if (!watched.contains(p) && QFileInfo::exists(p))
            missing << p;
    }
    if (!missing.isEmpty())
        watcher_.addPaths(missing);
}

} // namespace journal

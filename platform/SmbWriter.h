#pragma once

#include "platform/TargetFile.h"
#include "platform/WriteOutcome.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace platform {

// The parts of a network path "\\host\share\rest" and the smb:// address the
// SMB client library takes for it; valid is false when the host, the share or
// the file name is missing.
struct SmbAddress {
    bool valid = false;
    QString host;
    QString share;
    QString file; // inside the share, with "/" between the folders
    QByteArray url;
};
SmbAddress smbAddress(const QString& networkPath);

// Files in shared folders of other computers, written through the SMB client
// library logged in as a guest. A file is opened (created if missing, never
// its folder) on a connection of its own, which ends with finish().
//
// Several computers may append to one file: a writer first creates the lock
// file "<file>.lock" beside it, which fails while another writer has it, and
// removes it when done. A lock file is removed as left behind when it names a
// program of this computer that has ended, when it stays empty for twice the
// time-out (its maker ended before writing its name in it), or when its
// holder stays silent for staleLockMs (a holder rewrites it every few seconds
// while it works): a computer that went away.
class SmbWriter {
public:
    struct Options {
        int port = 0;            // 0: the standard SMB port (445)
        int timeoutMs = 3000;    // a server that does not answer fails a call after this
        int lockWaitMs = 30000;  // how long to wait for another writer's lock
        int staleLockMs = 20000; // a lock unchanged this long is broken
    };
    SmbWriter() = default;
    explicit SmbWriter(int port, int timeoutMs = 3000) {
        options_.port = port;
        options_.timeoutMs = timeoutMs;
    }
    explicit SmbWriter(const Options& options) : options_(options) {}

    std::unique_ptr<TargetFile> target(const QString& networkPath) const;
    // Opens, appends the bytes at the end (cut back if they do not all get
    // there), closes.
    WriteOutcome append(const QString& networkPath, const QByteArray& bytes) const;

private:
    Options options_;
};

} // namespace platform

#pragma once

#include "platform/DurableFile.h"

#include <QByteArray>
#include <QString>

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

// Appends records to files in shared folders of other computers through the
// SMB client library, logged in as a guest. Each write connects, opens the
// file (creating it, never its folder), writes at its end, closes and
// disconnects, so no connection stays open between records. A server that
// does not answer fails the write after timeoutMs.
class SmbWriter {
public:
    // port 0 is the standard SMB port (445).
    explicit SmbWriter(int port = 0, int timeoutMs = 3000) : port_(port), timeoutMs_(timeoutMs) {}

    WriteOutcome append(const QString& networkPath, const QByteArray& bytes) const;

private:
    int port_;
    int timeoutMs_;
};

} // namespace platform

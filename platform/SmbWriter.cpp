#include "platform/SmbWriter.h"

#include <QStringList>
#include <QUrl>

namespace platform {

SmbAddress smbAddress(const QString& networkPath) {
    SmbAddress address;
    if (!networkPath.startsWith(QLatin1String("\\\\")))
        return address;
    QStringList parts = networkPath.mid(2).split(QLatin1Char('\\'));
    if (parts.size() < 3 || parts.contains(QString()))
        return address;
    address.host = parts.takeFirst();
    address.share = parts.takeFirst();
    address.file = parts.join(QLatin1Char('/'));
    // Every part is percent-encoded: a name may hold "?", "#", "%" or spaces.
    QByteArray url = "smb://" + QUrl::toPercentEncoding(address.host) + '/' +
                     QUrl::toPercentEncoding(address.share);
    for (const QString& part : std::as_const(parts))
        url += '/' + QUrl::toPercentEncoding(part);
    address.url = url;
    address.valid = true;
    return address;
}

WriteOutcome SmbWriter::append(const QString& networkPath, const QByteArray& bytes) const {
    const std::unique_ptr<TargetFile> file = target(networkPath);
    if (WriteOutcome opened = file->open(); !opened.ok)
        return opened;
    qint64 before = 0;
    WriteOutcome outcome = file->size(before);
    if (outcome.ok) {
        outcome = file->append(bytes);
        // A record cut short is taken back, so the file holds no broken record.
        if (!outcome.ok)
            file->truncate(before);
    }
    if (!outcome.ok) {
        file->abandon();
        return outcome;
    }
    return file->finish();
}

} // namespace platform

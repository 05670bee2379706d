#pragma once

#include "platform/DurableFile.h"
#include "platform/Messages.h"
#include "platform/PendingRecords.h"
#include "platform/ResultsFile.h"
#include "platform/ResultsPath.h"

#include <QDeadlineTimer>
#include <QHash>
#include <functional>

namespace platform {

// The text in the Windows-1251 code page; each character it cannot hold
// becomes one "?".
QByteArray toWindows1251(const QString& text);

// Writes a record to a network path ("\\host\share\rest").
using NetworkWriter = std::function<WriteOutcome(const QString& path, const QByteArray& bytes)>;

// The network writer of a build without network folders: every write fails.
WriteOutcome networkUnsupported(const QString& path, const QByteArray& bytes);

// The results file on this computer. Paths are resolved as resolveResultsPath()
// says, under <dataHome>/<appName>. A record that cannot be written is kept in
// <dataHome>/<appName>/pending and delivered, in order, before a later record
// (in this run or a later one) once its file can be written; records for a
// file that still fails wait behind the ones already kept for it. The first
// failure of a run tells the user through Messages.
class FileAppender : public ResultsFile {
public:
    FileAppender(QString appName, QString dataHome, Messages& messages);

    bool append(const QString& path, const QString& text) override;

    void setNetworkWriter(NetworkWriter writer) { networkWriter_ = std::move(writer); }
    // After a failed network write, that file is not tried again for this long:
    // records meanwhile wait behind the kept ones instead of each one waiting
    // for the network to time out.
    void setNetworkRetryPause(int milliseconds) { networkRetryPauseMs_ = milliseconds; }
    QString pendingFileName() const { return pendingFile_.fileName(); }

private:
    WriteOutcome write(const ResultsTarget& target, const QString& text);
    // Delivers what can be delivered; returns the reasons of files still failing.
    QHash<QString, WriteOutcome> deliverPending();
    void keep(const PendingRecord& record, const ResultsTarget& target, const WriteOutcome& why);
    void tellUser(const PendingRecord& record, const ResultsTarget& target, const WriteOutcome& why,
                  const WriteOutcome& kept);

    QString appName_;
    QString dataHome_;
    Messages& messages_;
    PendingFile pendingFile_;
    NetworkWriter networkWriter_ = networkUnsupported;
    int networkRetryPauseMs_ = 20000;
    QHash<QString, QDeadlineTimer> networkResting_; // network file -> next try
    QList<PendingRecord> pending_;
    bool started_ = false;
    bool warned_ = false;
    bool warnedNotKept_ = false;
};

} // namespace platform

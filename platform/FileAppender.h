#pragma once

#include "platform/Messages.h"
#include "platform/Outbox.h"
#include "platform/ResultsFile.h"
#include "platform/ResultsPath.h"
#include "platform/TargetFile.h"

#include <QObject>
#include <functional>

namespace platform {

// The text in the Windows-1251 code page; each character it cannot hold
// becomes one "?".
QByteArray toWindows1251(const QString& text);

// The results file of the program. Paths are resolved as resolveResultsPath()
// says, drive paths under `drives` (by default the account's own folder,
// <dataHome>/<appName>/drives). append() keeps the record in the outbox
// (the journal in <dataHome>/<appName>/outbox) and returns at once; the
// outbox's thread delivers it to its file, in order. The first file that
// refuses its records is told through Messages, and so is a journal that
// cannot keep them. Lives on the thread of the windows.
class FileAppender : public ResultsFile {
public:
    FileAppender(QString appName, QString dataHome, Messages& messages,
                 TargetOpener opener = openLocalOnly, QString drives = {});
    ~FileAppender() override;

    // True when the record is kept on this computer's disk (or delivered);
    // false when only memory holds it.
    bool append(const QString& path, const QString& text) override;

    // Why records cannot be kept on this computer, found at the start, as a
    // message for the pupil; empty when they can.
    QString startWarning() const;

    // Asks for the records to be delivered at once and calls done (never
    // before returning) with true once every record kept before the call is
    // in its file, or with false after timeoutMs.
    void awaitDelivery(int timeoutMs, std::function<void(bool delivered)> done);
    // The same, running the event loop until done.
    bool waitForDelivery(int timeoutMs);
    // Where records still wait and what becomes of them; empty when none do.
    QString waitingReport() const;

    Outbox& outbox() { return outbox_; }
    QString journalFileName() const { return outbox_.journal().fileName(); }
    bool stop(int waitMs) { return outbox_.stop(waitMs); }

private:
    void tellRefused(const QString& path, const QString& localPath, const QString& reason);
    void tellNotKept(const QString& reason);

    QString appName_;
    QString dataHome_;
    QString drives_;
    Messages& messages_;
    QObject context_; // receives the outbox's news on this thread
    Outbox outbox_;
    bool toldRefused_ = false;
    bool toldNotKept_ = false;
};

} // namespace platform

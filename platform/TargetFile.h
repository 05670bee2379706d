#pragma once

#include "platform/WriteOutcome.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

struct ResultsTarget;

// A results file that records are appended to, on this computer or in a
// shared folder of another. open() takes the file for this writer alone
// (other programs, here or on other computers, wait for finish()), so its
// size cannot change under the writer between a look and an append.
class TargetFile {
public:
    virtual ~TargetFile() = default;
    // Opens the file (creating it, never its folder) and takes it.
    virtual WriteOutcome open() = 0;
    virtual WriteOutcome size(qint64& size) = 0;
    // Up to `length` bytes from `offset`: fewer where the file ends.
    virtual WriteOutcome read(qint64 offset, qint64 length, QByteArray& out) = 0;
    // Writes at the end. On failure some of the bytes may be in the file.
    virtual WriteOutcome append(const QByteArray& bytes) = 0;
    virtual WriteOutcome truncate(qint64 size) = 0;
    // Makes what was written last (on the disk, or on the other computer),
    // closes the file and lets the other writers have it.
    virtual WriteOutcome finish() = 0;
    // Closes and lets go without waiting for anything; after a failure.
    virtual void abandon() = 0;
};

// Makes the file that a resolved results path is written through.
using TargetOpener = std::function<std::unique_ptr<TargetFile>(const ResultsTarget& target)>;

// A file of this computer. A writer that finds the file taken waits for it
// up to waitMs, then gives up.
std::unique_ptr<TargetFile> localTarget(const QString& fileName, int waitMs = 3000);

// A target that fails every call with the reason given.
std::unique_ptr<TargetFile> unreachableTarget(const QString& reason);

// Local paths as files of this computer; network paths fail: this build has
// no network folders.
std::unique_ptr<TargetFile> openLocalOnly(const ResultsTarget& target);

} // namespace platform

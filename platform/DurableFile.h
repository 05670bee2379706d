#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// How a write ended; reason says in Russian why it failed.
struct WriteOutcome {
    bool ok = true;
    QString reason;
    static WriteOutcome failed(const QString& reason) { return {false, reason}; }
};

// Opens the file for appending (creating it, never its folder), writes the
// bytes, forces them to the disk and closes. A write that fails half-way is
// cut back so the file holds no broken record.
WriteOutcome appendDurably(const QString& fileName, const QByteArray& bytes);

// Replaces the file's whole content at once: a temporary file beside it is
// written and forced to the disk, then takes the file's place.
WriteOutcome replaceDurably(const QString& fileName, const QByteArray& bytes);

// Why a file cannot be written, in words a teacher understands.
QString explainWriteFailure(const QString& fileName, const QString& systemMessage);

} // namespace platform

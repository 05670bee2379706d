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

// Why a file cannot be written, in words a teacher understands.
QString explainWriteFailure(const QString& fileName, const QString& systemMessage);

} // namespace platform

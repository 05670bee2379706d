/*
 * Reads the whole old file of pending records at once, splits it at line ends and each line at a
 * space, and decodes both fields from base64 into UTF-8 path and text. A line is skipped when it
 * lacks exactly two fields, fails to decode, has an empty path or is the last piece without a line
 * end. If any line was skipped, a copy of the file is kept as .damaged. A file that cannot be
 * opened gives an empty list.
 */
#include "platform/PendingRecords.h"

#include <QFile>

namespace platform {

namespace {

bool decodeField(const QByteArray& field, QString& out) {
    const auto decoded =
        QByteArray::fromBase64Encoding(field, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    out = QString::fromUtf8(*decoded);
    return true;
}

} // namespace

QList<PendingRecord> PendingFile::load() const {
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray content = file.readAll();
    QList<PendingRecord> records;
    bool damaged = false;
    const QList<QByteArray> lines = content.split('\n');
    // Every record ends with a line end, so the last piece is empty unless a
    // write was cut short.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        // A file ending in a line end, such as "a b\n", splits into "a b" and a last empty piece,
        // which is not a damaged line.
        if (line.isEmpty() && i == lines.size() - 1)
            break;
        const QList<QByteArray> fields = line.split(' ');
        PendingRecord record;
        if (i == lines.size() - 1 || fields.size() != 2 || !decodeField(fields[0], record.path) ||
            !decodeField(fields[1], record.text) || record.path.isEmpty()) {
            damaged = true;
            continue;
        }
        records.append(record);
    }
    if (damaged) {
        // QFile::copy does not overwrite an existing file, so an older .damaged copy is removed
        // first.
        QFile::remove(fileName_ + QStringLiteral(".damaged"));
        QFile::copy(fileName_, fileName_ + QStringLiteral(".damaged"));
    }
    return records;
}

} // namespace platform

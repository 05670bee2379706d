#include "platform/PendingJournal.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>

namespace platform {

namespace {

// How long a keeper waits for another to finish with the journal.
constexpr int journalLockWaitMs = 5000;

QByteArray hex(quint64 id) {
    return QByteArray::number(id, 16);
}

bool parseIds(const QList<QByteArray>& fields, qsizetype from, QList<quint64>& ids) {
    for (qsizetype i = from; i < fields.size(); ++i) {
        bool ok = false;
        // Ids are hex; any unreadable id fails the line, and so does a line naming no ids.
        ids.append(fields[i].toULongLong(&ok, 16));
        if (!ok)
            return false;
    }
    return !ids.isEmpty();
}

bool decode(const QByteArray& field, QByteArray& out) {
    // Strict decoding: any invalid base64 fails the whole line, so a half-written field counts as
    // damage.
    auto decoded = QByteArray::fromBase64Encoding(field, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    out = *decoded;
    return true;
}

// One line of the journal into the content; false when it cannot be read.
bool parseLine(const QByteArray& line, JournalContent& content) {
    const QList<QByteArray> f = line.split(' ');
    // split gives at least one field even for an empty line, which then matches no kind and counts
    // as damaged.
    if (f[0] == "R" && f.size() == 4) {
        JournalRecord r;
        bool ok = false;
        r.id = f[1].toULongLong(&ok, 16);
        QByteArray path;
        if (!ok || !decode(f[2], path) || !decode(f[3], r.bytes) || path.isEmpty())
            return false;
        r.path = QString::fromUtf8(path);
        // The index maps an id to its position; a repeated id points to its latest R line.
        content.index.insert(r.id, content.records.size());
        content.records.append(r);
        return true;
    }
    if (f[0] == "I" && f.size() >= 3) {
        JournalIntent intent;
        bool ok = false;
        intent.sizeBefore = f[1].toLongLong(&ok);
        if (!ok || intent.sizeBefore < 0 || !parseIds(f, 2, intent.ids))
            return false;
        content.intents.append(intent);
        return true;
    }
    if (f[0] == "D" && f.size() >= 2) {
        QList<quint64> ids;
        if (!parseIds(f, 1, ids))
            return false;
        for (quint64 id : std::as_const(ids))
            if (const auto at = content.index.constFind(id); at != content.index.cend())
                content.records[*at].delivered = true;
        return true;
    }
    return false;
}

JournalContent parse(const QByteArray& text) {
    JournalContent content;
    qsizetype start = 0;
    // A last piece without its line end was cut short: it is not there.
    for (qsizetype end = text.indexOf('\n'); end >= 0; end = text.indexOf('\n', start)) {
        const QByteArray line = text.mid(start, end - start);
        if (!parseLine(line, content))
            ++content.damagedLines;
        start = end + 1;
    }
    return content;
}

QByteArray intentLine(const JournalIntent& intent) {
    QByteArray line = "I " + QByteArray::number(intent.sizeBefore);
    for (quint64 id : intent.ids)
        line += ' ' + hex(id);
    return line + '\n';
}

QByteArray recordLine(const JournalRecord& r) {
    return "R " + hex(r.id) + ' ' + r.path.toUtf8().toBase64() + ' ' + r.bytes.toBase64() + '\n';
}

// The journal with the delivered records left out. An intent keeps the
// records still waiting, its size moved past the delivered ones before them;
// one whose waiting records a later intent names again is left out.
QByteArray withoutDelivered(const JournalContent& content) {
    QList<QByteArray> intents;
    QSet<quint64> namedLater;
    // Walks intents from last to first so namedLater holds the ids of every later intent.
    for (auto it = content.intents.crbegin(); it != content.intents.crend(); ++it) {
        JournalIntent kept{it->sizeBefore, {}};
        bool superseded = false;
        for (quint64 id : it->ids) {
            const JournalRecord* r = content.find(id);
            // An unknown id ends the walk for this intent; the ids kept before it remain.
            if (!r)
                break;
            // Delivered records before the first waiting one move sizeBefore past their bytes: "I
            // 100 a b" with a delivered (40 bytes) and b waiting becomes "I 140 b". Delivered ids
            // after a waiting one are simply dropped.
            if (r->delivered && kept.ids.isEmpty())
                kept.sizeBefore += r->bytes.size();
            else if (!r->delivered)
                kept.ids.append(id);
            // An intent is superseded when any of its waiting records appears in a later intent,
            // which then stands for them.
            superseded = superseded || (!r->delivered && namedLater.contains(id));
        }
        for (quint64 id : it->ids)
            namedLater.insert(id);
        if (!kept.ids.isEmpty() && !superseded)
            intents.prepend(intentLine(kept));
    }
    // Waiting records come first, then the kept intents, each in their original order.
    QByteArray text;
    for (const JournalRecord& r : content.records)
        if (!r.delivered)
            text += recordLine(r);
    for (const QByteArray& line : std::as_const(intents))
        text += line;
    return text;
}

// Cuts off a last line that a crash left without its line end.
bool cutTornTail(RawFile& file) {
    const qint64 size = file.size();
    QByteArray last;
    if (size <= 0 || !file.readAt(size - 1, 1, last))
        return size == 0;
    if (last == "\n")
        return true;
    QByteArray all;
    if (!file.readAll(all))
        return false;
    // Cuts just after the last newline, or to 0 when there is none: "R a b c\nR d" keeps its first
    // 8 bytes.
    return file.truncate(all.lastIndexOf('\n') + 1);
}

} // namespace

int JournalContent::waiting() const {
    return int(std::count_if(records.cbegin(), records.cend(),
                             [](const JournalRecord& r) { return !r.delivered; }));
}

const JournalRecord* JournalContent::find(quint64 id) const {
    const auto at = index.constFind(id);
    return at == index.cend() ? nullptr : &records[*at];
}

PendingJournal::PendingJournal(QString folder)
    : folder_(std::move(folder)), fileName_(folder_ + QStringLiteral("/journal")) {}

WriteOutcome PendingJournal::lockJournal(RawFile& lock) const {
    // A folder that cannot be created fails before any lock is tried.
    if (!QDir().mkpath(folder_))
        return WriteOutcome::failed(explainWriteFailure(fileName_, QString()));
    if (!lock.open(folder_ + QStringLiteral("/journal.lock"), RawFile::Mode::Append) ||
        !lock.lock(journalLockWaitMs))
        return WriteOutcome::failed(describeFileError(lock.error()));
    return {};
}

WriteOutcome PendingJournal::prepare() const {
    RawFile lock, journal;
    if (WriteOutcome locked = lockJournal(lock); !locked.ok)
        return locked;
    // Creates the journal if it is missing and checks that it syncs, so an unwritable disk shows
    // at start.
    if (!journal.open(fileName_, RawFile::Mode::Append) || !journal.sync())
        return WriteOutcome::failed(describeFileError(journal.error()));
    return {};
}

WriteOutcome PendingJournal::appendLine(const QByteArray& line) const {
    RawFile lock, journal;
    if (WriteOutcome locked = lockJournal(lock); !locked.ok)
        return locked;
    if (!journal.open(fileName_, RawFile::Mode::ReadAppend) || !cutTornTail(journal))
        return WriteOutcome::failed(describeFileError(journal.error()));
    const qint64 before = journal.size();
    // On a failed write or sync the file is cut back to its earlier size so no partial line stays;
    // the error is saved first because truncate may change it.
    if (!journal.write(line) || !journal.sync()) {
        const int error = journal.error();
        journal.truncate(before);
        return WriteOutcome::failed(describeFileError(error));
    }
    return {};
}

WriteOutcome PendingJournal::keep(const QString& path, const QByteArray& bytes) const {
    // A random 64-bit id with its low bit set, so it is never 0.
    JournalRecord r{QRandomGenerator::global()->generate64() | 1, path, bytes, false};
    return appendLine(recordLine(r));
}

WriteOutcome PendingJournal::noteIntent(const JournalIntent& intent) const {
    return appendLine(intentLine(intent));
}

WriteOutcome PendingJournal::noteDelivered(const QList<quint64>& ids) const {
    if (ids.isEmpty())
        return {};
    QByteArray line = "D";
    for (quint64 id : ids)
        line += ' ' + hex(id);
    return appendLine(line + '\n');
}

WriteOutcome PendingJournal::read(JournalContent& out) const {
    RawFile lock, journal;
    if (WriteOutcome locked = lockJournal(lock); !locked.ok)
        return locked;
    QByteArray text;
    if (!journal.open(fileName_, RawFile::Mode::Read)) {
        out = {};
        // A missing journal reads as empty, not as a failure.
        return journal.error() == ENOENT ? WriteOutcome{}
                                         : WriteOutcome::failed(describeFileError(journal.error()));
    }
    if (!journal.readAll(text))
        return WriteOutcome::failed(describeFileError(journal.error()));
    out = parse(text);
    return {};
}

WriteOutcome PendingJournal::compact(int atLeast) const {
    RawFile lock, journal;
    if (WriteOutcome locked = lockJournal(lock); !locked.ok)
        return locked;
    QByteArray text;
    if (!journal.open(fileName_, RawFile::Mode::ReadAppend) || !journal.readAll(text))
        return WriteOutcome::failed(describeFileError(journal.error()));
    const JournalContent content = parse(text);
    const int delivered = int(content.records.size()) - content.waiting();
    // Lines that could not be read are kept aside for whoever wants to look.
    if (content.damagedLines > 0) {
        // Any earlier .damaged copy is replaced by the current journal.
        QFile::remove(fileName_ + QStringLiteral(".damaged"));
        QFile::copy(fileName_, fileName_ + QStringLiteral(".damaged"));
    }
    // With nothing waiting, the journal is emptied in place, which also drops damaged lines after
    // they were copied.
    if (content.waiting() == 0)
        return journal.truncate(0) && journal.sync()
                   ? WriteOutcome{}
                   : WriteOutcome::failed(describeFileError(journal.error()));
    // The rewrite waits until at least atLeast delivered records can go, unless damaged lines need
    // removing.
    if (delivered < atLeast && content.damagedLines == 0)
        return {};
    const QString fresh = fileName_ + QStringLiteral(".new");
    RawFile next;
    int error = 0;
    // Opening in append mode and then truncating to 0 clears any .new file left by an earlier
    // attempt.
    if (!next.open(fresh, RawFile::Mode::Append) || !next.truncate(0) ||
        !next.write(withoutDelivered(content)) || !next.sync())
        return WriteOutcome::failed(describeFileError(next.error()));
    next.close();
    // The journal is swapped only after the new text has synced.
    if (!RawFile::replace(fresh, fileName_, &error))
        return WriteOutcome::failed(describeFileError(error));
    return {};
}

bool PendingJournal::takeTurn(RawFile& turn) const {
    // lock(0) does not wait: the call is false at once when the lock is held elsewhere.
    return QDir().mkpath(folder_) &&
           turn.open(folder_ + QStringLiteral("/delivery.lock"), RawFile::Mode::Append) &&
           turn.lock(0);
}

} // namespace platform

/*
 * Delivers journal records into their results files in batches, so that a crash at any step
 * neither loses nor doubles a record. pass() reads the journal and groups undelivered records by
 * resolved target file through waitingByFile(). For each due file it calls deliverBatch(), which
 * first lets settle() reconcile what an earlier attempt left, then notes an intent holding the
 * file's size, appends the records through write() and notes them delivered. The JournalRecord
 * pointers passed between these methods point into the JournalContent read at the start of the
 * pass, so that content must outlive every list built from it.
 */
#include "platform/Delivery.h"

#include <QHash>
#include <QSet>

namespace platform {

// The journal is held by reference, so it must outlive this Delivery.
Delivery::Delivery(const PendingJournal& journal, TargetOpener opener, QString drives)
    : journal_(journal), opener_(std::move(opener)), drives_(std::move(drives)) {}

// Sums only the waiting list; a file that is also in refusals is not counted a second time.
int Delivery::Pass::waitingRecords() const {
    int n = 0;
    for (const WaitingFile& w : waiting)
        n += w.waiting;
    return n;
}

ResultsTarget Delivery::resolve(const QString& path) const {
    return resolveResultsPath(path, drives_);
}

// Groups undelivered records by their resolved file path, in the order each path first appears,
// and index maps a path to its position in files. Two journal paths that resolve to the same file
// share one group. Each group gets its first record when it is created, so records is never empty.
QList<Delivery::Waiting> Delivery::waitingByFile(const JournalContent& content) const {
    QList<Waiting> files;
    QHash<QString, qsizetype> index;
    for (const JournalRecord& r : content.records) {
        if (r.delivered)
            continue;
        const ResultsTarget target = resolve(r.path);
        auto at = index.constFind(target.path);
        if (at == index.cend()) {
            at = index.insert(target.path, files.size());
            files.append({target, {}});
        }
        files[*at].records.append(&r);
    }
    return files;
}

// Every record of a group counts as waiting, and reason stays empty because nothing is tried here.
QList<WaitingFile> Delivery::waiting(const JournalContent& content) const {
    QList<WaitingFile> files;
    for (const Waiting& w : waitingByFile(content))
        files.append({w.target.path,
                      w.records.first()->path,
                      w.target.kind == ResultsTarget::Kind::Network,
                      int(w.records.size()),
                      {}});
    return files;
}

// When the journal cannot be read, the Pass holds only that outcome and nothing is tried. A file
// that is not due keeps all its records waiting. A file that is tried and refused appears in
// refusals and, if records remain, in waiting too. Example: 70 waiting records, the default batch
// limit of 64 and every write succeeding give delivered 64 and waiting 6.
Delivery::Pass Delivery::pass(const std::function<bool(const QString&)>& isDue) {
    Pass result;
    JournalContent content;
    result.journal = journal_.read(content);
    if (!result.journal.ok)
        return result;
    for (const Waiting& file : waitingByFile(content)) {
        const ResultsTarget& t = file.target;
        WaitingFile w{
            t.path, file.records.first()->path, t.kind == ResultsTarget::Kind::Network, 0, {}};
        int delivered = 0;
        if (isDue(t.path)) {
            result.tried << t.path;
            const WriteOutcome outcome = deliverBatch(t, file.records, content, delivered);
            if (!outcome.ok)
                w.reason =
                    outcome.reason.isEmpty() ? QStringLiteral("ошибка записи") : outcome.reason;
        }
        result.delivered += delivered;
        w.waiting = int(file.records.size()) - delivered;
        if (!w.reason.isEmpty())
            result.refusals << w;
        if (w.waiting > 0)
            result.waiting << w;
    }
    return result;
}

// waiting is taken by value because it is trimmed here without touching the caller's group.
// delivered grows by the records settle() finds and by those written, even when the batch ends in
// failure.
WriteOutcome Delivery::deliverBatch(const ResultsTarget& where, QList<const JournalRecord*> waiting,
                                    const JournalContent& content, int& delivered) {
    const std::unique_ptr<TargetFile> file = opener_(where);
    if (WriteOutcome opened = file->open(); !opened.ok)
        return opened;
    step(DeliveryStep::Opened);
    // Failures before finish() abandon the file; failures from finish() on return without
    // abandoning it.
    auto fail = [&file](const WriteOutcome& why) {
        file->abandon();
        return why;
    };
    QList<quint64> found;
    if (WriteOutcome settled = settle(*file, waiting, content, found); !settled.ok)
        return fail(settled);
    // Records found whole are marked delivered before anything new is appended, so they are never
    // written twice.
    if (!found.isEmpty()) {
        if (WriteOutcome noted = journal_.noteDelivered(found); !noted.ok)
            return fail(noted);
        delivered += int(found.size());
        waiting.removeIf([&found](const JournalRecord* r) { return found.contains(r->id); });
    }
    if (waiting.size() > batchLimit_)
        waiting.resize(batchLimit_);
    if (waiting.isEmpty())
        return file->finish();

    // The intent reaches the journal before any byte is appended, so after a crash settle() knows
    // at which size to look for this batch.
    JournalIntent intent;
    if (WriteOutcome sized = file->size(intent.sizeBefore); !sized.ok)
        return fail(sized);
    for (const JournalRecord* r : std::as_const(waiting))
        intent.ids.append(r->id);
    if (WriteOutcome noted = journal_.noteIntent(intent); !noted.ok)
        return fail(noted);
    step(DeliveryStep::IntentNoted);

    // end tracks the size after the last whole record, which is the point a failed record is cut
    // back to.
    qint64 end = intent.sizeBefore;
    QList<quint64> written;
    WriteOutcome outcome;
    for (const JournalRecord* r : std::as_const(waiting)) {
        outcome = write(*file, r->bytes);
        if (!outcome.ok) {
            // No record is left cut short; should even this fail, the
            // intent finds the piece at the next try.
            file->truncate(end);
            break;
        }
        end += r->bytes.size();
        written.append(r->id);
    }
    // If finish fails, the written records stay undelivered in the journal, and the noted intent
    // lets a later settle() find them in the file.
    if (WriteOutcome finished = file->finish(); !finished.ok)
        return finished;
    step(DeliveryStep::Finished);
    if (WriteOutcome noted = journal_.noteDelivered(written); !noted.ok)
        return noted;
    step(DeliveryStep::DeliveredNoted);
    delivered += int(written.size());
    // Returns the last write's outcome, so a mid-batch failure is reported while the records
    // written before it still count as delivered.
    return outcome;
}

// What an earlier attempt on this file left: the latest intent that names a
// waiting record says where its batch went. Records found there whole are
// delivered; one cut short at the very end of the file is cut off.
WriteOutcome Delivery::settle(TargetFile& file, const QList<const JournalRecord*>& waiting,
                              const JournalContent& content, QList<quint64>& found) {
    // Only the last intent in journal order that names any waiting record is used.
    QSet<quint64> ids;
    for (const JournalRecord* r : waiting)
        ids.insert(r->id);
    const JournalIntent* latest = nullptr;
    for (const JournalIntent& intent : content.intents)
        for (quint64 id : intent.ids)
            if (ids.contains(id))
                latest = &intent;
    if (!latest)
        return {};
    // at walks the file from the noted size, one record at a time. Records already delivered are
    // skipped by their length, and a record missing from the journal ends the walk. Example: with
    // size 100 and 10-byte records, the first record matches at 100; the second reads back 4 bytes
    // that begin it, so the file is truncated to 110.
    qint64 at = latest->sizeBefore;
    for (quint64 id : latest->ids) {
        const JournalRecord* r = content.find(id);
        if (!r)
            break;
        if (r->delivered) {
            at += r->bytes.size();
            continue;
        }
        QByteArray there;
        if (WriteOutcome read = file.read(at, r->bytes.size(), there); !read.ok)
            return read;
        if (there == r->bytes) {
            found.append(id);
            at += r->bytes.size();
            continue;
        }
        // Fewer bytes than the record: the file ends there.
        if (!there.isEmpty() && there.size() < r->bytes.size() && r->bytes.startsWith(there))
            return file.truncate(at);
        // Bytes that differ mean the batch is not where the intent says, so nothing further is
        // counted.
        break;
    }
    return {};
}

// pieceSize_ 0 writes the whole record in one append, and the floor of 1 keeps the step positive.
// Example: 10 bytes with piece 4 are appended as 4, 4 and 2, with three PieceWritten steps. Empty
// bytes append nothing.
WriteOutcome Delivery::write(TargetFile& file, const QByteArray& bytes) {
    const qsizetype piece = pieceSize_ > 0 ? pieceSize_ : qMax<qsizetype>(bytes.size(), 1);
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        if (WriteOutcome written = file.append(bytes.mid(at, piece)); !written.ok)
            return written;
        step(DeliveryStep::PieceWritten);
    }
    return {};
}

// Writes straight to the resolved file with no journal note. On failure the file is still
// finished, but the write's own reason is returned.
WriteOutcome Delivery::deliverUnkept(const QString& path, const QByteArray& bytes) {
    const std::unique_ptr<TargetFile> file = opener_(resolve(path));
    if (WriteOutcome opened = file->open(); !opened.ok)
        return opened;
    qint64 before = 0;
    WriteOutcome outcome = file->size(before);
    if (outcome.ok) {
        outcome = write(*file, bytes);
        if (!outcome.ok)
            file->truncate(before);
    }
    if (!outcome.ok) {
        file->finish();
        return outcome;
    }
    return file->finish();
}

} // namespace platform

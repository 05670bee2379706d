#include "platform/FileAppender.h"

#include <QDir>
#include <QTextCodec>

namespace platform {

QByteArray toWindows1251(const QString& text) {
    static QTextCodec* const codec = QTextCodec::codecForName("Windows-1251");
    // The codec turns every code point it lacks, a surrogate pair included,
    // into one "?".
    return codec->fromUnicode(text);
}

WriteOutcome networkUnsupported(const QString&, const QByteArray&) {
    return WriteOutcome::failed(QStringLiteral("сетевые папки пока не поддерживаются"));
}

FileAppender::FileAppender(QString appName, QString dataHome, Messages& messages)
    : appName_(std::move(appName)), dataHome_(std::move(dataHome)), messages_(messages),
      pendingFile_(dataHome_ + QLatin1Char('/') + appName_ + QStringLiteral("/pending")) {}

bool FileAppender::append(const QString& path, const QString& text) {
    if (!started_) {
        started_ = true;
        QDir().mkpath(defaultResultsFolder(appName_, dataHome_));
        pending_ = pendingFile_.load();
    }
    const QHash<QString, WriteOutcome> stillFailing = deliverPending();
    const PendingRecord record{path, text};
    const ResultsTarget target = resolveResultsPath(path, appName_, dataHome_);
    // A file that still has records waiting takes new ones only behind them.
    const auto waiting = stillFailing.constFind(target.path);
    const WriteOutcome outcome = waiting != stillFailing.cend() ? *waiting : write(target, text);
    if (outcome.ok)
        return true;
    keep(record, target, outcome);
    return false;
}

WriteOutcome FileAppender::write(const ResultsTarget& target, const QString& text) {
    const QByteArray bytes = toWindows1251(text);
    if (target.kind != ResultsTarget::Kind::Network)
        return appendDurably(target.path, bytes);
    const auto resting = networkResting_.constFind(target.path);
    if (resting != networkResting_.cend() && !resting->hasExpired())
        return WriteOutcome::failed(
            QStringLiteral("нет связи с компьютером учителя, повторная попытка чуть позже"));
    const WriteOutcome outcome = networkWriter_(target.path, bytes);
    if (outcome.ok)
        networkResting_.remove(target.path);
    else
        networkResting_.insert(target.path, QDeadlineTimer(networkRetryPauseMs_));
    return outcome;
}

QHash<QString, WriteOutcome> FileAppender::deliverPending() {
    QHash<QString, WriteOutcome> failing;
    if (pending_.isEmpty())
        return failing;
    QList<PendingRecord> remaining;
    for (const PendingRecord& record : std::as_const(pending_)) {
        const ResultsTarget target = resolveResultsPath(record.path, appName_, dataHome_);
        if (failing.contains(target.path)) {
            remaining.append(record);
            continue;
        }
        const WriteOutcome outcome = write(target, record.text);
        if (!outcome.ok) {
            failing.insert(target.path, outcome);
            remaining.append(record);
        }
    }
    if (remaining.size() != pending_.size()) {
        pending_ = remaining;
        pendingFile_.save(pending_);
    }
    return failing;
}

void FileAppender::keep(const PendingRecord& record, const ResultsTarget& target,
                        const WriteOutcome& why) {
    pending_.append(record);
    // Should the pending file fail too, the records still wait in memory and
    // are delivered later in this run.
    const WriteOutcome kept = pendingFile_.save(pending_);
    tellUser(record, target, why, kept);
}

void FileAppender::tellUser(const PendingRecord& record, const ResultsTarget& target,
                            const WriteOutcome& why, const WriteOutcome& kept) {
    if (warned_ && (kept.ok || warnedNotKept_))
        return;
    warned_ = true;
    QString where = QStringLiteral("«%1»").arg(record.path);
    if (target.kind == ResultsTarget::Kind::Local && target.path != record.path)
        where += QStringLiteral(" (на этом компьютере — «%1»)").arg(target.path);
    QString text =
        QStringLiteral("Не удалось записать результаты в файл %1: %2.\n\n").arg(where, why.reason);
    if (kept.ok) {
        text += QStringLiteral("Записи не потеряны: они сохранены и будут дописаны в этот файл, "
                               "как только он станет доступен.");
    } else {
        warnedNotKept_ = true;
        text += QStringLiteral("Сохранить записи для повторной попытки в «%1» тоже не удалось: %2. "
                               "Пока программа работает, они хранятся в памяти и будут дописаны, "
                               "как только файл станет доступен.")
                    .arg(pendingFile_.fileName(), kept.reason);
    }
    messages_.warn(QStringLiteral("Результаты не записаны"), text);
}

} // namespace platform

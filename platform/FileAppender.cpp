/*
 * Encodes the program's result records in Windows-1251 and hands them to the Outbox, which
 * delivers them on its own thread. This side tells the pupil, once each, when a file refuses
 * records or when the journal cannot keep them, and it reports what is still waiting. The
 * constructor moves records from an older pending file into the outbox and asks for delivery of
 * whatever earlier runs left. awaitDelivery() polls the outbox's status against the request number
 * from deliverNow() instead of blocking, and waitForDelivery() wraps it in a local event loop.
 */
#include "platform/FileAppender.h"

#include "platform/Paths.h"
#include "platform/PendingRecords.h"
#include "platform/RawFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QTextCodec>
#include <QTimer>

namespace platform {

QByteArray toWindows1251(const QString& text) {
    // The codec is looked up once and shared by every call.
    static QTextCodec* const codec = QTextCodec::codecForName("Windows-1251");
    // The codec turns every code point it lacks, a surrogate pair included,
    // into one "?".
    return codec->fromUnicode(text);
}

namespace {

QString quoted(const QString& path) {
    return QStringLiteral("«%1»").arg(QDir::toNativeSeparators(path));
}

// "1 запись", "3 записи", "12 записей".
QString records(int n) {
    // Picks the Russian plural form. A last two digits of 11 to 14 take the many form; otherwise a
    // last digit of 1 takes the single form and 2 to 4 the few form. Example: 21 gives «запись»,
    // 112 gives «записей» and 34 gives «записи».
    const int tens = n % 100, ones = n % 10;
    const char* word = (tens >= 11 && tens <= 14) ? "записей"
                       : ones == 1                ? "запись"
                       : (ones >= 2 && ones <= 4) ? "записи"
                                                  : "записей";
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(word));
}

// The local path is added only when it is given and differs from the path as written.
QString where(const QString& path, const QString& localPath) {
    QString text = quoted(path);
    if (!localPath.isEmpty() && localPath != path)
        text += QStringLiteral(" (на этом компьютере — %1)").arg(quoted(localPath));
    return text;
}

} // namespace

// drives_ is declared before outbox_, so it is set (by default from the account) before the outbox
// is built with it.
FileAppender::FileAppender(QString appName, QString dataHome, Messages& messages,
                           TargetOpener opener, QString drives)
    : appName_(std::move(appName)), dataHome_(std::move(dataHome)),
      drives_(drives.isEmpty() ? accountDrives(appName_, dataHome_) : std::move(drives)),
      messages_(messages), outbox_(appName_, dataHome_, drives_, std::move(opener)) {
    RawFile::makeFolders(defaultResultsFolder(drives_));
    // Because the connection goes through context_, the handler runs on this object's thread
    // whatever thread the outbox emits from.
    QObject::connect(outbox_.events(), &OutboxWorker::refused, &context_,
                     [this](const QString& path, const QString& localPath, const QString& reason) {
                         tellRefused(path, localPath, reason);
                     });
    // Records that an earlier version of the program kept for later.
    const QString older = dataHome_ + QLatin1Char('/') + appName_ + QStringLiteral("/pending");
    if (QFile::exists(older)) {
        bool all = true;
        for (const PendingRecord& r : PendingFile(older).load())
            all = outbox_.keep(r.path, toWindows1251(r.text)).ok && all;
        if (all)
            QFile::remove(older);
    }
    outbox_.deliverSoon(); // what earlier runs left
}

FileAppender::~FileAppender() = default;

bool FileAppender::append(const QString& path, const QString& text) {
    const WriteOutcome kept = outbox_.keep(path, toWindows1251(text));
    // Delivery is asked for even when keeping failed, since the record is still held in memory.
    outbox_.deliverSoon();
    if (!kept.ok)
        tellNotKept(kept.reason);
    return kept.ok;
}

QString FileAppender::startWarning() const {
    const WriteOutcome prepared = outbox_.prepared();
    if (prepared.ok)
        return {};
    return QStringLiteral(
               "Программа не может сохранять записи урока на этом компьютере: в папку %1 нельзя "
               "писать (%2).\n\nПока файл результатов доступен, записи попадают прямо в него, но "
               "если он окажется недоступен, записи урока пропадут. Позовите учителя, прежде чем "
               "начинать урок.")
        .arg(quoted(outbox_.journal().folder()), prepared.reason);
}

// Only the first refusal is shown. The second paragraph depends on whether anything lives only in
// memory: records unkept now, or a keep failure told earlier.
void FileAppender::tellRefused(const QString& path, const QString& localPath,
                               const QString& reason) {
    if (toldRefused_)
        return;
    toldRefused_ = true;
    QString text = QStringLiteral("Не удалось записать результаты в файл %1: %2.\n\n")
                       .arg(where(path, localPath), reason);
    if (outbox_.unkeptCount() == 0 && !toldNotKept_)
        text += QStringLiteral("Записи не потеряны: они сохранены на этом компьютере и будут "
                               "дописаны в этот файл, как только он станет доступен.");
    else
        text += QStringLiteral("Сохранить записи на этом компьютере тоже не удалось, поэтому "
                               "они хранятся только в памяти: они будут дописаны, как только "
                               "файл станет доступен, но пропадут, если программа закроется "
                               "раньше. Позовите учителя.");
    messages_.warn(QStringLiteral("Результаты не записаны"), text);
}

void FileAppender::tellNotKept(const QString& reason) {
    if (toldNotKept_)
        return;
    toldNotKept_ = true;
    // A journal that failed at the start was told of before the lesson.
    if (!outbox_.prepared().ok)
        return;
    messages_.warn(QStringLiteral("Результаты не записаны"),
                   QStringLiteral("Не удалось сохранить запись на этом компьютере в %1: %2.\n\n"
                                  "Записи хранятся в памяти и будут дописаны в файл результатов, "
                                  "как только это станет возможно, но пропадут, если программа "
                                  "закроется раньше. Позовите учителя.")
                       .arg(quoted(journalFileName()), reason));
}

void FileAppender::awaitDelivery(int timeoutMs, std::function<void(bool)> done) {
    // Delivery counts as done only once status.served has reached this request number and nothing
    // is waiting or unkept.
    const quint64 request = outbox_.deliverNow();
    const QDeadlineTimer deadline(timeoutMs);
    // The status is checked every 10 ms on this thread. The timer is parented to context_ and
    // deletes itself once done is called, so done never runs before awaitDelivery returns.
    auto* poll = new QTimer(&context_);
    poll->callOnTimeout([this, poll, request, deadline, done = std::move(done)] {
        const OutboxStatus status = outbox_.status();
        const bool delivered =
            status.served >= request && status.waiting() == 0 && status.unkept.isEmpty();
        if (!delivered && !deadline.hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        done(delivered);
    });
    poll->start(10);
}

bool FileAppender::waitForDelivery(int timeoutMs) {
    // A local event loop keeps the poll timer and the outbox's signals handled while waiting.
    QEventLoop loop;
    bool delivered = false;
    awaitDelivery(timeoutMs, [&](bool ok) {
        delivered = ok;
        loop.quit();
    });
    loop.exec();
    return delivered;
}

QString FileAppender::waitingReport() const {
    const OutboxStatus status = outbox_.status();
    if (status.waiting() == 0 && status.unkept.isEmpty())
        return {};
    QString text;
    if (status.waiting() > 0) {
        text += QStringLiteral("Не все записи урока попали в файл результатов:\n");
        // Network files show only their path; for other files the local file is added when it
        // differs from the path.
        for (const WaitingFile& f : status.files)
            text += QStringLiteral("• %1 — %2%3\n")
                        .arg(where(f.path, f.network ? QString() : f.file), records(f.waiting),
                             f.reason.isEmpty() ? QString() : QStringLiteral(": ") + f.reason);
        text += QStringLiteral("\nОни сохранены на этом компьютере в %1 и будут дописаны в файл "
                               "при следующем запуске программы на этом компьютере.")
                    .arg(quoted(journalFileName()));
    }
    if (!status.unkept.isEmpty()) {
        if (!text.isEmpty())
            text += QStringLiteral("\n\n");
        text += QStringLiteral("%1 не удалось сохранить даже на этом компьютере (%2): после "
                               "закрытия программы они пропадут. Перепишите их:\n")
                    .arg(records(int(status.unkept.size())), status.unkeptReason);
        // Unkept records are decoded back from Windows-1251, joined, trimmed and cut to 2000
        // characters for the message.
        static QTextCodec* const codec = QTextCodec::codecForName("Windows-1251");
        QString texts;
        for (const UnkeptRecord& r : status.unkept)
            texts += codec->toUnicode(r.bytes);
        text += texts.trimmed().left(2000);
    }
    return text;
}

} // namespace platform

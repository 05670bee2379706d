#pragma once

// What the results tests look at: files byte for byte, the records waiting in
// the outbox's journal, and a root that obeys file permissions.

#include "platform/PendingJournal.h"

#include <QFile>
#include <QTextCodec>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace probe {

inline QByteArray contentOf(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline bool writeFile(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The records waiting in the journal of <dataHome>/zv/outbox, each as
// "path=text" with the text decoded from Windows-1251.
inline QStringList waiting(const QString& dataHome) {
    platform::JournalContent content;
    platform::PendingJournal(dataHome + "/zv/outbox").read(content);
    QStringList records;
    QTextCodec* codec = QTextCodec::codecForName("Windows-1251");
    for (const platform::JournalRecord& r : std::as_const(content.records))
        if (!r.delivered)
            records << r.path + '=' + codec->toUnicode(r.bytes);
    return records;
}

// Root writes wherever it likes; a pupil does not. As root, drops the
// capabilities that pass over file permissions, for this thread and the
// threads it starts from now on, so that a read-only folder stops the
// program's writes as it stops a pupil's. False when they could not be dropped.
inline bool obeyFilePermissions() {
#ifdef Q_OS_LINUX
    if (geteuid() != 0)
        return true;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        data[cap / 32].effective &= ~(1u << (cap % 32));
    return syscall(SYS_capset, &header, data) == 0;
#else
    return true;
#endif
}

} // namespace probe

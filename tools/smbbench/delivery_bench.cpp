// The delivery rate of records waiting in the outbox: N records are kept in
// the journal while their file cannot be reached, then the outbox delivers
// them, to a file on this computer and to one in a shared folder of a private
// Samba server (tests/smb/serve.sh):
//   zv_delivery_bench [records]
// Prints how fast records are kept and delivered, in records per second.

#include "SambaServer.h"
#include "platform/FileAppender.h"
#include "platform/Paths.h"
#include "platform/SmbWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

using namespace platform;

namespace {

TargetOpener opener(int smbPort) {
    return [smbPort](const ResultsTarget& target) {
        return target.kind == ResultsTarget::Kind::Network ? SmbWriter(smbPort).target(target.path)
                                                           : localTarget(target.path);
    };
}

void measure(const char* what, const QString& path, int smbPort, int records) {
    QTemporaryDir home;
    const PendingJournal journal(home.path() + "/zv/outbox");
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < records; ++i)
        journal.keep(path, toWindows1251(QStringLiteral(" Н1 - да, %1").arg(i)));
    const double keptS = t.nsecsElapsed() / 1e9;
    Outbox outbox("zv", home.path(), accountDrives("zv", home.path()), opener(smbPort));
    t.restart();
    outbox.deliverNow();
    while (outbox.status().served == 0 || outbox.status().waiting() > 0) {
        if (t.hasExpired(600000)) {
            std::printf("%s: not delivered in 10 minutes\n", what);
            return;
        }
        QThread::msleep(2);
    }
    const double deliveredS = t.nsecsElapsed() / 1e9;
    std::printf("%-28s %d records: kept %.0f records/s, delivered %.0f records/s (%.2f s)\n", what,
                records, records / keptS, records / deliveredS, deliveredS);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int records = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    QTemporaryDir local;
    measure("file on this computer", local.path() + "/ms.txt", 0, records);
    SambaServer server;
    if (const QString error = server.start(); !error.isEmpty()) {
        std::printf("the Samba server did not start: %s\n", qPrintable(error));
        return 1;
    }
    measure("file in a shared folder", R"(\\127.0.0.1\Test\1.txt)", server.port(), records);
    return 0;
}

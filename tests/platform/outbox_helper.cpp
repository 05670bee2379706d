// A copy of the program's outbox for the tests that need processes of their
// own: one killed at chosen moments of a delivery, two writing one file.
//
//   outbox_helper deliver <data home> <smb port> <step> <count>
//     Delivers the records waiting in <data home>/zv/outbox, each record in
//     pieces of 7 bytes, 5 records a batch, and kills itself with SIGKILL at
//     the count-th moment of the step (opened, intent, piece, finished,
//     noted; "never" to finish). Exits with 0 once nothing waits.
//   outbox_helper append <data home> <smb port> <path> <prefix> <count> [<drives>]
//     Appends <count> records "<prefix><number>," through the program's
//     results file, drive paths under <drives> when given, and waits until
//     they are in it. Exits with 0 then.

#include "platform/FileAppender.h"
#include "platform/Paths.h"
#include "platform/SmbWriter.h"

#include <QCoreApplication>
#include <QThread>
#include <csignal>
#include <cstdio>

using namespace platform;

namespace {

class Quiet : public Messages {
public:
    void warn(const QString&, const QString& text) override {
        std::fprintf(stderr, "warning: %s\n", qPrintable(text));
    }
};

TargetOpener opener(int smbPort) {
    return [smbPort](const ResultsTarget& target) {
        if (target.kind == ResultsTarget::Kind::Local)
            return localTarget(target.path);
        SmbWriter::Options o;
        o.port = smbPort;
        return SmbWriter(o).target(target.path);
    };
}

int deliver(const QString& home, int smbPort, const QString& killStep, int killCount) {
    const QStringList steps = {"opened", "intent", "piece", "finished", "noted"};
    PendingJournal journal(home + "/zv/outbox");
    Delivery delivery(journal, opener(smbPort), accountDrives("zv", home));
    delivery.setPieceSize(7);
    delivery.setBatchLimit(5);
    int seen = 0;
    delivery.setTrace([&](DeliveryStep step) {
        if (steps.value(int(step)) == killStep && ++seen == killCount)
            std::raise(SIGKILL);
    });
    RawFile turn;
    while (!journal.takeTurn(turn))
        QThread::msleep(10);
    for (int tries = 0; tries < 100; ++tries) {
        const Delivery::Pass pass = delivery.pass([](const QString&) { return true; });
        for (const WaitingFile& f : pass.refusals)
            std::fprintf(stderr, "refused: %s\n", qPrintable(f.reason));
        if (pass.journal.ok && pass.waiting.isEmpty())
            return journal.compact().ok ? 0 : 1;
    }
    return 1;
}

int append(const QString& home, int smbPort, const QString& path, const QString& prefix, int count,
           const QString& drives) {
    Quiet messages;
    FileAppender file("zv", home, messages, opener(smbPort), drives);
    for (int i = 1; i <= count; ++i)
        if (!file.append(path, QStringLiteral("%1%2,").arg(prefix).arg(i, 3, 10, QLatin1Char('0'))))
            return 1;
    return file.waitForDelivery(120000) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 6 && a[1] == "deliver")
        return deliver(a[2], a[3].toInt(), a[4], a[5].toInt());
    if ((a.size() == 7 || a.size() == 8) && a[1] == "append")
        return append(a[2], a[3].toInt(), a[4], a[5], a[6].toInt(), a.value(7));
    std::fputs("usage: outbox_helper deliver <home> <port> <step> <count>\n"
               "       outbox_helper append <home> <port> <path> <prefix> <count> [<drives>]\n",
               stderr);
    return 64;
}

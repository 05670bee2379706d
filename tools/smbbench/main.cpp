// How long a failed write of a record to a network results file holds up the
// outbox's delivery thread (the windows never wait for it), for the ways a
// teacher's computer can fail to take it:
//   zv_smb_bench [runs]
// Prints the median and the longest time of each case in milliseconds.

#include "platform/SmbWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
void measure(const char* what, const platform::SmbWriter& writer, const QString& path, int runs) {
    std::vector<qint64> ms;
    QString reason;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const platform::WriteOutcome outcome = writer.append(path, "record");
        ms.push_back(timer.elapsed());
        reason = outcome.ok ? QStringLiteral("(written)") : outcome.reason;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-40s median %5lld ms, longest %5lld ms  [%s]\n", what,
                static_cast<long long>(ms[ms.size() / 2]), static_cast<long long>(ms.back()),
                qPrintable(reason));
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    // A port where nothing listens: the connection is refused at once.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int closedPort = probe.serverPort();
    probe.close();
    measure("nothing listens (refused)", platform::SmbWriter(closedPort),
            "\\\\127.0.0.1\\Test\\1.txt", runs);

    // A server that takes the connection and never answers.
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost, 0);
    measure("server takes the connection, never answers", platform::SmbWriter(silent.serverPort()),
            "\\\\127.0.0.1\\Test\\1.txt", runs);

    measure("unknown computer name", platform::SmbWriter(), "\\\\no-such-teacher-pc\\Test\\1.txt",
            runs);
    return 0;
}

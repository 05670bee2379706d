// The outbox across processes, locally and on a real Samba server:
//  - a delivery killed with SIGKILL at a seeded table of moments (inside the
//    delivery, and at random times from outside) leaves the file a part of
//    the records in order at every kill, and all of them once after recovery;
//  - two processes appending 200 records each to one file keep all 400 whole.

#include "OutboxProbe.h"
#include "SambaServer.h"
#include "platform/FileAppender.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <random>

using probe::contentOf;

class OutboxProcessesTest : public QObject {
    Q_OBJECT

    SambaServer server_;
    QTemporaryDir dir_;

    // Where a row's file is: on this computer, or in the server's share.
    QString pathFor(bool network, const QString& name) const {
        return network ? "\\\\127.0.0.1\\Test\\" + name : dir_.path() + '/' + name;
    }
    QString fileFor(bool network, const QString& name) const {
        return network ? server_.share() + '/' + name : dir_.path() + '/' + name;
    }
    QStringList helperArguments(const QString& home, const QStringList& rest) const {
        return QStringList{home, QString::number(server_.port())} + rest;
    }

private slots:
    void initTestCase() {
        const QString error = server_.start();
        if (!error.isEmpty())
            QFAIL(qPrintable("the test's Samba server did not start: " + error));
    }

    void killedDeliveriesLeaveEachRecordOnceInOrder_data() {
        QTest::addColumn<bool>("network");
        QTest::newRow("file on this computer") << false;
        QTest::newRow("file in a shared folder") << true;
    }
    void killedDeliveriesLeaveEachRecordOnceInOrder() {
        QFETCH(bool, network);
        const QString home = dir_.path() + "/crash-" + QTest::currentDataTag();
        const QString path = pathFor(network, "crash.txt");
        const QString file = fileFor(network, "crash.txt");
        platform::PendingJournal journal(home + "/zv/outbox");
        QByteArray expected;
        for (int i = 0; i < 400; ++i) {
            const QByteArray record = QString(" №%1%2,").arg(i).arg(QString(i % 13, 'x')).toUtf8();
            QVERIFY(journal.keep(path, record).ok);
            expected += record;
        }
        // The seeded table: a step and its count, or (from outside) a time.
        std::mt19937 random(1913);
        const QStringList steps = {"opened", "intent", "piece", "finished", "noted"};
        int kills = 0, killsFromOutside = 0;
        for (int run = 0; run < 24; ++run) {
            QProcess helper;
            const bool fromOutside = run % 4 == 3;
            const QString step = fromOutside ? "never" : steps[int(random() % steps.size())];
            const int count = 1 + int(random() % 3);
            helper.start(ZV_OUTBOX_HELPER,
                         QStringList{"deliver"} +
                             helperArguments(home, {step, QString::number(count)}));
            QVERIFY(helper.waitForStarted());
            if (fromOutside) {
                // A random moment soon after the file has begun to grow.
                const qint64 before = QFileInfo(file).size();
                for (int i = 0; i < 5000 && QFileInfo(file).size() == before; ++i)
                    QThread::usleep(1000);
                QThread::usleep(random() % 20000);
                ::kill(pid_t(helper.processId()), SIGKILL);
            }
            QVERIFY(helper.waitForFinished(60000));
            if (helper.exitStatus() == QProcess::CrashExit)
                ++(fromOutside ? killsFromOutside : kills);
            else
                QCOMPARE(helper.exitCode(), 0);
            const QByteArray now = contentOf(file);
            QVERIFY2(now == "<missing>" || expected.startsWith(now),
                     qPrintable(QString("run %1 (%2 %3), the file ends: %4")
                                    .arg(run)
                                    .arg(step)
                                    .arg(count)
                                    .arg(QString::fromUtf8(now.right(200)))));
        }
        // A kill from outside may come after a run has finished on a busy
        // machine; the kills at chosen steps come every time.
        qInfo("killed at a step %d times, from outside %d times", kills, killsFromOutside);
        QVERIFY2(kills >= 12, qPrintable(QString("only %1 runs were killed at a step").arg(kills)));
        QProcess last;
        last.start(ZV_OUTBOX_HELPER,
                   QStringList{"deliver"} + helperArguments(home, {"never", "0"}));
        QVERIFY(last.waitForFinished(60000));
        QCOMPARE(last.exitCode(), 0);
        QCOMPARE(contentOf(file), expected);
        QCOMPARE(probe::waiting(home), QStringList());
        QVERIFY(!QFile::exists(file + ".lock"));
    }

    void twoWritersKeepEveryRecord_data() {
        QTest::addColumn<bool>("network");
        QTest::addColumn<bool>("oneAccount");
        QTest::newRow("file on this computer, two accounts") << false << false;
        QTest::newRow("file on this computer, one account") << false << true;
        QTest::newRow("file in a shared folder, two computers") << true << false;
    }
    void twoWritersKeepEveryRecord() {
        QFETCH(bool, network);
        QFETCH(bool, oneAccount);
        const QString name = QString("two-%1.txt").arg(QTest::currentDataTag()).replace(' ', '-');
        const QString path = pathFor(network, name), file = fileFor(network, name);
        QProcess writers[2];
        for (int w = 0; w < 2; ++w) {
            const QString home =
                dir_.path() + "/home-" + name + (oneAccount ? "" : QString::number(w));
            writers[w].setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writers[w].start(ZV_OUTBOX_HELPER,
                             QStringList{"append"} +
                                 helperArguments(home, {path, w == 0 ? "A" : "B", "200"}));
        }
        for (QProcess& writer : writers) {
            QVERIFY(writer.waitForFinished(180000));
            QCOMPARE(writer.exitCode(), 0);
        }
        const QString content = QString::fromLatin1(contentOf(file));
        QStringList a, b;
        for (const QRegularExpressionMatch& m :
             QRegularExpression("([AB])(\\d{3}),").globalMatch(content))
            (m.captured(1) == "A" ? a : b) << m.captured(2);
        QCOMPARE(content.size(), 400 * 5);
        QCOMPARE(a.size(), 200);
        QCOMPARE(b.size(), 200);
        for (int i = 0; i < 200; ++i) {
            QCOMPARE(a[i].toInt(), i + 1);
            QCOMPARE(b[i].toInt(), i + 1);
        }
    }
};

QTEST_GUILESS_MAIN(OutboxProcessesTest)
#include "tst_outbox_processes.moc"

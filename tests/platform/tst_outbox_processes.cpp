// The outbox across processes, locally and on a real Samba server:
//  - a delivery killed with SIGKILL at a seeded table of moments (inside the
//    delivery, and at random times from outside) leaves the file a part of
//    the records in order at every kill, and all of them once after recovery;
//  - two processes appending 200 records each to one file keep all 400 whole,
//    also two accounts writing to the computer's one file.

#include "OutboxProbe.h"
#include "SambaServer.h"
#include "platform/FileAppender.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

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
        everyRecordWholeInOrder(contentOf(file), 200);
    }

    // Two accounts of one computer append at once to its one results file,
    // in the folder of drives that their group shares (setgid and sticky, as
    // the package makes it), each with a umask that keeps everything to
    // itself. As root they are two other users in one group; otherwise two
    // homes of this account.
    void twoAccountsShareTheComputersFile() {
        const bool root = ::geteuid() == 0;
        const uint group = root ? 61000 : ::getegid();
        const QString drives = dir_.path() + "/computer/drives";
        const QString folder = drives + "/C/Program Files";
        QVERIFY(QDir().mkpath(folder));
        for (const QString& f : {dir_.path(), dir_.path() + "/computer"})
            QVERIFY(::chmod(QFile::encodeName(f).constData(), 0755) == 0);
        // A copy of the helper that the other users may run wherever the
        // build folder is.
        const QString helper = dir_.path() + "/outbox_helper";
        QVERIFY(QFile::exists(helper) || QFile::copy(ZV_OUTBOX_HELPER, helper));
        for (const QString& f : {drives, drives + "/C", folder}) {
            QVERIFY(::chown(QFile::encodeName(f).constData(), ::geteuid(), group) == 0);
            QVERIFY(::chmod(QFile::encodeName(f).constData(), 03770) == 0);
        }
        QProcess writers[2];
        for (int w = 0; w < 2; ++w) {
            const uint account = 61001 + w;
            const QString home = dir_.path() + "/account-" + QString::number(w);
            QVERIFY(QDir().mkpath(home));
            if (root)
                QVERIFY(::chown(QFile::encodeName(home).constData(), account, account) == 0);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("HOME", home);
            env.remove("XDG_DATA_HOME");
            env.remove("XDG_CONFIG_HOME");
            writers[w].setProcessEnvironment(env);
            writers[w].setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QStringList asAccount;
            if (root)
                asAccount = {"setpriv", "--reuid=" + QString::number(account),
                             "--regid=" + QString::number(account),
                             "--groups=" + QString::number(group)};
            writers[w].start("sh", QStringList{"-c", "umask 077 && exec \"$@\"", "sh"} + asAccount +
                                       QStringList{helper, "append"} +
                                       helperArguments(home, {R"(C:\Program Files\ms.txt)",
                                                              w == 0 ? "A" : "B", "200", drives}));
        }
        for (QProcess& writer : writers) {
            QVERIFY(writer.waitForFinished(180000));
            QCOMPARE(writer.exitCode(), 0);
        }
        const QString file = folder + "/ms.txt";
        everyRecordWholeInOrder(contentOf(file), 200);
        struct stat made {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &made), 0);
        QCOMPARE(uint(made.st_gid), group);
        QCOMPARE(made.st_mode & 07777, mode_t(0660));
        if (root)
            QVERIFY(made.st_uid == 61001 || made.st_uid == 61002);
    }

private:
    // Records "A001," .. and "B001," .., each whole and each writer's in order.
    static void everyRecordWholeInOrder(const QByteArray& bytes, int each) {
        const QString content = QString::fromLatin1(bytes);
        QStringList a, b;
        for (const QRegularExpressionMatch& m :
             QRegularExpression("([AB])(\\d{3}),").globalMatch(content))
            (m.captured(1) == "A" ? a : b) << m.captured(2);
        QCOMPARE(content.size(), 2 * each * 5);
        QCOMPARE(a.size(), each);
        QCOMPARE(b.size(), each);
        for (int i = 0; i < each; ++i) {
            QCOMPARE(a[i].toInt(), i + 1);
            QCOMPARE(b[i].toInt(), i + 1);
        }
    }
};

QTEST_GUILESS_MAIN(OutboxProcessesTest)
#include "tst_outbox_processes.moc"

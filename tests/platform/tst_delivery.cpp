// Delivery after a crash: the journal holds a batch's intent (the file's size
// before it) but not its delivery, and the file holds whatever the crash
// left. Records found whole are not appended again, a record cut short at
// the end is cut off, and everything ends in the file once, in order.

#include "OutboxProbe.h"
#include "platform/Delivery.h"
#include "platform/Paths.h"

#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {
const QByteArray old = "old\r\n", a = " Н1 - да,", b = " Н1 - нет,", x = "[other]";
} // namespace

class DeliveryTest : public QObject {
    Q_OBJECT

private slots:
    void aBatchCutOffByACrashEndsOnceInOrder_data() {
        QTest::addColumn<QByteArray>("left");     // the file after the crash
        QTest::addColumn<bool>("firstNoted");     // the first record's delivery was noted
        QTest::addColumn<bool>("compacted");      // the journal was compacted since
        QTest::addColumn<QByteArray>("expected"); // the file after delivery
        QTest::newRow("before the first append") << old << false << false << old + a + b;
        QTest::newRow("after the first record") << old + a << false << false << old + a + b;
        QTest::newRow("half-way through the second")
            << old + a + b.left(5) << false << false << old + a + b;
        QTest::newRow("after the whole batch") << old + a + b << false << false << old + a + b;
        QTest::newRow("half-way, the first noted, compacted")
            << old + a + b.left(5) << true << true << old + a + b;
        QTest::newRow("another writer appended since")
            << old + x << false << false << old + x + a + b;
        QTest::newRow("the teacher emptied the file") << QByteArray() << false << false << a + b;
    }
    void aBatchCutOffByACrashEndsOnceInOrder() {
        QFETCH(QByteArray, left);
        QFETCH(bool, firstNoted);
        QFETCH(bool, compacted);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        const QString file = dir.path() + "/log.txt";
        PendingJournal journal(dir.path() + "/outbox");
        QVERIFY(journal.keep(file, a).ok && journal.keep(file, b).ok);
        JournalContent content;
        QVERIFY(journal.read(content).ok);
        QCOMPARE(content.records.size(), 2);
        const quint64 idA = content.records[0].id, idB = content.records[1].id;
        QVERIFY(journal.noteIntent({old.size(), {idA, idB}}).ok);
        if (firstNoted)
            QVERIFY(journal.noteDelivered({idA}).ok);
        if (compacted)
            QVERIFY(journal.compact(0).ok);
        QVERIFY(probe::writeFile(file, left));

        Delivery delivery(journal, openLocalOnly, platform::accountDrives("zv", dir.path()));
        const Delivery::Pass pass = delivery.pass([](const QString&) { return true; });
        QVERIFY(pass.journal.ok);
        QVERIFY(pass.refusals.isEmpty());
        QCOMPARE(probe::contentOf(file), expected);
        QVERIFY(journal.read(content).ok);
        QCOMPARE(content.waiting(), 0);
    }
};

QTEST_GUILESS_MAIN(DeliveryTest)
#include "tst_delivery.moc"

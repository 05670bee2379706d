// Results files in a shared folder of another computer: network paths, and
// records written to a real Samba server — appended at the end, in order, and
// kept while the server is away.

#include "Fakes.h"
#include "SambaServer.h"
#include "platform/FileAppender.h"
#include "platform/PendingRecords.h"
#include "platform/SmbWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using platform::FileAppender;
using platform::SmbWriter;

namespace {
QByteArray contentOf(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

class SmbWriterTest : public QObject {
    Q_OBJECT

    SambaServer server_;
    QTemporaryDir data_;

    QString path(const QString& file) const { return "\\\\127.0.0.1\\Test\\" + file; }
    QString onServer(const QString& file) const { return server_.share() + '/' + file; }
    SmbWriter writer() const { return SmbWriter(server_.port()); }

    std::unique_ptr<FileAppender> appender(fakes::Messages& messages) const {
        auto a = std::make_unique<FileAppender>("zv", data_.path(), messages);
        a->setNetworkWriter(
            [w = writer()](const QString& p, const QByteArray& b) { return w.append(p, b); });
        a->setNetworkRetryPause(100);
        return a;
    }

private slots:
    void initTestCase() {
        const QString error = server_.start();
        if (!error.isEmpty())
            QFAIL(qPrintable("the test's Samba server did not start: " + error));
    }

    void networkPathsBecomeSmbAddresses_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("url");
        QTest::newRow("file in the share")
            << "\\\\T1\\Test\\1.txt" << true << QByteArray("smb://T1/Test/1.txt");
        QTest::newRow("folders in the share")
            << "\\\\T1\\Test\\a b\\2.txt" << true << QByteArray("smb://T1/Test/a%20b/2.txt");
        QTest::newRow("signs that mean something in an address")
            << "\\\\T1\\Test\\?#%.txt" << true << QByteArray("smb://T1/Test/%3F%23%25.txt");
        QTest::newRow("Cyrillic computer name")
            << "\\\\Учитель\\Test\\1.txt" << true
            << QByteArray("smb://%D0%A3%D1%87%D0%B8%D1%82%D0%B5%D0%BB%D1%8C/Test/1.txt");
        QTest::newRow("two backslashes alone") << "\\\\" << false << QByteArray();
        QTest::newRow("no file name") << "\\\\T1\\Test" << false << QByteArray();
        QTest::newRow("empty part") << "\\\\T1\\\\Test\\1.txt" << false << QByteArray();
        QTest::newRow("trailing backslash") << "\\\\T1\\Test\\" << false << QByteArray();
    }
    void networkPathsBecomeSmbAddresses() {
        QFETCH(QString, path);
        QFETCH(bool, valid);
        QFETCH(QByteArray, url);
        const platform::SmbAddress address = platform::smbAddress(path);
        QCOMPARE(address.valid, valid);
        QCOMPARE(address.url, url);
    }

    void anIncompleteAddressFailsWithAReason() {
        const platform::WriteOutcome outcome = writer().append("\\\\", "x");
        QVERIFY(!outcome.ok);
        QVERIFY(outcome.reason.contains("неполный"));
    }

    // The server does not take "append" from the open call on its word: a
    // second record must land after the first, also in a file that was
    // already there.
    void recordsAreAppendedAtTheEnd() {
        QFile existing(onServer("old.txt"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("before\r\n");
        existing.close();
        for (const QString file : {"new.txt", "old.txt"}) {
            for (const char* record : {"first,", " second"}) {
                const platform::WriteOutcome outcome = writer().append(path(file), record);
                QVERIFY2(outcome.ok, qPrintable(outcome.reason));
            }
        }
        QCOMPARE(contentOf(onServer("new.txt")), QByteArray("first, second"));
        QCOMPARE(contentOf(onServer("old.txt")), QByteArray("before\r\nfirst, second"));
    }

    void missingFolderOrShareFailsWithAReason_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "\\\\127.0.0.1\\Test\\нет\\1.txt"
                                << "нет общей папки «Test» или папки";
        QTest::newRow("share") << "\\\\127.0.0.1\\Nope\\1.txt"
                               << "«Nope»";
    }
    void missingFolderOrShareFailsWithAReason() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        const platform::WriteOutcome outcome = writer().append(path, "x");
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.reason.contains(reason), qPrintable(outcome.reason));
    }

    // Two lessons of a pupil through the results file: headers and entries
    // arrive in order, in Windows-1251, the second lesson after the first.
    void lessonsArriveInOrder() {
        fakes::Messages messages;
        auto file = appender(messages);
        const QStringList records = {
            "\r\n", "\r\n", "Звуколад      12.03.2008 10:15:32Иванов", " Н1 - да,",  " Н1 - нет,",
            "\r\n", "\r\n", "Звуколад      12.03.2008 11:00:00Иванов", " M1 - yes, "};
        for (const QString& record : records)
            QVERIFY(file->append(path("1.txt"), record));
        QCOMPARE(contentOf(onServer("1.txt")), platform::toWindows1251(records.join(QString())));
        QVERIFY(messages.warnings.isEmpty());
    }

    // With the server away the records wait in the pending file; once it is
    // back they arrive first, in order, followed by the new record.
    void recordsWaitWhileTheServerIsAway() {
        fakes::Messages messages;
        auto file = appender(messages);
        QVERIFY(file->append(path("2.txt"), "a,"));
        server_.stop();
        QVERIFY(!file->append(path("2.txt"), "b,"));
        QVERIFY(!file->append(path("2.txt"), "c,"));
        QCOMPARE(messages.warnings.size(), 1);
        QVERIFY2(messages.warnings[0].contains("не отвечает"), qPrintable(messages.warnings[0]));
        const QList<platform::PendingRecord> kept =
            platform::PendingFile(file->pendingFileName()).load();
        QCOMPARE(kept,
                 (QList<platform::PendingRecord>{{path("2.txt"), "b,"}, {path("2.txt"), "c,"}}));
        QCOMPARE(contentOf(onServer("2.txt")), QByteArray("a,"));

        const QString error = server_.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QTest::qWait(150); // past the pause after the failure
        QVERIFY(file->append(path("2.txt"), "d,"));
        QCOMPARE(contentOf(onServer("2.txt")), QByteArray("a,b,c,d,"));
        QVERIFY(platform::PendingFile(file->pendingFileName()).load().isEmpty());
    }
};

QTEST_GUILESS_MAIN(SmbWriterTest)
#include "tst_smb_writer.moc"

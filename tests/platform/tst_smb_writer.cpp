// Results files in a shared folder of another computer, against a real Samba
// server the test starts itself: network paths, records appended at the end
// in order, and each way the share can refuse them — the file on the server
// checked byte for byte and the journal that keeps the records meanwhile.

#include "Fakes.h"
#include "OutboxProbe.h"
#include "SambaServer.h"
#include "SmallDisk.h"
#include "platform/FileAppender.h"
#include "platform/SmbWriter.h"

#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>

using platform::FileAppender;
using platform::SmbWriter;
using probe::contentOf;

// Ways a share can refuse a record, each with the change that cures it.
enum class ShareBlocker { MissingFolder, FolderInTheWay, ServerStopped, SilentServer, FullDisk };
// Registering the enum lets it serve as a column type in QTest data tables.
Q_DECLARE_METATYPE(ShareBlocker)

class SmbWriterTest : public QObject {
    Q_OBJECT

    SambaServer server_;
    // Each delivery test puts its journal folder here, where refused records wait on this
    // computer.
    QTemporaryDir data_;
    // The port the program's network writes go to: the server's, or one
    // where a listener takes connections and never answers.
    std::shared_ptr<std::atomic<int>> port_ = std::make_shared<std::atomic<int>>(0);
    // Listens on a free local port, but nothing ever reads from its connections, so a writer
    // pointed at it connects and then waits for an answer that never comes.
    QTcpServer silent_;
    // Holds the small mounted filesystem of the full-disk case; it is made in block and released
    // at the end of that test.
    std::unique_ptr<SmallDisk> disk_;

    // Gives the network path a user would type, for the Test share on this computer; onServer
    // gives the same file in the server's own folder, so the test reads what arrived without going
    // through the network.
    QString path(const QString& file) const { return "\\\\127.0.0.1\\Test\\" + file; }
    QString onServer(const QString& file) const { return server_.share() + '/' + file; }
    // Makes a writer with default options that talks to the running server's port.
    SmbWriter writer() const { return SmbWriter(server_.port()); }

    // The lambda copies the shared pointer rather than the port number, so any later change to
    // *port_ by block or cure reaches every SmbWriter the appender makes afterwards; timeoutMs of
    // 1000 limits each try against the silent listener to about a second.
    std::unique_ptr<FileAppender> appender(fakes::Messages& messages, const QString& home) const {
        return std::make_unique<FileAppender>("zv", home, messages,
                                              [port = port_](const platform::ResultsTarget& t) {
                                                  SmbWriter::Options o;
                                                  o.port = *port;
                                                  o.timeoutMs = 1000;
                                                  return SmbWriter(o).target(t.path);
                                              });
    }

    // Puts the blocker in the way of the file; returns what it holds before.
    QByteArray block(ShareBlocker blocker, const QString& file) {
        // The returned bytes are what the file should hold before any record arrives; "<missing>"
        // stands for a file that does not exist, and the test drops it to empty bytes before the
        // final comparison.
        switch (blocker) {
        // The file's folder has never been made on the share, so nothing needs to be done.
        case ShareBlocker::MissingFolder:
            return "<missing>";
        case ShareBlocker::FolderInTheWay:
            // A folder now sits at the file's own path, so the file itself cannot be opened.
            QDir().mkpath(onServer(file));
            return "<missing>";
        case ShareBlocker::ServerStopped:
            probe::writeFile(onServer(file), "old\r\n");
            // The file gets old content before the server stops, so the records must later land
            // after it.
            server_.stop();
            return "old\r\n";
        case ShareBlocker::SilentServer:
            *port_ = silent_.serverPort();
            return "<missing>";
        case ShareBlocker::FullDisk:
            disk_ = std::make_unique<SmallDisk>();
            // The disk is 64 KiB; when it cannot be mounted, the marker returned here makes the
            // test skip this row instead of failing.
            if (const QString error = disk_->mount(onServer("full"), 64 * 1024); !error.isEmpty())
                return "<no disk: " + error.toUtf8() + '>';
            // The test expects the first record to land in the space left after this content and
            // the fill, and the second to be refused.
            probe::writeFile(onServer(file), QByteArray(100, 'o'));
            disk_->fill(1); // a page for the lock file

            return QByteArray(100, 'o');
        }
        // Reached only for a value outside the enum.
        return {};
    }
    // Undoes what block did; the waiting records must then arrive without any further call from
    // the test.
    void cure(ShareBlocker blocker, const QString& file) {
        switch (blocker) {
        case ShareBlocker::MissingFolder:
            QVERIFY(QDir().mkpath(QFileInfo(onServer(file)).absolutePath()));
            break;
        case ShareBlocker::FolderInTheWay:
            QVERIFY(QDir(onServer(file)).removeRecursively());
            break;
        case ShareBlocker::ServerStopped: {
            // A failed QVERIFY2 here returns only from cure, and the test's later comparisons then
            // report the failure.
            const QString error = server_.start();
            QVERIFY2(error.isEmpty(), qPrintable(error));
            break;
        }
        case ShareBlocker::SilentServer:
            *port_ = server_.port();
            break;
        case ShareBlocker::FullDisk:
            disk_->free();
            break;
        }
    }

private slots:
    // Runs once before all tests: the server stays up for the whole run, and the shared port
    // starts out as the server's.
    void initTestCase() {
        const QString error = server_.start();
        if (!error.isEmpty())
            QFAIL(qPrintable("the test's Samba server did not start: " + error));
        *port_ = server_.port();
        // Port 0 lets the system choose a free port, which serverPort() reports later.
        QVERIFY(silent_.listen(QHostAddress::LocalHost, 0));
    }

    // Backslashes become slashes, and every part is percent-encoded as UTF-8: a space becomes %20,
    // and ?, # and % become %3F, %23 and %25. A path needs a host, a share and a file name with no
    // empty part between them; otherwise valid is false and url is empty.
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
        // The path here is two backslashes alone, the same path the table above marks as invalid.
        const platform::WriteOutcome outcome = writer().append("\\\\", "x");
        QVERIFY(!outcome.ok);
        QVERIFY(outcome.reason.contains("неполный"));
    }

    // The server does not take "append" from the open call on its word: a
    // second record must land after the first, also in a file that was
    // already there. No lock file stays behind.
    void recordsAreAppendedAtTheEnd() {
        // old.txt exists beforehand, so appending to a file already on the share is covered too.
        QVERIFY(probe::writeFile(onServer("old.txt"), "before\r\n"));
        // Every record goes through a newly made writer, so each append has to find the current
        // end of the file by itself.
        for (const QString file : {"new.txt", "old.txt"}) {
            for (const char* record : {"first,", " second"}) {
                const platform::WriteOutcome outcome = writer().append(path(file), record);
                QVERIFY2(outcome.ok, qPrintable(outcome.reason));
            }
        }
        QCOMPARE(contentOf(onServer("new.txt")), QByteArray("first, second"));
        QCOMPARE(contentOf(onServer("old.txt")), QByteArray("before\r\nfirst, second"));
        QVERIFY(!QFile::exists(onServer("new.txt.lock")));
    }

    // The reasons are checked as substrings; for a missing share, only the share's name in
    // guillemets is expected.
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

    // A lock file left by a program of this computer that has ended does not
    // hold the file up.
    void aLockLeftByAnEndedProgramIsBroken() {
        // The lock file is built from this computer's host name in Base64 and its boot id, so it
        // looks like a lock taken on this computer; the append must still succeed and leave only
        // its own record in the file.
        QVERIFY(probe::writeFile(onServer("left.txt.lock"),
                                 QSysInfo::machineHostName().toUtf8().toBase64() + ' ' +
                                     QSysInfo::bootUniqueId() + " 999999999 1\n"));
        const platform::WriteOutcome outcome = writer().append(path("left.txt"), "x");
        QVERIFY2(outcome.ok, qPrintable(outcome.reason));
        QCOMPARE(contentOf(onServer("left.txt")), QByteArray("x"));
    }

    // Two lessons of a pupil through the results file: headers and entries
    // arrive in order, in Windows-1251, the second lesson after the first.
    void lessonsArriveInOrder() {
        // The file on the server must equal all records joined and encoded in Windows-1251, so no
        // record is lost, doubled or reordered, and none of them may raise a warning.
        fakes::Messages messages;
        auto file = appender(messages, data_.path() + "/lessons");
        const QStringList records = {
            "\r\n", "\r\n", "Звуколад      12.03.2008 10:15:32Иванов", " Н1 - да,",  " Н1 - нет,",
            "\r\n", "\r\n", "Звуколад      12.03.2008 11:00:00Иванов", " M1 - yes, "};
        for (const QString& record : records)
            QVERIFY(file->append(path("1.txt"), record));
        QVERIFY(file->waitForDelivery(10000));
        QCOMPARE(contentOf(onServer("1.txt")), platform::toWindows1251(records.join(QString())));
        QVERIFY(messages.warnings.isEmpty());
    }

    // Each row gives a blocker, the file's path within the share written with a slash, and a
    // fragment the single warning must contain.
    void refusedRecordsWaitAndArriveByThemselves_data() {
        QTest::addColumn<ShareBlocker>("blocker");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << ShareBlocker::MissingFolder << "нет/2.txt"
                                        << "нет общей папки «Test» или папки";
        QTest::newRow("folder in the file's place") << ShareBlocker::FolderInTheWay << "3.txt"
                                                    << "находится папка";
        QTest::newRow("server stopped and started") << ShareBlocker::ServerStopped << "4.txt"
                                                    << "не отвечает";
        QTest::newRow("server takes the connection, never answers")
            << ShareBlocker::SilentServer << "5.txt"
            << "не отвечает";
        QTest::newRow("full disk, last page partly free") << ShareBlocker::FullDisk << "full/6.txt"
                                                          << "кончилось место";
    }
    void refusedRecordsWaitAndArriveByThemselves() {
        QFETCH(ShareBlocker, blocker);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        // Each row gets its own journal folder named after its data tag, so one row never sees
        // records another row left waiting.
        const QString home = data_.path() + '/' + QTest::currentDataTag();
        // The slash in the row's path becomes a backslash for the network path.
        const QString network = path(QString(file).replace('/', '\\'));
        const QByteArray before = block(blocker, file);
        // Mounting the small tmpfs needs rights the test may lack, so this row is skipped rather
        // than failed.
        if (before.startsWith("<no disk"))
            QSKIP(qPrintable("a small tmpfs could not be mounted (it takes root): " + before));
        fakes::Messages messages;
        auto results = appender(messages, home);
        // Record a is 1501 characters ending in a comma and b is 3004 starting with Cyrillic
        // letters, so the byte comparison also checks the Windows-1251 encoding and where one
        // record ends and the next begins.
        const QString a = QString(1500, 'a') + ',', b = "два," + QString(3000, 'b');
        QVERIFY(results->append(network, a));
        QVERIFY(results->append(network, b));
        // The two refused records raise exactly one warning, not one each; up to 10 s is allowed
        // because each try against the silent listener takes its 1 s timeout.
        QTRY_COMPARE_WITH_TIMEOUT(messages.warnings.size(), 1, 10000);
        QVERIFY2(messages.warnings[0].contains(network) && messages.warnings[0].contains(reason) &&
                     messages.warnings[0].contains("будут дописаны"),
                 qPrintable(messages.warnings[0]));

        // Nothing of a refused record is left in the file.
        const bool firstFits = blocker == ShareBlocker::FullDisk;
        const QByteArray bytesA = platform::toWindows1251(a), bytesB = platform::toWindows1251(b);
        QCOMPARE(contentOf(onServer(file)), firstFits ? before + bytesA : before);
        // The journal lists the waiting records in order, each as the network path, "=", and the
        // record text.
        QStringList waiting = {network + '=' + b};
        if (!firstFits)
            waiting.prepend(network + '=' + a);
        QCOMPARE(probe::waiting(home), waiting);

        cure(blocker, file);
        // The file's contents before the test, or nothing if the file did not exist.
        const QByteArray old = before == "<missing>" ? QByteArray() : before;
        // After the cure, the records arrive without another append, a before b, after the old
        // contents, within 15 s.
        QTRY_COMPARE_WITH_TIMEOUT(contentOf(onServer(file)), old + bytesA + bytesB, 15000);
        QTRY_COMPARE(probe::waiting(home), QStringList());
        QVERIFY(!QFile::exists(onServer(file) + ".lock"));
        // Delivery after the cure raises no second warning.
        QCOMPARE(messages.warnings.size(), 1);
        // The appender is destroyed before the small disk is released, and disk_ is emptied so the
        // next row starts without it.
        results.reset();
        disk_.reset();
    }
};

QTEST_GUILESS_MAIN(SmbWriterTest)
#include "tst_smb_writer.moc"

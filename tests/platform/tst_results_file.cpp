// The results file on this computer: encoding, where paths lead, and records
// that wait in the outbox while their file refuses them — each way a file
// can refuse, with the file checked byte for byte and the journal that keeps
// them.

#include "Fakes.h"
#include "OutboxProbe.h"
#include "SmallDisk.h"
#include "platform/FileAppender.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using platform::FileAppender;
using platform::ResultsTarget;
using probe::contentOf;

// Ways a local file can refuse a record, each with the change that cures it.
enum class Blocker {
    // block() only computes the folder. The fresh temporary directory has no "class" folder yet,
    // and cure() creates it.
    MissingFolder,
    // A regular file sits where the target's folder should be; cure() deletes it and makes the
    // folder.
    UnderAFile,
    // A directory sits at the target's own path; cure() removes it recursively.
    FolderInTheWay,
    // The folder keeps owner read and execute but loses write, so no file can be created in it.
    ReadOnlyFolder,
    ReadOnlyFile,
    // A small mount filled to the end; cure() frees its space without unmounting it.
    FullDisk
};
// Needed so QTest::addColumn<Blocker> and QFETCH can carry the enum.
Q_DECLARE_METATYPE(Blocker)

namespace {
// Big enough that the first fits the free part of a disk's last page and
// the second does not.
const QString recordA = QString(1500, 'a') + ',';
// This record is 3004 characters, about twice recordA's 1501. Its Cyrillic start also checks that
// waiting records are converted to the code page once they are delivered.
const QString recordB = "два," + QString(3000, 'b');
} // namespace

// init() gives every test a new temporary directory and a new FileAppender on data(). Warnings are
// gathered in messages_. disk_ exists only after a FullDisk block.
class ResultsFileTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // This member lives across tests, so init() clears its warnings; tests count them with
    // QTRY_COMPARE.
    fakes::Messages messages_;
    // Held by pointer so a test can reset it to end a run and then build another appender on the
    // same data folder.
    std::unique_ptr<FileAppender> appender_;
    // cleanup() releases the disk only after the appender, so deliveries never outlive the mount.
    std::unique_ptr<SmallDisk> disk_;

    // The appender keeps its journal under data()/zv/outbox, and drive paths resolve under
    // data()/zv/drives.
    QString data() const { return dir_->path() + "/data"; }
    // Results files outside the data folder, inside the same temporary directory.
    QString place(const QString& name) const { return dir_->path() + '/' + name; }

    // Puts the blocker in the file's way; returns what the file holds before.
    QByteArray block(Blocker blocker, const QString& target) {
        const QString folder = QFileInfo(target).absolutePath();
        switch (blocker) {
        case Blocker::MissingFolder:
            // "<missing>" is also what contentOf returns for an absent file, so `before` can be
            // compared straight to the file's content.
            return "<missing>";
        case Blocker::UnderAFile:
            probe::writeFile(folder, "not a folder");
            return "<missing>";
        case Blocker::FolderInTheWay:
            QDir().mkpath(target);
            return "<missing>";
        case Blocker::ReadOnlyFolder:
            QDir().mkpath(folder);
            // Owner read and execute without write: the folder can be looked into, but nothing can
            // be created in it.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            return "<missing>";
        case Blocker::ReadOnlyFile:
            QDir().mkpath(folder);
            probe::writeFile(target, "old,");
            QFile::setPermissions(target, QFile::ReadOwner);
            // The old content is returned so the test expects it to stay in front of the delivered
            // records.
            return "old,";
        case Blocker::FullDisk: {
            disk_ = std::make_unique<SmallDisk>();
            // A mount failure returns a "<no disk" string instead of failing, and the test then
            // skips that row.
            if (const QString error = disk_->mount(folder, 64 * 1024); !error.isEmpty())
                return "<no disk: " + error.toUtf8() + '>';
            // One page of the file used, the rest of its last page free.
            probe::writeFile(target, QByteArray(100, 'o'));
            disk_->fill();
            return QByteArray(100, 'o');
        }
        }
        // Reached only by a Blocker value outside the enum.
        return {};
    }
    // Undoes block()'s change for the same blocker. Each step is wrapped in QVERIFY, so a failed
    // cure fails the test at once.
    void cure(Blocker blocker, const QString& target) {
        const QString folder = QFileInfo(target).absolutePath();
        switch (blocker) {
        case Blocker::MissingFolder:
            QVERIFY(QDir().mkpath(folder));
            break;
        case Blocker::UnderAFile:
            QVERIFY(QFile::remove(folder));
            // The stray file has to be removed before mkpath can create a directory at that path.
            QVERIFY(QDir().mkpath(folder));
            break;
        case Blocker::FolderInTheWay:
            QVERIFY(QDir(target).removeRecursively());
            break;
        case Blocker::ReadOnlyFolder:
            QVERIFY(QFile::setPermissions(folder,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            break;
        case Blocker::ReadOnlyFile:
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
            break;
        case Blocker::FullDisk:
            // Frees space on the mount, so the same file path has room again.
            disk_->free();
            break;
        }
    }

private slots:
    // The read-only blockers only refuse writes if permissions are enforced for this process, so
    // the whole test case stops if they are not.
    void initTestCase() { QVERIFY(probe::obeyFilePermissions()); }

    // A new directory per test means no journal, data folder or results file survives from an
    // earlier test.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        messages_.warnings.clear();
        appender_ = std::make_unique<FileAppender>("zv", data(), messages_);
    }
    // The appender goes first so it stops touching the mounted folder before the disk is released.
    void cleanup() {
        appender_.reset();
        disk_.reset();
    }

    void textIsWrittenInWindows1251_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("cyrillic") << "Звуколад Ёё №"
                                  << QByteArray("\xc7\xe2\xf3\xea\xee\xeb\xe0\xe4 \xa8\xb8 \xb9");
        QTest::newRow("outside the code page") << "a☺b中" << QByteArray("a?b?");
        QTest::newRow("one ? per emoji") << "x😀y🎵🎶" << QByteArray("x?y??");
        QTest::newRow("line ends and controls")
            << "\r\n\r\n a\tb\x01" << QByteArray("\r\n\r\n a\tb\x01");
        QTest::newRow("empty") << "" << QByteArray();
    }
    void textIsWrittenInWindows1251() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const QString file = place("log.txt");
        QVERIFY(appender_->append(file, "[") && appender_->append(file, text) &&
                appender_->append(file, "]"));
        // Delivery runs in the background; waitForDelivery blocks until the three records are
        // written or 5000 ms pass.
        QVERIFY(appender_->waitForDelivery(5000));
        QCOMPARE(contentOf(file), "[" + bytes + "]");
    }

    // Drive paths map under "/d/zv/drives", with the drive letter upper-cased as a folder.
    // Backslash and slash both separate names, and a leading backslash means drive C. For example,
    // "d:\Уроки\7 класс\1.txt" becomes ".../D/Уроки/7 класс/1.txt". Absolute Linux paths are kept
    // as they are.
    void pathsLeadIntoTheDataFolder_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("local");
        QTest::newRow("default") << R"(C:\Program Files\ms.txt)"
                                 << "/d/zv/drives/C/Program Files/ms.txt";
        QTest::newRow("lower-case drive") << R"(d:\Уроки\7 класс\1.txt)"
                                          << "/d/zv/drives/D/Уроки/7 класс/1.txt";
        QTest::newRow("forward slashes") << "E:/a/b.txt"
                                         << "/d/zv/drives/E/a/b.txt";
        QTest::newRow("root of the current drive") << R"(\r.txt)"
                                                   << "/d/zv/drives/C/r.txt";
        QTest::newRow("absolute") << "/srv/class/r.txt"
                                  << "/srv/class/r.txt";
        // ".." goes up inside the drive and stops at its root.
        QTest::newRow("up inside the drive") << R"(C:\a\b\..\c.txt)"
                                             << "/d/zv/drives/C/a/c.txt";
        // Each ".." at the drive root is dropped, so "C:\..\..\etc\x.txt" stays inside C as
        // ".../C/etc/x.txt".
        QTest::newRow("up past the root") << R"(C:\..\..\etc\x.txt)"
                                          << "/d/zv/drives/C/etc/x.txt";
        QTest::newRow("nine up") << R"(C:\..\..\..\..\..\..\..\..\..\srv\x.txt)"
                                 << "/d/zv/drives/C/srv/x.txt";
        // A path that cannot be used goes to the default file.
        const QString fallback = "/d/zv/drives/C/Program Files/ms.txt";
        // Each of these rows still resolves to a Local target, just at the default file.
        QTest::newRow("relative") << R"(logs\r.txt)" << fallback;
        QTest::newRow("bare name") << "results.txt" << fallback;
        QTest::newRow("NUL inside") << QString("C:\\a") + QChar(0) + "\\b.txt" << fallback;
        QTest::newRow("reserved name") << R"(C:\a\CON.txt)" << fallback;
    }
    void pathsLeadIntoTheDataFolder() {
        QFETCH(QString, path);
        QFETCH(QString, local);
        const ResultsTarget target = platform::resolveResultsPath(path, "/d/zv/drives");
        QCOMPARE(target.kind, ResultsTarget::Kind::Local);
        QCOMPARE(target.path, local);
    }

    // What a results path may not be, with the reason said to the user.
    void pathProblems_data() {
        // A row passes when the returned reason contains the given word; the words are parts of
        // the Russian message shown to the user.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("problem"); // a word of the reason; empty: usable
        QTest::newRow("drive path") << R"(C:\Comand\sdf.txt)"
                                    << "";
        QTest::newRow("no .txt is fine") << R"(C:\Comand\sdf)"
                                         << "";
        QTest::newRow("root of the current drive") << R"(\r.txt)"
                                                   << "";
        QTest::newRow("absolute Linux path") << "/srv/class/ms.txt"
                                             << "";
        // Network paths are usable here, even "\\" on its own.
        QTest::newRow("network") << R"(\\T\Test\1.txt)"
                                 << "";
        QTest::newRow("network root alone") << R"(\\)"
                                            << "";
        QTest::newRow("empty") << ""
                               << "пуст";
        QTest::newRow("relative") << R"(logs\r.txt)"
                                  << "полным";
        QTest::newRow("drive only") << "C:"
                                    << "имени файла";
        // ".." removes "a", leaving a folder with no file name.
        QTest::newRow("folder only") << R"(C:\a\..\)"
                                     << "имени файла";
        QTest::newRow("NUL") << QString("C:\\a") + QChar(0) + ".txt"
                             << "управляющий";
        QTest::newRow("line break") << "C:\\a\r\n.txt"
                                    << "управляющий";
        QTest::newRow("question mark") << R"(C:\a?.txt)"
                                       << "недопустимый";
        QTest::newRow("colon in a name") << R"(C:\a:b\c.txt)"
                                         << "недопустимый";
        QTest::newRow("trailing dot") << R"(C:\folder.\c.txt)"
                                      << "точкой";
        QTest::newRow("reserved") << R"(C:\lpt1.txt)"
                                  << "зарезервировано";
        QTest::newRow("reserved on a share") << R"(\\T\Test\nul)"
                                             << "зарезервировано";
    }
    void pathProblems() {
        QFETCH(QString, path);
        QFETCH(QString, problem);
        const QString said = platform::resultsPathProblem(path);
        // When no problem is expected, the result must be exactly empty, not just free of some
        // word.
        if (problem.isEmpty())
            QCOMPARE(said, QString());
        else
            QVERIFY2(said.contains(problem), qPrintable(said));
    }

    // The default folder is usable on a fresh data folder without any warning or start warning, so
    // this test also checks that no warning is raised.
    void defaultFileWorksOnAFreshDataFolder() {
        QVERIFY(appender_->append(R"(C:\Program Files\ms.txt)", "\r\nЗвуколад"));
        QVERIFY(appender_->waitForDelivery(5000));
        QCOMPARE(contentOf(data() + "/zv/drives/C/Program Files/ms.txt"),
                 QByteArray("\r\n\xc7\xe2\xf3\xea\xee\xeb\xe0\xe4"));
        QVERIFY(messages_.warnings.isEmpty());
        QCOMPARE(appender_->startWarning(), QString());
        // Other folders are never made.
        QVERIFY(appender_->append(R"(C:\Нет такой\ms.txt)", "x"));
        // The failure is reported asynchronously, so QTRY waits for the single warning before
        // checking that the folder was not created.
        QTRY_COMPARE(messages_.warnings.size(), 1);
        QVERIFY(!QDir(data() + "/zv/drives/C/Нет такой").exists());
    }

    // Each way a file can refuse: the records wait in the journal, the file
    // holds no piece of them, the first failure is told with the file and
    // the reason; once cured, the file takes them by itself, in order.
    void refusedRecordsWaitAndArriveByThemselves_data() {
        // Both read-only rows share one reason fragment; the check is against the text of the
        // warning.
        QTest::addColumn<Blocker>("blocker");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << Blocker::MissingFolder << "не существует";
        QTest::newRow("folder is a file") << Blocker::UnderAFile << "это файл, а не папка";
        QTest::newRow("folder in the file's place") << Blocker::FolderInTheWay << "находится папка";
        QTest::newRow("read-only folder") << Blocker::ReadOnlyFolder << "нет прав на запись";
        QTest::newRow("read-only file") << Blocker::ReadOnlyFile << "нет прав на запись";
        QTest::newRow("full disk, last page partly free") << Blocker::FullDisk << "нет места";
    }
    void refusedRecordsWaitAndArriveByThemselves() {
        QFETCH(Blocker, blocker);
        QFETCH(QString, reason);
        const QString file = place("class/log.txt");
        const QByteArray before = block(blocker, file);
        // Mounting needs privileges, so the full-disk row is skipped rather than failed where it
        // cannot mount.
        if (before.startsWith("<no disk"))
            QSKIP(qPrintable("a small tmpfs could not be mounted (it takes root): " + before));
        QVERIFY(appender_->append(file, recordA));
        QVERIFY(appender_->append(file, recordB));
        // Two refused records produce only one warning. It must name the file, the reason and the
        // phrase saying they will be appended later.
        QTRY_COMPARE(messages_.warnings.size(), 1);
        const QString warning = messages_.warnings.first();
        QVERIFY2(warning.contains(file) && warning.contains(reason) &&
                     warning.contains("будут дописаны"),
                 qPrintable(warning));

        // The first record fits the disk's last page; the second is cut back.
        const bool firstFits = blocker == Blocker::FullDisk;
        const QByteArray a = platform::toWindows1251(recordA), b = platform::toWindows1251(recordB);
        // On the full disk recordA fits and is written whole, and recordB leaves no bytes behind.
        // Every other blocker leaves the file exactly as block() returned it.
        QCOMPARE(contentOf(file), firstFits ? before + a : before);
        QStringList waiting = {file + '=' + recordB};
        if (!firstFits)
            waiting.prepend(file + '=' + recordA);
        // The journal lists "file=text" entries in the order they were kept; on the full disk only
        // recordB is still waiting.
        QCOMPARE(probe::waiting(data()), waiting);

        cure(blocker, file);
        const QByteArray old = before == "<missing>" ? QByteArray() : before;
        // Nothing new is appended after the cure, so the waiting records must be delivered by the
        // appender's own retry within 10 s. `old` is empty when the file did not exist before.
        QTRY_COMPARE_WITH_TIMEOUT(contentOf(file), old + a + b, 10000);
        QVERIFY(appender_->append(file, "три"));
        QVERIFY(appender_->waitForDelivery(5000));
        // A later record lands after the waiting ones, not ahead of them.
        QCOMPARE(contentOf(file), old + a + b + "\xf2\xf0\xe8");
        QCOMPARE(probe::waiting(data()), QStringList());
        QCOMPARE(QFileInfo(appender_->journalFileName()).size(), 0);
        // A successful delivery after the cure adds no further warning.
        QCOMPARE(messages_.warnings.size(), 1);
    }

    // The bad file's folder is missing, so its records wait while the good file's records are
    // delivered in order.
    void aGoodFileIsNotHeldUpByAFailingOne() {
        const QString bad = place("bad/log.txt"), good = place("good.txt");
        for (const char* n : {"1 ", "2 "}) {
            QVERIFY(appender_->append(bad, QString("b") + n));
            QVERIFY(appender_->append(good, QString("g") + n));
        }
        QTRY_COMPARE(contentOf(good), QByteArray("g1 g2 "));
        QCOMPARE(probe::waiting(data()), (QStringList{bad + "=b1 ", bad + "=b2 "}));
        QVERIFY(QDir().mkpath(place("bad")));
        QVERIFY(appender_->append(bad, "b3"));
        // Appending b3 leads to the two waiting records being written first, then b3.
        QVERIFY(appender_->waitForDelivery(5000));
        QCOMPARE(contentOf(bad), QByteArray("b1 b2 b3"));
        QCOMPARE(contentOf(good), QByteArray("g1 g2 "));
    }

    void theNextStartDeliversWhatWaited() {
        const QString file = place("later/log.txt");
        QVERIFY(appender_->append(file, "a"));
        QVERIFY(appender_->append(file, "b"));
        // Returns false within 300 ms because the folder is missing. Resetting the appender then
        // ends this run with both records still in the journal.
        QVERIFY(!appender_->waitForDelivery(300));
        appender_.reset();
        QVERIFY(QDir().mkpath(place("later")));
        fakes::Messages quiet;
        // A new appender on the same data folder picks up the journal and delivers "ab" without
        // any warning.
        FileAppender nextRun("zv", data(), quiet);
        QTRY_COMPARE(contentOf(file), QByteArray("ab"));
        QVERIFY(quiet.warnings.isEmpty());
    }

    // Two copies of the program under one account share the journal: their
    // records merge in the order they were kept, each delivered once.
    void twoCopiesUnderOneAccountMerge() {
        const QString file = place("shared/log.txt");
        fakes::Messages other;
        // Both appenders use one data folder and so one journal. Appends alternate between them,
        // giving A0,B0,A1,B1,... in the expected order.
        FileAppender second("zv", data(), other);
        QByteArray expected;
        for (int i = 0; i < 20; ++i) {
            QVERIFY(appender_->append(file, QString("A%1,").arg(i)));
            QVERIFY(second.append(file, QString("B%1,").arg(i)));
            expected += QString("A%1,B%1,").arg(i).toLatin1();
        }
        // All 40 records wait, because the folder does not exist yet.
        QCOMPARE(probe::waiting(data()).size(), 40);
        QVERIFY(QDir().mkpath(place("shared")));
        QVERIFY(appender_->waitForDelivery(10000));
        QVERIFY(second.waitForDelivery(10000));
        QCOMPARE(contentOf(file), expected);
    }

    // With the data folder read-only the pupil is told before the lesson;
    // records then wait in memory, reach their file once it can be written,
    // and are named with their texts if they cannot.
    void recordsTheJournalCannotKeepWaitInMemory() {
        const QString home = place("home"), file = place("mem/log.txt");
        QVERIFY(QDir().mkpath(home + "/zv/drives/C/Program Files"));
        // Without write access to data()/zv the journal cannot be created, and the appender warns
        // about this when it starts.
        QVERIFY(QFile::setPermissions(home + "/zv", QFile::ReadOwner | QFile::ExeOwner));
        fakes::Messages told;
        {
            FileAppender locked("zv", home, told);
            QVERIFY2(locked.startWarning().contains("Позовите учителя"),
                     qPrintable(locked.startWarning()));
            // append returns false because the journal cannot keep the record, yet the record
            // still waits in memory and is delivered below.
            QVERIFY(!locked.append(file, "Иванов"));
            QVERIFY(!locked.append(file, " Н1 - да,"));
            QTRY_COMPARE(told.warnings.size(), 1);
            QVERIFY2(told.warnings[0].contains("только в памяти"), qPrintable(told.warnings[0]));
            QVERIFY(!locked.waitForDelivery(300));
            // The report joins the waiting texts, so "Иванов" and " Н1 - да," appear together as
            // one string.
            const QString report = locked.waitingReport();
            QVERIFY2(report.contains("пропадут") && report.contains("Иванов Н1 - да,"),
                     qPrintable(report));
            QVERIFY(QDir().mkpath(place("mem")));
            QVERIFY(locked.waitForDelivery(5000));
            // The two records joined, converted to the code page.
            QCOMPARE(contentOf(file), QByteArray("\xc8\xe2\xe0\xed\xee\xe2 \xcd\x31 - \xe4\xe0,"));
            QCOMPARE(locked.waitingReport(), QString());
        }
        // Runs after the appender is gone; it restores write access so the temporary directory can
        // be removed.
        QFile::setPermissions(home + "/zv", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void theLastMessageSaysWhereRecordsWait() {
        const QString file = place("away/log.txt");
        for (const char* text : {"a", "b", "c"})
            QVERIFY(appender_->append(file, text));
        QVERIFY(!appender_->waitForDelivery(500));
        const QString report = appender_->waitingReport();
        // The report must name the file, the count of three, the reason, the journal's path and
        // the next start.
        for (const QString& part : {file, QString("3 записи"), QString("не существует"),
                                    appender_->journalFileName(), QString("при следующем запуске")})
            QVERIFY2(report.contains(part), qPrintable(report + "\nlacks " + part));
    }

    void damagedJournalLinesAreSkippedAndKeptAside() {
        appender_.reset();
        const QString file = place("log.txt");
        // A well-formed journal line holds base64 of the path and base64 of the text after its
        // leading fields. It is written between a garbage line and a cut-off last line.
        const QByteArray good =
            "R 1f " + file.toUtf8().toBase64() + ' ' + QByteArray("ok").toBase64();
        QVERIFY(QDir().mkpath(data() + "/zv/outbox"));
        QVERIFY(
            probe::writeFile(data() + "/zv/outbox/journal", "@@@ !!!\n" + good + "\nR 2 half-wr"));
        fakes::Messages quiet;
        FileAppender next("zv", data(), quiet);
        // Only the good record is delivered. The damaged lines are moved to journal.damaged, and
        // the journal itself ends up empty.
        QVERIFY(next.waitForDelivery(5000));
        QCOMPARE(contentOf(file), QByteArray("ok"));
        QVERIFY(QFile::exists(data() + "/zv/outbox/journal.damaged"));
        QCOMPARE(QFileInfo(next.journalFileName()).size(), 0);
    }

    // Records that an earlier version kept in its "pending" file are taken in.
    void theOlderPendingFileIsTakenIn() {
        appender_.reset();
        const QString file = place("old.txt");
        QVERIFY(QDir().mkpath(data() + "/zv"));
        // The pending file holds one line per record: base64 path, a space, base64 text.
        QVERIFY(probe::writeFile(data() + "/zv/pending", file.toUtf8().toBase64() + ' ' +
                                                             QString("до").toUtf8().toBase64() +
                                                             '\n'));
        fakes::Messages quiet;
        FileAppender next("zv", data(), quiet);
        QVERIFY(next.waitForDelivery(5000));
        QCOMPARE(contentOf(file), QByteArray("\xe4\xee"));
        // The pending file is deleted once its records are taken in.
        QVERIFY(!QFile::exists(data() + "/zv/pending"));
    }
};

// No widgets are used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(ResultsFileTest)
#include "tst_results_file.moc"

// The results file: encoding, where paths lead, and records kept through failures.

#include "Fakes.h"
#include "platform/FileAppender.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using platform::FileAppender;
using platform::PendingFile;
using platform::PendingRecord;
using platform::ResultsTarget;

namespace {

QByteArray contentOf(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Ways a local file can refuse a record, each with the change that cures it.
enum class Blocker { MissingFolder, UnderAFile, FolderInTheWay, NoPermission };
Q_DECLARE_METATYPE(Blocker)

class ResultsFileTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    fakes::Messages messages_;
    std::unique_ptr<FileAppender> appender_;

    QString data() const { return dir_->path() + "/data"; }
    QString place(const QString& name) const { return dir_->path() + '/' + name; }
    QList<PendingRecord> pending() const { return PendingFile(data() + "/zv/pending").load(); }

    void block(Blocker blocker, const QString& target) {
        const QString folder = QFileInfo(target).absolutePath();
        switch (blocker) {
        case Blocker::MissingFolder:
            break;
        case Blocker::UnderAFile:
            writeFile(folder, "not a folder");
            break;
        case Blocker::FolderInTheWay:
            QVERIFY(QDir().mkpath(target));
            break;
        case Blocker::NoPermission:
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            break;
        }
    }
    void cure(Blocker blocker, const QString& target) {
        const QString folder = QFileInfo(target).absolutePath();
        switch (blocker) {
        case Blocker::MissingFolder:
            QVERIFY(QDir().mkpath(folder));
            break;
        case Blocker::UnderAFile:
            QVERIFY(QFile::remove(folder));
            QVERIFY(QDir().mkpath(folder));
            break;
        case Blocker::FolderInTheWay:
            QVERIFY(QDir(target).removeRecursively());
            break;
        case Blocker::NoPermission:
            QVERIFY(QFile::setPermissions(folder,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            break;
        }
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        messages_.warnings.clear();
        appender_ = std::make_unique<FileAppender>("zv", data(), messages_);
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
        QCOMPARE(contentOf(file), "[" + bytes + "]");
    }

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
        QTest::newRow("up past the root") << R"(C:\..\..\etc\x.txt)"
                                          << "/d/zv/drives/C/etc/x.txt";
        QTest::newRow("nine up") << R"(C:\..\..\..\..\..\..\..\..\..\srv\x.txt)"
                                 << "/d/zv/drives/C/srv/x.txt";
        // A path that cannot be used goes to the default file.
        const QString fallback = "/d/zv/drives/C/Program Files/ms.txt";
        QTest::newRow("relative") << R"(logs\r.txt)" << fallback;
        QTest::newRow("bare name") << "results.txt" << fallback;
        QTest::newRow("NUL inside") << QString("C:\\a") + QChar(0) + "\\b.txt" << fallback;
        QTest::newRow("reserved name") << R"(C:\a\CON.txt)" << fallback;
    }
    void pathsLeadIntoTheDataFolder() {
        QFETCH(QString, path);
        QFETCH(QString, local);
        const ResultsTarget target = platform::resolveResultsPath(path, "zv", "/d");
        QCOMPARE(target.kind, ResultsTarget::Kind::Local);
        QCOMPARE(target.path, local);
    }

    // What a results path may not be, with the reason said to the user.
    void pathProblems_data() {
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
        if (problem.isEmpty())
            QCOMPARE(said, QString());
        else
            QVERIFY2(said.contains(problem), qPrintable(said));
    }

    void defaultFileWorksOnAFreshDataFolder() {
        QVERIFY(appender_->append(R"(C:\Program Files\ms.txt)", "\r\nЗвуколад"));
        QCOMPARE(contentOf(data() + "/zv/drives/C/Program Files/ms.txt"),
                 QByteArray("\r\n\xc7\xe2\xf3\xea\xee\xeb\xe0\xe4"));
        QVERIFY(messages_.warnings.isEmpty());
        // Other folders are never made.
        QVERIFY(!appender_->append(R"(C:\Нет такой\ms.txt)", "x"));
        QVERIFY(!QDir(data() + "/zv/drives/C/Нет такой").exists());
    }

    void failedRecordsWaitAndArriveInOrder_data() {
        QTest::addColumn<Blocker>("blocker");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << Blocker::MissingFolder << "не существует";
        QTest::newRow("folder is a file") << Blocker::UnderAFile << "это файл, а не папка";
        QTest::newRow("folder in the file's place") << Blocker::FolderInTheWay << "находится папка";
        QTest::newRow("no permission") << Blocker::NoPermission << "нет прав на запись";
    }
    void failedRecordsWaitAndArriveInOrder() {
        QFETCH(Blocker, blocker);
        QFETCH(QString, reason);
#ifdef Q_OS_UNIX
        if (blocker == Blocker::NoPermission && geteuid() == 0)
            QSKIP("permissions do not stop root");
#endif
        const QString file = place("class/log.txt");
        block(blocker, file);
        QVERIFY(!appender_->append(file, "one,"));
        QVERIFY(!appender_->append(file, "два,"));
        QCOMPARE(messages_.warnings.size(), 1);
        const QString warning = messages_.warnings.first();
        QVERIFY2(warning.contains(file) && warning.contains(reason) &&
                     warning.contains("будут дописаны"),
                 qPrintable(warning));
        QCOMPARE(pending(), (QList<PendingRecord>{{file, "one,"}, {file, "два,"}}));

        cure(blocker, file);
        QVERIFY(appender_->append(file, "three"));
        QCOMPARE(contentOf(file), QByteArray("one,\xe4\xe2\xe0,three"));
        QVERIFY(!QFile::exists(appender_->pendingFileName()));
        QCOMPARE(messages_.warnings.size(), 1);
    }

    void aLaterRunDeliversWhatWasKept() {
        const QString file = place("later/log.txt");
        QVERIFY(!appender_->append(file, "a"));
        QVERIFY(!appender_->append(file, "b"));
        appender_.reset();
        QVERIFY(QDir().mkpath(place("later")));
        fakes::Messages quiet;
        FileAppender nextRun("zv", data(), quiet);
        QVERIFY(nextRun.append(place("other.txt"), "x"));
        QCOMPARE(contentOf(file), QByteArray("ab"));
        QVERIFY(pending().isEmpty());
        QVERIFY(quiet.warnings.isEmpty());
    }

    void aGoodFileIsNotHeldUpByAFailingOne() {
        const QString bad = place("bad/log.txt"), good = place("good.txt");
        QVERIFY(!appender_->append(bad, "b1 "));
        QVERIFY(appender_->append(good, "g1 "));
        QVERIFY(!appender_->append(bad, "b2 "));
        QVERIFY(appender_->append(good, "g2 "));
        QCOMPARE(contentOf(good), QByteArray("g1 g2 "));
        QCOMPARE(pending(), (QList<PendingRecord>{{bad, "b1 "}, {bad, "b2 "}}));
        QVERIFY(QDir().mkpath(place("bad")));
        QVERIFY(appender_->append(bad, "b3"));
        QCOMPARE(contentOf(bad), QByteArray("b1 b2 b3"));
        QCOMPARE(contentOf(good), QByteArray("g1 g2 "));
    }

    void onlyTheCuredFileLeavesThePendingRecords() {
        const QString a = place("a/log.txt"), b = place("b/log.txt");
        for (const char* text : {"1", "2", "3"}) {
            QVERIFY(!appender_->append(a, QString("a") + text));
            QVERIFY(!appender_->append(b, QString("b") + text));
        }
        QVERIFY(QDir().mkpath(place("b")));
        QVERIFY(!appender_->append(a, "a4"));
        QCOMPARE(contentOf(b), QByteArray("b1b2b3"));
        QCOMPARE(pending(), (QList<PendingRecord>{{a, "a1"}, {a, "a2"}, {a, "a3"}, {a, "a4"}}));
        QVERIFY(appender_->append(b, "b4"));
        QCOMPARE(contentOf(b), QByteArray("b1b2b3b4"));
        QCOMPARE(pending().size(), 4);
    }

    void networkPathsWaitForANetworkWriter() {
        const QString share = R"(\\Учитель\Test\1.txt)";
        appender_->setNetworkRetryPause(0);
        QVERIFY(!appender_->append(share, "Иванов"));
        QCOMPARE(messages_.warnings.size(), 1);
        QVERIFY(messages_.warnings.first().contains("сетевые папки пока не поддерживаются"));
        QStringList written;
        appender_->setNetworkWriter([&](const QString& path, const QByteArray& bytes) {
            written << path + '=' + QString::fromLatin1(bytes.toHex());
            return platform::WriteOutcome{};
        });
        QVERIFY(appender_->append(share, "!"));
        QCOMPARE(written, (QStringList{share + "=c8e2e0edeee2", share + "=21"}));
    }

    // An unreachable teacher's computer costs one network time-out, not one per
    // answer: within the pause records are kept without asking the network.
    void anUnreachableShareIsNotAskedAgainWithinThePause() {
        const QString share = R"(\\Учитель\Test\1.txt)";
        appender_->setNetworkRetryPause(150);
        int attempts = 0;
        bool reachable = false;
        QByteArray arrived;
        appender_->setNetworkWriter([&](const QString&, const QByteArray& bytes) {
            ++attempts;
            if (!reachable)
                return platform::WriteOutcome::failed("время ожидания истекло");
            arrived += bytes;
            return platform::WriteOutcome{};
        });
        QVERIFY(!appender_->append(share, "a"));
        QVERIFY(!appender_->append(share, "b"));
        QVERIFY(!appender_->append(share, "c"));
        QCOMPARE(attempts, 1);
        QCOMPARE(messages_.warnings.size(), 1);
        reachable = true;
        QTest::qWait(200);
        QVERIFY(appender_->append(share, "d"));
        QCOMPARE(arrived, QByteArray("abcd"));
    }

    void damagedPendingLinesAreSkippedAndKeptAside() {
        const QString file = place("log.txt");
        const QByteArray kept = file.toUtf8().toBase64() + ' ' + QByteArray("ok").toBase64() + '\n';
        QVERIFY(QDir().mkpath(data() + "/zv"));
        writeFile(data() + "/zv/pending", "@@@ !!!\n" + kept + "half-writ");
        QVERIFY(appender_->append(file, "+"));
        QCOMPARE(contentOf(file), QByteArray("ok+"));
        QVERIFY(QFile::exists(data() + "/zv/pending.damaged"));
    }
};

QTEST_GUILESS_MAIN(ResultsFileTest)
#include "tst_results_file.moc"

// The computer's one folder of drive paths, shared by every account:
//  - which folder a run takes: the one an installation names, when it exists
//    and this account may write into it, else the account's own;
//  - a results file made in a folder that a group shares is writable by the
//    group whatever the maker's umask, and the default folder made there is
//    shared as its parent is.

#include "Fakes.h"
#include "OutboxProbe.h"
#include "platform/FileAppender.h"
#include "platform/Paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using probe::contentOf;

namespace {

mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

gid_t groupOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_gid : gid_t(-1);
}

bool makeFolder(const QString& path, mode_t mode) {
    return QDir().mkpath(path) && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Sets the process's umask for the lifetime of the object.
struct Umask {
    explicit Umask(mode_t mask) : old(::umask(mask)) {}
    ~Umask() { ::umask(old); }
    mode_t old;
};

} // namespace

class ComputerFolderTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString place(const QString& name) const { return dir_->path() + '/' + name; }

private slots:
    void initTestCase() { QVERIFY(probe::obeyFilePermissions()); }
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }

    // An installed program: <prefix>/bin/zvukolad and, beside it,
    // <prefix>/share/zvukolad/drives-folder.
    void theInstalledFolderIsTakenWhenWritable_data() {
        QTest::addColumn<bool>("named");   // the installation names a folder
        QTest::addColumn<QString>("line"); // what it names; "@" stands for the test's folder
        QTest::addColumn<mode_t>("mode");  // that folder's permissions (0: missing)
        QTest::addColumn<bool>("taken");
        QTest::newRow("a shared folder") << true << "@/computer/drives\n" << mode_t(03770) << true;
        QTest::newRow("a folder path not clean")
            << true << "  @/computer//x/../drives/  \nmore" << mode_t(0755) << true;
        QTest::newRow("run from the build folder") << false << "" << mode_t(03770) << false;
        QTest::newRow("the folder is missing") << true << "@/computer/drives" << mode_t(0) << false;
        QTest::newRow("the account may not write")
            << true << "@/computer/drives" << mode_t(0555) << false;
        QTest::newRow("a relative path") << true << "computer/drives" << mode_t(0755) << false;
        QTest::newRow("an empty file") << true << "" << mode_t(0755) << false;
    }
    void theInstalledFolderIsTakenWhenWritable() {
        QFETCH(bool, named);
        QFETCH(QString, line);
        QFETCH(mode_t, mode);
        QFETCH(bool, taken);
        const QString drives = place("computer/drives");
        QVERIFY(QDir().mkpath(place("prefix/bin")));
        if (mode != 0)
            QVERIFY(makeFolder(drives, mode));
        if (named) {
            QVERIFY(QDir().mkpath(place("prefix/share/zvukolad")));
            QVERIFY(probe::writeFile(place("prefix/share/zvukolad/drives-folder"),
                                     QString(line).replace('@', dir_->path()).toUtf8()));
        }
        const QString account = place("home/.local/share/zvukolad/drives");
        QCOMPARE(
            platform::drivesFolder("zvukolad", place("home/.local/share"), place("prefix/bin")),
            taken ? drives : account);
        // A copy of the program under another name is not installed.
        QCOMPARE(platform::computerDrives("zv2", place("prefix/bin")), QString());
        if (mode != 0)
            QVERIFY(::chmod(QFile::encodeName(drives).constData(), 0755) == 0);
    }

    // The shared folder's permissions and group pass to the results file and
    // to the default folder made in it; elsewhere the umask decides as ever.
    void aFileMadeInASharedFolderIsTheGroups_data() {
        QTest::addColumn<mode_t>("drivesMode");
        QTest::addColumn<mode_t>("folderMode"); // the default folder's, once made
        QTest::addColumn<mode_t>("fileMode");
        QTest::newRow("the group only, sticky") << mode_t(03770) << mode_t(03770) << mode_t(0660);
        QTest::newRow("the group, everyone reads")
            << mode_t(02775) << mode_t(02775) << mode_t(0664);
        QTest::newRow("everyone, sticky") << mode_t(01777) << mode_t(01777) << mode_t(0666);
        QTest::newRow("the account's own") << mode_t(0700) << mode_t(0700) << mode_t(0600);
    }
    void aFileMadeInASharedFolderIsTheGroups() {
        QFETCH(mode_t, drivesMode);
        QFETCH(mode_t, folderMode);
        QFETCH(mode_t, fileMode);
        const Umask pupils(077);
        const QString drives = place("computer/drives");
        QVERIFY(makeFolder(drives, drivesMode));
        fakes::Messages messages;
        platform::FileAppender file("zvukolad", place("home"), messages, platform::openLocalOnly,
                                    drives);
        QVERIFY(file.append(R"(C:\Program Files\ms.txt)", "Звуколад,"));
        QVERIFY(file.waitForDelivery(5000));
        const QString results = drives + "/C/Program Files/ms.txt";
        QCOMPARE(contentOf(results), QByteArray("\xc7\xe2\xf3\xea\xee\xeb\xe0\xe4,"));
        QCOMPARE(modeOf(drives + "/C"), folderMode);
        QCOMPARE(modeOf(drives + "/C/Program Files"), folderMode);
        QCOMPARE(modeOf(results), fileMode);
        QCOMPARE(groupOf(results), groupOf(drives));
        QVERIFY(messages.warnings.isEmpty());
        // Nothing is left of the making.
        QCOMPARE(QDir(drives + "/C/Program Files").entryList(QDir::Files | QDir::Hidden),
                 QStringList{"ms.txt"});
        QVERIFY(!QDir(place("home/zvukolad/drives")).exists());
    }

    // A file that is there already is written to as it is: its permissions
    // and its owner's choices stay.
    void anExistingFileKeepsItsPermissions() {
        const QString folder = place("computer/drives/C/Program Files");
        QVERIFY(makeFolder(folder, 03770));
        QVERIFY(probe::writeFile(folder + "/ms.txt", "old,"));
        QVERIFY(::chmod(QFile::encodeName(folder + "/ms.txt").constData(), 0640) == 0);
        fakes::Messages messages;
        platform::FileAppender file("zvukolad", place("home"), messages, platform::openLocalOnly,
                                    place("computer/drives"));
        QVERIFY(file.append(R"(C:\Program Files\ms.txt)", "new,"));
        QVERIFY(file.waitForDelivery(5000));
        QCOMPARE(contentOf(folder + "/ms.txt"), QByteArray("old,new,"));
        QCOMPARE(modeOf(folder + "/ms.txt"), mode_t(0640));
    }
};

QTEST_GUILESS_MAIN(ComputerFolderTest)
#include "tst_computer_folder.moc"

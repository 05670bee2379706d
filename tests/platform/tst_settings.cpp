// Settings file, date-time form and random numbers.

#include "platform/Clock.h"
#include "platform/ClockRandom.h"
#include "platform/IniSettings.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using platform::IniSettings;

// Every test works only inside the temporary folder dir_, and init() empties it before each test,
// so a settings file left by one test never reaches the next.
class SettingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // This folder is passed to IniSettings as its configuration folder in every test except
    // fileLivesInTheConfigurationFolder, which reaches it through XDG_CONFIG_HOME instead.
    QString config() const { return dir_.path(); }

    // Replaces the whole file with the given bytes, so a test can damage or hand-edit the settings
    // file behind the program's back; a failed QVERIFY here returns only from this helper, not
    // from the test.
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(config() + '/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    // Runs before each test function: removing and recreating the folder gives every test an empty
    // configuration folder, while dir_ itself lives for the whole run.
    void init() {
        QDir(config()).removeRecursively();
        QDir().mkpath(config());
    }

    // The rows cover backslashes, non-Latin letters, the separators of the ini form, surrounding
    // spaces and quotes, an empty string, and a value that looks like a number but must come back
    // as text.
    void valuesSurviveIntoANewInstance_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("drive path") << R"(C:\Program Files\ms.txt)";
        QTest::newRow("network path") << R"(\\host\Test\1.txt)";
        QTest::newRow("cyrillic network path") << R"(\\Имя учительского компьютера\Test\1.txt)";
        QTest::newRow("commas and equals") << "a, b = c; d";
        QTest::newRow("quotes and spaces") << R"(  "x" 'y'  )";
        QTest::newRow("empty") << "";
        QTest::newRow("number") << "17";
    }
    // The fallback passed to read is "default", so the "empty" row shows that an empty value is
    // stored rather than treated as a missing key.
    void valuesSurviveIntoANewInstance() {
        QFETCH(QString, value);
        IniSettings("zvukolad", config()).write("Position", "secr", value);
        // No sync() in between: every write is already on disk.
        QCOMPARE(IniSettings("zvukolad", config()).read("Position", "secr", "default"), value);
    }

    // A missing key in a known section, a known key in another section, and the same key under
    // another program name all give the fallback, because each program name has its own file named
    // after it.
    void missingKeysAndOtherProgramNamesGiveTheDefault() {
        IniSettings settings("zvukolad", config());
        settings.write("Position", "ff", "/x");
        QCOMPARE(settings.read("Position", "ff2", "none"), QString("none"));
        QCOMPARE(settings.read("Other", "ff", "none"), QString("none"));
        QCOMPARE(IniSettings("copy", config()).read("Position", "ff", "none"), QString("none"));
        // The write reaches the disk a moment later without being asked to.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(config() + "/zvukolad.ini"), 2000);
        // The "copy" instance only read, so reading alone never creates a file.
        QVERIFY(!QFile::exists(config() + "/copy.ini"));
    }

    // The first line lacks its closing bracket, so the file counts as damaged: the old value is
    // not returned, its bytes are kept unchanged in zvukolad.ini.damaged, and new writes go to a
    // fresh zvukolad.ini that a later instance reads.
    void damagedFileGivesDefaultsAndIsKeptAside() {
        const QByteArray damaged("[Position\nsecr=old\n");
        writeFile("zvukolad.ini", damaged);
        IniSettings settings("zvukolad", config());
        QCOMPARE(settings.read("Position", "secr", "default"), QString("default"));
        settings.write("Position", "ff", "new");
        QCOMPARE(IniSettings("zvukolad", config()).read("Position", "ff", ""), QString("new"));
        QFile aside(config() + "/zvukolad.ini.damaged");
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), damaged);
    }

    // A value changed by hand while the program runs is seen at the next read,
    // and the program's own writes waiting for the disk are kept.
    void aHandEditIsSeenAtTheNextRead() {
        IniSettings settings("zvukolad", config());
        settings.write("Position", "secr", "C:\\a.txt");
        // sync puts the program's own value on disk first, so the hand edit that follows replaces
        // a file the program wrote itself.
        settings.sync();
        QCOMPARE(settings.read("Position", "secr", ""), QString("C:\\a.txt"));
        QTest::qWait(20); // a new modification time
        // On disk the backslash is doubled, as the ini form escapes it, and the read returns one:
        // the source text C:\\\\b.txt is C:\\b.txt in the file and C:\b.txt when read.
        writeFile("zvukolad.ini", "[Position]\nsecr=C:\\\\b.txt\nff=x\n");
        QCOMPARE(settings.read("Position", "secr", ""), QString("C:\\b.txt"));
        settings.write("Position", "ff2", "y"); // not on disk yet
        QTest::qWait(20);
        // This edit leaves ff2 out of the file, yet the read below still returns y, so a reload
        // from disk keeps writes that have not reached the disk yet.
        writeFile("zvukolad.ini", "[Position]\nsecr=C:\\\\c.txt\n");
        QCOMPARE(settings.read("Position", "secr", ""), QString("C:\\c.txt"));
        QCOMPARE(settings.read("Position", "ff2", ""), QString("y"));
    }

    // A file larger than any settings file could be is set aside unread, at
    // the start and when it grows so while the program runs.
    void aHugeFileIsSetAside() {
        // The junk line alone is sizeLimit bytes, so together with the section, the secr line and
        // the line ends the file is a few dozen bytes over IniSettings::sizeLimit, whatever the
        // limit is.
        QByteArray huge("[Position]\nsecr=C:\\\\big.txt\n");
        huge += "junk=" + QByteArray(IniSettings::sizeLimit, 'x') + "\n";
        writeFile("zvukolad.ini", huge);
        IniSettings settings("zvukolad", config());
        QCOMPARE(settings.read("Position", "secr", "default"), QString("default"));
        // The set-aside file has exactly the huge file's size, so it was moved aside unchanged.
        QCOMPARE(QFileInfo(config() + "/zvukolad.ini.damaged").size(), huge.size());
        settings.write("Position", "ff", "kept");
        // sync gives the live instance a small file of its own on disk before the huge file is
        // written over it.
        settings.sync();
        QTest::qWait(20);
        writeFile("zvukolad.ini", huge);
        QCOMPARE(settings.read("Position", "secr", "default"), QString("default"));
        // After the read, the file in place is no longer the huge one, so the grown file was set
        // aside while the instance was running too.
        QVERIFY(QFileInfo(config() + "/zvukolad.ini").size() < 1000);
    }

    void binaryGarbageGivesDefaults() {
        // The explicit length 14 keeps the leading zero byte and everything after it; without a
        // length, QByteArray would stop at the first zero byte.
        writeFile("zvukolad.ini", QByteArray("\x00\x01\xff\xfe[[[=\n=\x80\x81", 14));
        QCOMPARE(IniSettings("zvukolad", config()).read("Position", "secr", "d"), QString("d"));
    }

    void unreadableFileGivesDefaults() {
        // A folder where the file should be cannot be read, not even by root.
        QVERIFY(QDir().mkpath(config() + "/zvukolad.ini"));
        IniSettings settings("zvukolad", config());
        QCOMPARE(settings.read("Position", "secr", "d"), QString("d"));
        settings.write("Position", "secr", "x"); // fails quietly
        // The test checks no outcome here: it passes as long as the failed write and sync return
        // normally.
        settings.sync();
    }

    void fileLivesInTheConfigurationFolder() {
        // configHome follows an absolute XDG_CONFIG_HOME and falls back to ~/.config for a
        // relative one, and dataHome falls back to ~/.local/share for an empty XDG_DATA_HOME, as
        // the XDG base directory rules require.
        qputenv("XDG_CONFIG_HOME", config().toUtf8());
        QCOMPARE(platform::configHome(), config());
        // Without a folder argument, IniSettings puts its file under platform::configHome().
        IniSettings("zvukolad").write("Position", "ff", "1");
        QVERIFY(QFile::exists(config() + "/zvukolad.ini"));
        qputenv("XDG_CONFIG_HOME", "relative/ignored");
        QCOMPARE(platform::configHome(), QDir::homePath() + "/.config");
        qputenv("XDG_DATA_HOME", "");
        QCOMPARE(platform::dataHome(), QDir::homePath() + "/.local/share");
    }

    void applicationNameIsTheExecutablesBaseName() {
        // The expected value is this test executable's base name.
        QCOMPARE(platform::applicationName(), QString("platform_settings_test"));
    }

    // The date takes the locale's short form, while the time is 24-hour with no leading zero on
    // the hour; exactly midnight drops the time, but one second after midnight keeps it, and en_US
    // gives 3/12/08 followed by 23:59:59.
    void dateTimeForm_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ru") << "ru_RU" << QTime(10, 15, 32) << "12.03.2008 10:15:32";
        QTest::newRow("ru one-digit hour") << "ru_RU" << QTime(9, 5, 7) << "12.03.2008 9:05:07";
        QTest::newRow("ru midnight") << "ru_RU" << QTime(0, 0) << "12.03.2008";
        QTest::newRow("ru second after midnight")
            << "ru_RU" << QTime(0, 0, 1) << "12.03.2008 0:00:01";
        QTest::newRow("en_US short date") << "en_US" << QTime(23, 59, 59) << "3/12/08 23:59:59";
    }
    void dateTimeForm() {
        QFETCH(QString, locale);
        QFETCH(QTime, time);
        QFETCH(QString, expected);
        QCOMPARE(platform::formatDateTime(QDateTime(QDate(2008, 3, 12), time), QLocale(locale)),
                 expected);
    }

    // Each tenth of the range expects 2000 of the 20000 draws, with a standard deviation of about
    // 42 (the square root of 20000 × 0.1 × 0.9 = 1800), so the bounds 1500 and 2500 fail only for
    // a skewed generator.
    void randomNumbersAreSpreadOverTheHalfOpenUnitRange() {
        platform::ClockRandom random;
        int low = 0, high = 0;
        for (int i = 0; i < 20000; ++i) {
            const float x = random.next();
            QVERIFY(x >= 0.0f && x < 1.0f);
            low += x < 0.1f;
            high += x >= 0.9f;
        }
        QVERIFY(low > 1500 && low < 2500);
        QVERIFY(high > 1500 && high < 2500);
    }

    // The 2 ms wait gives b a different clock reading from a; eight equal draws in a row would
    // mean both started from the same seed.
    void reseedingStartsAnotherSequence() {
        platform::ClockRandom a;
        QTest::qWait(2);
        platform::ClockRandom b;
        QList<float> first, second;
        for (int i = 0; i < 8; ++i) {
            first << a.next();
            second << b.next();
        }
        QVERIFY(first != second);
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, which the event loop behind qWait and the QTRY_
// macros needs.
QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"

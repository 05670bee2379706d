// The pupil's program answers --help and --version without a display, in
// Russian for a Russian user, and refuses options it does not know; the help
// names the results file of this computer: the computer's folder of drives
// for an installed program, the account's own for one run from its build
// folder.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Runs the program without a display; returns what it said.
    QString run(const QString& program, const QStringList& arguments, const QString& lang,
                int& exitCode) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LANGUAGE"})
            env.remove(name);
        env.insert("LANG", lang);
        env.insert("HOME", dir_.path() + "/home");
        env.insert("XDG_DATA_HOME", dir_.path() + "/home/.local/share");
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        if (!process.waitForFinished(10000))
            return "<did not end>";
        exitCode = process.exitCode();
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    }

private slots:
    void optionsWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output"); // a piece of standard output or error
        QTest::newRow("help in Russian")
            << QStringList{"--help"} << "ru_RU.UTF-8" << 0 << "тренажёр нотной грамоты";
        QTest::newRow("help in English") << QStringList{"-h"} << "C" << 0 << "Usage:";
        QTest::newRow("help as -?") << QStringList{"-?"} << "ru_RU.UTF-8" << 0 << "Параметры:";
        QTest::newRow("version") << QStringList{"--version"} << "ru_RU.UTF-8" << 0 << "zvukolad 0.";
        QTest::newRow("version as -v") << QStringList{"-v"} << "C" << 0 << "zvukolad 0.";
        QTest::newRow("unknown option")
            << QStringList{"--печать"} << "ru_RU.UTF-8" << 64 << "неизвестный параметр «печать»";
        QTest::newRow("unknown option in English")
            << QStringList{"-x"} << "C" << 64 << "unknown option 'x'";
        QTest::newRow("the window without a display")
            << QStringList{} << "ru_RU.UTF-8" << 2 << "нет графического дисплея";
    }
    void optionsWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, lang);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        int code = -1;
        const QString said = run(ZV_PROGRAM, arguments, lang, code);
        QVERIFY2(said.contains(output), qPrintable(said));
        QCOMPARE(code, exitCode);
    }

    void theHelpNamesThisComputersResultsFile() {
        int code = -1;
        const QString own = run(ZV_PROGRAM, {"--help"}, "ru_RU.UTF-8", code);
        QVERIFY2(own.contains(dir_.path() + "/home/.local/share/zvukolad/drives/C/Program "
                                            "Files/ms.txt\n"),
                 qPrintable(own));
        // A copy laid out as installed, naming a folder of drives that this
        // account may write into.
        const QString prefix = dir_.path() + "/prefix";
        QVERIFY(QDir().mkpath(prefix + "/bin") && QDir().mkpath(prefix + "/share/zvukolad") &&
                QDir().mkpath(dir_.path() + "/computer/drives"));
        QVERIFY(QFile::copy(ZV_PROGRAM, prefix + "/bin/zvukolad"));
        QFile named(prefix + "/share/zvukolad/drives-folder");
        QVERIFY(named.open(QIODevice::WriteOnly));
        named.write((dir_.path() + "/computer/drives\n").toUtf8());
        named.close();
        const QString installed = run(prefix + "/bin/zvukolad", {"--help"}, "C", code);
        QVERIFY2(installed.contains(dir_.path() + "/computer/drives/C/Program Files/ms.txt\n"),
                 qPrintable(installed));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"

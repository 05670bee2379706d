// The records of the results file, built item by item and appended through
// the results log to the file named by setting "secr".

#include "Fakes.h"
#include "platform/FileAppender.h"
#include "results_log/LogRecord.h"
#include "results_log/ResultsLog.h"

#include <QTemporaryDir>

#include <QtTest>

// Fixture shared by every test function; members are built in declaration order, so the fakes come
// before the settings store and the log that are given parts of them.
class ResultsLogTest : public QObject {
    Q_OBJECT

    fakes::Services fakes;
    LessonState state;
    SettingsStore settings{fakes.settings};
    // The log appends through the fake results file and stamps with the fake clock, so tests read
    // back each record's path and text instead of touching disk.
    ResultsLog log{state, settings, fakes.resultsFile, fakes.clock};

private slots:
    // QtTest runs this before each test function, so records, clock moment, lesson state and the
    // "secr" path start the same every time; tests below change all four.
    void init() {
        fakes.resultsFile.records.clear();
        // A fresh fake clock gives the moment the expected headers show, 12.03.2008 10:15:32.
        fakes.clock = fakes::Clock();
        state = LessonState();
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        // Rewritten each time because some tests overwrite or clear the setting.
        settings.write(SettingsStore::secr, QStringLiteral("C:\\Program Files\\ms.txt"));
    }

    // A count is padded with one space on each side, so 12 becomes " 12 " and the summary shows
    // two spaces after its colon.
    void logNumber() {
        QCOMPARE(LogNumber(0), QStringLiteral(" 0 "));
        QCOMPARE(LogNumber(12), QStringLiteral(" 12 "));
    }

    // Tab stops every 14 columns: text of 1 to 14 characters moves on to column 14, while 15
    // characters overrun the first zone and move on to column 28.
    void printZones_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("nextColumn");
        QTest::newRow("title of 8") << "Звуколад" << 14;
        QTest::newRow("one letter") << "a" << 14;
        QTest::newRow("13 letters") << "abcdefghijklm" << 14;
        QTest::newRow("fills its zone") << "abcdefghijklmn" << 14;
        QTest::newRow("into the second zone") << "abcdefghijklmno" << 28;
    }
    void printZones() {
        QFETCH(QString, item);
        QFETCH(int, nextColumn);
        // X lands on the column the tab moved to, so its index is that column.
        const QString line = LogRecord().text(item, LogRecord::Then::Tab).text("X").str();
        QCOMPARE(line.indexOf('X'), nextColumn);
        // Columns are counted from the start of the line, not of the record.
        const QString afterLineEnd = LogRecord()
                                         .text("abc", LogRecord::Then::LineEnd)
                                         .text(item, LogRecord::Then::Tab)
                                         .str();
        // "abc" plus CR LF takes 5 characters, so subtracting 5 gives the column within the second
        // line; for "a" the size is 5 + 14 = 19, and 19 - 5 = 14.
        QCOMPARE(afterLineEnd.size() - 5, nextColumn);
    }

    // Two lessons go to one file in call order; state is not reset between them, so the second
    // summary repeats the first lesson's counts and lists.
    void headerAndEntriesOfTwoLessons() {
        state.StudentName = QStringLiteral("Иванов");
        log.AppendHeader();
        log.AppendEntry(QStringLiteral(" Н1 - да,"));
        log.AppendEntry(QStringLiteral(" Н1 - нет,"));
        log.AppendEntry(QStringLiteral(" Н1 - пропуск, "));
        state.QuestionCount = 3;
        state.CorrectCount = 1;
        state.CorrectList = QStringLiteral(" Н1");
        state.WrongList = QStringLiteral("Н1/2/0 ");
        log.AppendSummary();
        state.StudentName = QStringLiteral("Петрова");
        // Set before the second header only, so the first lesson keeps the default moment.
        fakes.clock.moment = QDateTime(QDate(2008, 3, 12), QTime(11, 5, 7));
        log.AppendHeader();
        log.AppendSummary();

        // Two CR LF open a lesson, the title is padded to column 14, and the surname and entries
        // follow with no separator of their own.
        const QString lesson1 =
            "\r\n\r\nЗвуколад      12.03.2008 10:15:32Иванов Н1 - да, Н1 - нет, Н1 - пропуск, "
            "\r\n Общее количество вопросов:  3  Количество правильных ответов: 1 , правильные "
            "ответы:  Н1, неправильные ответы: Н1/2/0 \r\n";
        const QString lesson2 =
            "\r\n\r\nЗвуколад      12.03.2008 11:05:07Петрова"
            "\r\n Общее количество вопросов:  3  Количество правильных ответов: 1 , правильные "
            "ответы:  Н1, неправильные ответы: Н1/2/0 \r\n";
        QCOMPARE(fakes.resultsFile.textOf("C:\\Program Files\\ms.txt"), lesson1 + lesson2);
        // Appending also records in the state which file was written.
        QCOMPARE(state.ResultsFilePath, QStringLiteral("C:\\Program Files\\ms.txt"));
    }

    // The header is a single record with no line end after the surname.
    void lessonWithoutAnswersEndsWithTheSurname() {
        state.StudentName = QStringLiteral("Сидоров");
        log.AppendHeader();
        QCOMPARE(fakes.resultsFile.records.size(), 1);
        QCOMPARE(fakes.resultsFile.records[0].text,
                 QStringLiteral("\r\n\r\nЗвуколад      12.03.2008 10:15:32Сидоров"));
    }

    // Default state: counts print as " 0 " and the empty lists leave each label directly followed
    // by its comma.
    void emptyCountsAndLists() {
        log.AppendSummary();
        QCOMPARE(fakes.resultsFile.records[0].text,
                 QStringLiteral("\r\n Общее количество вопросов:  0  Количество правильных "
                                "ответов: 0 , правильные ответы: , неправильные ответы: \r\n"));
    }

    // At exactly midnight the time is left out and only the date is written.
    void midnightWritesOnlyTheDate() {
        fakes.clock.moment = QDateTime(QDate(2009, 1, 2), QTime(0, 0, 0));
        state.StudentName = QStringLiteral("Ким");
        log.AppendHeader();
        QCOMPARE(fakes.resultsFile.records[0].text,
                 QStringLiteral("\r\n\r\nЗвуколад      02.01.2009Ким"));
    }

    // The second record follows the new setting, so the path is looked up on each append rather
    // than kept from the first.
    void everyAppendReadsTheSettingAfresh() {
        log.AppendEntry(QStringLiteral(" Н1 - да,"));
        settings.write(SettingsStore::secr, QStringLiteral("D:\\other.txt"));
        log.AppendEntry(QStringLiteral(" Н1 - нет,"));
        QCOMPARE(fakes.resultsFile.records[0].path, QStringLiteral("C:\\Program Files\\ms.txt"));
        QCOMPARE(fakes.resultsFile.records[1].path, QStringLiteral("D:\\other.txt"));
    }

    // The bytes on disk: Windows-1251, CR LF, one "?" for each character the
    // code page cannot hold; a control character in a name is left out, so it
    // can never start a line of its own.
    void headerBytesOnDisk() {
        // The temporary directory is removed when the test ends; the appender maps the Windows
        // path to a drive folder under it.
        QTemporaryDir home;
        platform::FileAppender file(QStringLiteral("zvukolad"), home.path(), fakes.messages);
        ResultsLog realLog(state, settings, file, fakes.clock);
        // The tab and the CR LF are dropped, the emoji and ß each become one "?", and all 3000 я
        // are written, so a long name is not cut.
        state.StudentName = QStringLiteral("Ли\tЁж\r\n 😀 Straße") + QString(3000, QChar(u'я'));
        realLog.AppendHeader();
        realLog.AppendEntry(QStringLiteral(" Н1 - да,"));
        // Reading waits until the appender reports that the records have been written, with a
        // limit of 5000.
        QVERIFY(file.waitForDelivery(5000));
        QFile written(home.path() + "/zvukolad/drives/C/Program Files/ms.txt");
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray expected =
            QByteArray("\r\n\r\n\xc7\xe2\xf3\xea\xee\xeb\xe0\xe4      12.03.2008 10:15:32"
                       "\xcb\xe8\xa8\xe6 ? Stra?e") +
            QByteArray(3000, '\xff') +
            QByteArray(" \xcd"
                       "1 - \xe4\xe0,");
        QCOMPARE(written.readAll(), expected);
        // A successful write raises no warning.
        QVERIFY(fakes.messages.warnings.isEmpty());
    }

    // A path in the settings that cannot be used (edited by hand) sends the
    // records to the default file, and the user is told once.
    void unusableSettingGoesToTheDefaultWithOneWarning() {
        // This log is given the message sink, so it can warn the user.
        ResultsLog told(state, settings, fakes.resultsFile, fakes.clock, &fakes.messages);
        fakes.messages.warnings.clear();
        // A bare file name is not a full path, so it cannot be used.
        settings.write(SettingsStore::secr, QStringLiteral("results.txt"));
        told.AppendEntry(QStringLiteral(" Н1 - да,"));
        told.AppendEntry(QStringLiteral(" Н1 - нет,"));
        QCOMPARE(fakes.resultsFile.records.size(), 2);
        for (const auto& r : fakes.resultsFile.records)
            QCOMPARE(r.path, QStringLiteral("C:\\Program Files\\ms.txt"));
        // Two appends with the same bad setting still give only one warning.
        QCOMPARE(fakes.messages.warnings.size(), 1);
        QVERIFY(fakes.messages.warnings.first().contains("полным"));
        // A hand edit in the middle of the lesson is followed at once.
        settings.write(SettingsStore::secr, QStringLiteral("D:\\other.txt"));
        told.AppendEntry(QStringLiteral(" Н1 - да,"));
        QCOMPARE(fakes.resultsFile.records.last().path, QStringLiteral("D:\\other.txt"));
        QCOMPARE(fakes.messages.warnings.size(), 1);
    }

    // With no stored values the log falls back to the same path that init writes.
    void missingSettingFallsBackToTheDefault() {
        fakes.settings.values.clear();
        log.AppendEntry(QStringLiteral(" Н1 - да,"));
        QCOMPARE(fakes.resultsFile.records[0].path, QStringLiteral("C:\\Program Files\\ms.txt"));
    }
};

// Builds the application and runs every private slot as a test function.
QTEST_MAIN(ResultsLogTest)
#include "test_results_log.moc"

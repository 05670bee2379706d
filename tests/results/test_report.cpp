// The printed report: its lines in order, the lists in pieces of 143
// characters, and a real A5 PDF read back with poppler's tools.

#include "Fakes.h"
#include "platform/PrinterA5.h"
#include "results/Report.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A list of n characters whose pieces can be told apart: "Н1/1 " repeated,
// with every 143rd character a digit of its piece number.
QString list(int n) {
    // Builds the text one character at a time; with pieceLength at 143, i = 142 gives '0' and i =
    // 285 gives '1', so each full piece ends with the last digit of its index, and a piece split
    // one character early or late shows up in the comparison.
    QString out;
    for (int i = 0; i < n; ++i)
        out += (i + 1) % report::pieceLength == 0 ? QChar('0' + (i / report::pieceLength) % 10)
                                                  : QStringLiteral("Н1/1 ").at(i % 5);
    return out;
}

// The pupil name and the counts 12 and 8 reappear in the header line that headerLines and the PDF
// test expect.
LessonState lesson(const QString& wrong, const QString& right) {
    LessonState s;
    s.StudentName = QStringLiteral("Иванов");
    s.QuestionCount = 12;
    s.CorrectCount = 8;
    s.WrongList = wrong;
    s.CorrectList = right;
    return s;
}

// Gives back an empty string if the tool does not finish within 20 s or exits with a non-zero
// code, so a missing pdfinfo or pdftotext makes the later checks fail instead of stopping the run.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

class ReportTest : public QObject {
    Q_OBJECT
private slots:
    // Each row is the wrong list's length, the number of printed lines it takes and the length of
    // the last one: 0 still takes one empty line, 144 is 143 + 1, 858 is six full pieces, and 859
    // adds a seventh line of one character.
    void listsArePrintedInPiecesOf143_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("lastLength");
        QTest::newRow("empty") << 0 << 1 << 0;
        QTest::newRow("143") << 143 << 1 << 143;
        QTest::newRow("144") << 144 << 2 << 1;
        QTest::newRow("858") << 858 << 6 << 143;
        QTest::newRow("859, printed whole") << 859 << 7 << 1;
    }
    void listsArePrintedInPiecesOf143() {
        QFETCH(int, length);
        QFETCH(int, lines);
        QFETCH(int, lastLength);
        const QString wrong = list(length);
        fakes::Printer printer;
        bool done = false;
        // The fake printer calls the finishing callback before print returns, so done can be
        // checked right away without running the event loop.
        report::print(printer, lesson(wrong, QStringLiteral(" 2Н1")), QDateTime(),
                      [&] { done = true; });
        QVERIFY(done);
        const QStringList& printed = printer.lines;
        // Three lines come before the list (the title, the date line and the wrong-answers
        // heading) and two come after it (the right-answers heading and the correct list); for the
        // empty row that is 3 + 1 + 2 = 6.
        QCOMPARE(printed.size(), 3 + lines + 2);
        QCOMPARE(printed[2], QStringLiteral("Неправильные ответы:"));
        const QStringList pieces = printed.mid(3, lines);
        // Joined back together, the pieces must equal the list, so nothing is lost, doubled or
        // trimmed where it is split.
        QCOMPARE(pieces.join(QString()), wrong);
        for (int i = 0; i + 1 < lines; ++i)
            QCOMPARE(pieces[i].size(), 143);
        QCOMPARE(pieces.last().size(), lastLength);
        QCOMPARE(printed[3 + lines], QStringLiteral("Правильные ответы:"));
        QCOMPARE(printed.last(), QStringLiteral(" 2Н1"));
    }

    void headerLines() {
        fakes::Printer printer;
        const QDateTime when(QDate(2008, 3, 12), QTime(10, 15, 32));
        // The date and the pupil's name are printed with no space between them, and each empty
        // list still takes one empty line.
        report::print(printer, lesson(QString(), QString()), when, {});
        QCOMPARE(printer.pupil, QStringLiteral("Иванов"));
        QCOMPARE(printer.when, when);
        QCOMPARE(printer.lines,
                 (QStringList{"Результаты работы на Звуколаде",
                              "12.03.2008 10:15:32Иванов, вопросов 12 , правильных ответов 8 ",
                              "Неправильные ответы:", "", "Правильные ответы:", ""}));
    }

    void aRealA5PdfWhenThereIsNoPrinter() {
        QTemporaryDir folder;
        QStringList told;
        // The path, the flag and a callback that takes two strings; only the second string, the
        // message text, is collected.
        platform::PrinterA5 printer(
            {folder.path(), false, [&](const QString&, const QString& t) { told << t; }});
        bool done = false;
        const QDateTime when(QDate(2008, 3, 12), QTime(10, 15, 32));
        report::print(printer, lesson(list(300), QStringLiteral(" 2Н1 К1")), when,
                      [&] { done = true; });
        // The real printer finishes later through the event loop, so the test keeps processing
        // events until done is set or 20 s pass.
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        // The file name carries the hour and minute of the report but not its seconds.
        const QString pdf = folder.filePath(QStringLiteral("Иванов 2008-03-12 10-15.pdf"));
        QVERIFY2(QFileInfo::exists(pdf), qPrintable(QDir(folder.path()).entryList().join(",")));
        QCOMPARE(told.size(), 1);
        QVERIFY(told[0].contains(QStringLiteral("Принтер не найден")));
        QVERIFY(told[0].contains(pdf));

        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        // An A5 page is about 420 × 595 points, so the pattern accepts a width of 419 or 420 with
        // any decimals, and a list of 300 characters must still fit on one page.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral(
                     "Page size:\\s+4(19|20)(\\.\\d+)? x 595(\\.\\d+)? pts \\(A5\\)"))),
                 qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        // With -layout and "-" as the output file, pdftotext writes the page's text to standard
        // output. The lines are trimmed because the PDF text loses the edge spaces of each piece,
        // and 300 characters become pieces of 143, 143 and 14.
        QStringList text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"})
                               .split('\n', Qt::SkipEmptyParts);
        for (QString& line : text)
            line = line.trimmed();
        text.removeAll(QString()); // the page's form feed
        const QStringList expected = {
            "Результаты работы на Звуколаде",
            "12.03.2008 10:15:32Иванов, вопросов 12 , правильных ответов 8",
            "Неправильные ответы:",
            list(300).left(143).trimmed(),
            list(300).mid(143, 143).trimmed(),
            list(300).mid(286).trimmed(),
            "Правильные ответы:",
            "2Н1 К1"};
        QCOMPARE(text.join("\n"), expected.join("\n"));
    }

    void aReportThatCannotBeSavedIsStillReported() {
        QStringList told;
        // A folder under /proc cannot be created, so saving fails; the callback must still run,
        // and the failure is reported in exactly one message.
        platform::PrinterA5 printer({QStringLiteral("/proc/no/such/folder"), false,
                                     [&](const QString&, const QString& t) { told << t; }});
        bool done = false;
        report::print(printer, lesson(QString(), QString()), QDateTime::currentDateTime(),
                      [&] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        QCOMPARE(told.size(), 1);
        QVERIFY(told[0].contains(QStringLiteral("не удалось")));
    }

    void savedFilesAreNamedAfterThePupilAndTheDate() {
        QTemporaryDir folder;
        const QDateTime when(QDate(2008, 3, 12), QTime(9, 5));
        const QString first = platform::PrinterA5::pdfPath(folder.path(), "Иванов", when);
        QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("Иванов 2008-03-12 09-05.pdf"));
        // Creating an empty file under the first name makes the next call add " (2)" rather than
        // overwrite it.
        QFile(first).open(QIODevice::WriteOnly);
        QCOMPARE(QFileInfo(platform::PrinterA5::pdfPath(folder.path(), "Иванов", when)).fileName(),
                 QStringLiteral("Иванов 2008-03-12 09-05 (2).pdf"));
        // Edge spaces and slashes are dropped from the name, so " ../a/b " becomes "..ab" and the
        // file stays inside the folder; an empty name becomes "Ученик".
        QCOMPARE(
            QFileInfo(platform::PrinterA5::pdfPath(folder.path(), " ../a/b ", when)).fileName(),
            QStringLiteral("..ab 2008-03-12 09-05.pdf"));
        QCOMPARE(QFileInfo(platform::PrinterA5::pdfPath(folder.path(), "", when)).fileName(),
                 QStringLiteral("Ученик 2008-03-12 09-05.pdf"));
    }
};

QTEST_MAIN(ReportTest)
#include "test_report.moc"

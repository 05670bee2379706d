// The teacher's journal: its CSV of a fixture folder, the exercises' own log
// texts read back, filters and totals, a watched file gaining records, a PDF
// on A4, and the command line without a display.

#include "LessonWriter.h"
#include "exercises/Catalogue.h"
#include "journal/CommandLine.h"
#include "journal/Csv.h"
#include "journal/JournalWindow.h"
#include "journal/Printing.h"
#include "results_log/LogParser.h"
#include "results_log/LogRecord.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>

#include <QtTest>
#include <cstdio>

using namespace journal;
using classgen::ScriptedLesson;
using classgen::ScriptedSummary;

namespace {

// The folder that csvOfAFixtureFolder, filtersAndTotals, totalsOfAPupil and classTableAsPdf all
// open, so their expected names, counts and dates come from the same files. JOURNAL_TESTS must be
// a string-literal macro, since it is joined to "/fixture" by literal concatenation.
const QString fixture = QStringLiteral(JOURNAL_TESTS "/fixture");

// Rewinds first because writeCsv leaves the stream positioned after what it wrote; without the
// rewind the first fread returns 0 and the result is empty. Reads in 4096-byte chunks until fread
// returns 0, which happens at end of file or on an error, so a failing read ends the loop with
// whatever was read so far.
QByteArray readAll(std::FILE* f) {
    std::rewind(f);
    QByteArray bytes;
    char buffer[4096];
    while (const size_t n = std::fread(buffer, 1, sizeof buffer, f))
        bytes.append(buffer, qsizetype(n));
    return bytes;
}

// Builds the ScriptedLesson aggregate in field order pupil, time, entries, summary. A lesson
// written without a summary is the one read back as InProgress in watchedFilesFollowThePupils.
ScriptedLesson lessonOf(const QString& pupil, QDateTime when, QStringList entries,
                        std::optional<ScriptedSummary> summary = std::nullopt) {
    return {pupil, when, std::move(entries), std::move(summary)};
}

} // namespace

// dir is one temporary folder per test object, shared by every slot and removed when the object is
// destroyed, so the "Test" folder, the writer's data and the PDF of different slots all live in it
// side by side.
class JournalTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // Set once, before any slot runs, so every slot uses the same default locale whatever the
    // machine's own settings are.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    // The CSV of a folder: every lesson in the order of time, every exercise's
    // columns, the cut-off lesson unfinished; the text file that is not a
    // results file and the cut entry are reported on the error stream.
    void csvOfAFixtureFolder() {
        // std::tmpfile gives anonymous streams opened for update and deleted on fclose, so
        // writeCsv writes to them as it would to standard output and error, and readAll can read
        // them back.
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        // The exit status is 0 although the fixture holds a cut-off entry and a text file that is
        // not a results file: such problems are only reported on err, unlike the unreadable path
        // of the next slot, which gives 2.
        QCOMPARE(writeCsv({fixture}, out, err), 0);
        QFile expected(QStringLiteral(JOURNAL_TESTS "/expected.csv"));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        // The whole output is compared with the reference file, so the lesson order, the column
        // set and the line endings must all match exactly after UTF-8 decoding.
        QCOMPARE(QString::fromUtf8(readAll(out)), QString::fromUtf8(expected.readAll()));
        const QString remarks = QString::fromUtf8(readAll(err));
        // Each remark has the form file:line: text, so both the file name and the line of the
        // problem are checked.
        QVERIFY2(remarks.contains(QStringLiteral("2.txt:11: запись оборвана")),
                 qPrintable(remarks));
        QVERIFY2(remarks.contains(QStringLiteral("notes.txt:1: это не файл результатов")),
                 qPrintable(remarks));
        std::fclose(out);
        std::fclose(err);
    }

    // A path that cannot be read stops the CSV before anything is written.
    void csvOfAnUnreadablePath() {
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        // The readable fixture comes first and the missing file last, yet nothing reaches out.
        // Every path must therefore be checked before the fixture's rows are written.
        QCOMPARE(writeCsv({fixture, dir.filePath("нет.txt")}, out, err), 2);
        QVERIFY(readAll(out).isEmpty());
        QVERIFY(QString::fromUtf8(readAll(err)).contains(QStringLiteral("нет.txt")));
        std::fclose(out);
        std::fclose(err);
    }

    // Typed texts that a spreadsheet would take for a formula stay text.
    void csvKeepsFormulasAsText() {
        // The fields that are not set stay empty, which is why the expected rows begin with empty
        // cells such as ",,,".
        std::vector<LessonFacts> lessons(3);
        lessons[0].pupil = QStringLiteral("=HYPERLINK(\"http://x\";\"Иванов\")");
        lessons[0].computer = QStringLiteral("@SUM(A1)");
        lessons[1].pupil = QStringLiteral("-Петров");
        lessons[2].pupil = QStringLiteral("Ким-Ли");
        // Rows are split on "\r\n", so the CSV uses CRLF line ends. rows[0] is the header line,
        // and rows[1] to rows[3] are the three lessons in order.
        const QStringList rows = QString::fromUtf8(lessonsCsv(lessons, false)).split("\r\n");
        // The computer column comes first and the pupil fourth. A leading @ or = gets an
        // apostrophe. The pupil cell contains double quotes, so it is also wrapped in quotes, with
        // each inner quote doubled and the apostrophe inside the quotes.
        QVERIFY(rows[1].startsWith(QStringLiteral("'@SUM(A1),,,\"'=HYPERLINK(\"\"http://x\"\";")));
        // A leading minus is escaped like a formula sign, while "Ким-Ли" below shows that a hyphen
        // further into the text is left alone.
        QVERIFY(rows[2].startsWith(QStringLiteral(",,,'-Петров,")));
        QVERIFY(rows[3].startsWith(QStringLiteral(",,,Ким-Ли,")));
    }

    // Every log text of every exercise of the program is read back as an
    // attempt at that exercise with its meaning.
    void everyExerciseTextIsKnown() {
        for (const exercises::CatalogueRow& row : exercises::catalogue()) {
            const exercises::Exercise e = row.make();
            // Exercise is a std::variant, so std::visit reaches the frame member that every
            // alternative must have, without naming the alternative's type.
            const exercises::FrameData& frame =
                std::visit([](const auto& x) -> const exercises::FrameData& { return x.frame; }, e);
            // The order right, wrong, giveUp matters: the loop index is compared with
            // int(a.outcome), so the outcome enumeration must list these three in the same order
            // with values 0, 1 and 2. Empty texts, for exercises that lack one, are skipped.
            QStringList texts{frame.texts.right, frame.texts.wrong, frame.texts.giveUp};
            resultslog::LogParser parser;
            for (qsizetype i = 0; i < texts.size(); ++i) {
                if (texts[i].isEmpty())
                    continue;
                // Each text is parsed on its own after a fixed header, so exactly one lesson
                // holding exactly one attempt must come out of it.
                const auto log = parser.parse(
                    (LogHeader(QStringLiteral("12.03.2008 10:15:32"), QStringLiteral("Ким")) +
                     texts[i])
                        .toUtf8());
                QVERIFY2(log.lessons.size() == 1 && log.lessons[0].attempts.size() == 1,
                         qPrintable(texts[i]));
                const resultslog::Attempt a = log.lessons[0].attempts[0];
                QCOMPARE(int(a.outcome), int(i));
                // The attempt's exercise index is looked up in logExercises(), whose listCodes
                // must contain the frame's code. The parser must therefore map each text back to
                // the exercise that writes it, not just to some exercise.
                QVERIFY2(
                    resultslog::logExercises()[a.exercise].listCodes.contains(frame.texts.code),
                    qPrintable(row.id.window + u' ' + texts[i]));
            }
        }
    }

    // Each row is one filter setting. An empty pupil, an invalid date or the exercise value -1
    // stand for no limit on that criterion, and "shown" lists the pupil of each lesson shown, so a
    // repeated name means several lessons of that pupil.
    void filtersAndTotals_data() {
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QStringList>("shown"); // pupils of the lessons shown, in time order
        QTest::newRow("everything") << "" << QDate() << QDate() << -1
                                    << QStringList{"Смирнова", "Кузнецов", "Иванов", "Иванов",
                                                   "Кузнецов", "Смирнова", "Ким"};
        // The pupil filter matches part of a name regardless of case: "иВАН" finds both lessons of
        // "Иванов".
        QTest::newRow("a pupil, any case")
            << "иВАН" << QDate() << QDate() << -1 << QStringList{"Иванов", "Иванов"};
        QTest::newRow("from a date") << "" << QDate(2026, 1, 12) << QDate() << -1
                                     << QStringList{"Иванов", "Кузнецов", "Смирнова", "Ким"};
        QTest::newRow("up to a date") << "" << QDate() << QDate(2025, 9, 1) << -1
                                      << QStringList{"Смирнова", "Кузнецов", "Иванов"};
        QTest::newRow("an exercise: Н1")
            << "" << QDate() << QDate() << 0 << QStringList{"Иванов", "Ким"};
        // The criteria combine: only lessons that pass the name part "кузн", the dates in January
        // 2026 and exercise 7 remain, which here is one lesson.
        QTest::newRow("all three")
            << "кузн" << QDate(2026, 1, 1) << QDate(2026, 1, 31) << 7 << QStringList{"Кузнецов"};
    }

    void filtersAndTotals() {
        QFETCH(QString, pupil);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, exercise);
        QFETCH(QStringList, shown);
        JournalWindow window;
        window.open({fixture});
        auto* name = window.findChild<QLineEdit*>("pupilFilter");
        name->setText(pupil);
        // An invalid date in the data leaves that date edit at the value the window gave it.
        if (from.isValid())
            window.findChild<QDateEdit*>("dateFrom")->setDate(from);
        if (to.isValid())
            window.findChild<QDateEdit*>("dateTo")->setDate(to);
        auto* box = window.findChild<QComboBox*>("exerciseFilter");
        // findData returns -1 when no item carries the value, and setCurrentIndex(-1) then leaves
        // the box with no current item. Each row's exercise value, including -1, should therefore
        // be the data of one of the box's items.
        box->setCurrentIndex(box->findData(exercise));
        QStringList got;
        for (const LessonFacts* f : window.filter().shownLessons())
            got << f->pupil;
        QCOMPARE(got, shown);
        // The totals are those of the lessons shown.
        auto* totals = window.findChild<QTableView*>("pupilTable")->model();
        // The totals table has one row per distinct pupil among the lessons shown. For example,
        // "everything" shows 7 lessons but 4 pupils, so the table must have 4 rows.
        QCOMPARE(totals->rowCount(), QSet<QString>(shown.begin(), shown.end()).size());
    }

    // Uses the unfiltered fixture. 15 right of 16 is 93.75 %, expected as 94, so percent() rounds
    // rather than truncates, which would give 93. wrong is not questions minus right either: that
    // would be 1, yet 2 is expected.
    void totalsOfAPupil() {
        JournalWindow window;
        window.open({fixture});
        const auto totals = pupilTotals(window.filter().shownLessons());
        const auto it = std::find_if(totals.begin(), totals.end(),
                                     [](const PupilTotal& t) { return t.pupil == "Кузнецов"; });
        QVERIFY(it != totals.end());
        QCOMPARE(it->lessons, 2);
        QCOMPARE(it->questions, 16);
        QCOMPARE(it->right, 15);
        QCOMPARE(it->percent(), 94);
        QCOMPARE(it->wrong, 2);
        QCOMPARE(it->lastVerdict, QStringLiteral("Результат неважный. Надо позаниматься ещё"));
    }

    // Records written by a pupil's computer appear without any action of the
    // teacher: a new attempt updates its lesson, a new lesson adds a row, a
    // new computer's file in the folder adds its lessons.
    void watchedFilesFollowThePupils() {
        const QString folder = dir.filePath(QStringLiteral("Test"));
        QDir().mkpath(folder);
        classgen::LessonWriter writer(dir.filePath(QStringLiteral("data")));
        // The second lesson is written 30 seconds after this time, so the two lessons of the same
        // pupil have distinct start times.
        const QDateTime now = QDateTime::currentDateTime().addSecs(-60);
        writer.write(folder + "/1.txt", lessonOf("Орлов", now, {" Н1 - да,"}));
        JournalWindow window;
        window.open({folder});
        const LessonModel& model = window.lessons();
        QCOMPARE(model.rowCount(), 1);
        // A lesson with entries but no summary yet is InProgress.
        QCOMPARE(model.lesson(0).status, LessonStatus::InProgress);

        // The pupil answers on: the same lesson, one attempt more.
        QFile file(folder + "/1.txt");
        QVERIFY(file.open(QIODevice::Append));
        file.write(QByteArray(" \xcd"
                              "1 - \xed\xe5\xf2,")); // " Н1 - нет," in Windows-1251
        file.close();
        // QTRY_COMPARE_WITH_TIMEOUT polls for up to 2000 ms, giving the file watcher time to
        // notice the appended bytes. The appended attempt must join the existing lesson, so
        // rowCount stays 1.
        QTRY_COMPARE_WITH_TIMEOUT(model.lesson(0).attempts, 2, 2000);
        QCOMPARE(model.rowCount(), 1);

        // A second lesson with a summary is written into the same file. Once a later lesson
        // follows it, the first lesson, which never received a summary, is shown as Unfinished
        // instead of InProgress.
        writer.write(folder + "/1.txt", lessonOf("Орлов", now.addSecs(30), {" N2 - yes,"},
                                                 ScriptedSummary{1, 1, " N2", ""}));
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 2, 2000);
        QCOMPARE(model.lesson(0).status, LessonStatus::Unfinished);
        // Writes a file that did not exist when the folder was opened, so the folder itself is
        // watched, not only the files found at open time.
        writer.write(folder + "/2.txt", lessonOf("Белова", now, {" Н7 - да, "}));
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 3, 2000);
        QCOMPARE(model.lesson(2).pupil, QStringLiteral("Белова"));
    }

    // The class table saved as a PDF: one A4 page, landscape, the pupils in it.
    void classTableAsPdf() {
        JournalWindow window;
        window.open({fixture});
        QList<int> columns{LessonModel::Computer, LessonModel::Pupil, LessonModel::Verdict};
        const QString html = tableHtml(window.filter(), columns, "Журнал", "Все уроки");
        const QString pdf = dir.filePath("журнал.pdf");
        QString error;
        // savePdf reports failure through its return value and fills error with the reason, which
        // becomes the failure message here.
        QVERIFY2(savePdf(pdf, html, QPageLayout::Landscape, &error), qPrintable(error));
        QProcess info;
        // pdfinfo and pdftotext must be installed and on the PATH. If they cannot start,
        // waitForFinished returns false and the test fails.
        info.start("pdfinfo", {pdf});
        QVERIFY(info.waitForFinished());
        const QString about = QString::fromUtf8(info.readAllStandardOutput());
        // Landscape A4 is about 842 by 595 points. The pattern accepts 841 or 842 with any
        // decimals to absorb rounding in the reported size.
        QVERIFY2(about.contains(
                     QRegularExpression("Page size:\\s+84[12][.0-9]* x 595[.0-9]* pts \\(A4\\)")),
                 qPrintable(about));
        QProcess text;
        text.start("pdftotext", {pdf, "-"});
        QVERIFY(text.waitForFinished());
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY(printed.contains("Кузнецов") && printed.contains("Смирнова"));
        // A target inside folders that do not exist makes savePdf return false instead of creating
        // them.
        QVERIFY(
            !savePdf(dir.filePath("нет/такой/папки.pdf"), html, QPageLayout::Landscape, &error));
    }

    // --help and --version need no display; the help is Russian for a Russian user.
    void commandLineWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output"); // a piece of standard output or error
        // The "C" locale in the English row makes the help fall back from Russian. Usage errors
        // share exit code 64, while a missing path and a missing display share 2.
        QTest::newRow("help in Russian")
            << QStringList{"--help"} << "ru_RU.UTF-8" << 0 << "Журнал Звуколада";
        QTest::newRow("help in English") << QStringList{"-h"} << "C" << 0 << "Usage:";
        QTest::newRow("version") << QStringList{"--version"} << "ru_RU.UTF-8" << 0
                                 << "zvukolad-journal 0.";
        QTest::newRow("csv of a missing folder")
            << QStringList{"--csv", "/нет/такой"} << "ru_RU.UTF-8" << 2
            << "нет такого файла или папки";
        QTest::newRow("csv without a path")
            << QStringList{"--csv"} << "ru_RU.UTF-8" << 64 << "после --csv";
        QTest::newRow("unknown option")
            << QStringList{"--печать"} << "ru_RU.UTF-8" << 64 << "неизвестный параметр";
        QTest::newRow("the window without a display")
            << QStringList{} << "ru_RU.UTF-8" << 2 << "нет графического дисплея";
    }

    void commandLineWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, lang);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removing every display variable leaves the program no graphical platform to start on.
        // LC_ALL and LANGUAGE are removed because they would take precedence over LANG, which
        // alone must choose the language.
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LANGUAGE"})
            env.remove(name);
        env.insert("LANG", lang);
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(JOURNAL_PROGRAM), arguments);
        // The 10-second limit makes a program that hangs waiting for a display fail the row
        // instead of blocking the run.
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), exitCode);
        // Standard output and error are joined, so the expected piece may come from either stream.
        const QString said =
            QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
        QVERIFY2(said.contains(output), qPrintable(said));
    }
};

QTEST_MAIN(JournalTest)
#include "test_journal.moc"

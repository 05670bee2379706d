// The results window: the verdict, the captions, the summary in the results
// file, the print dialogue, the viewing mode and the ways out.

#include "../lesson/MenuRun.h"
#include "results/verdict/Verdict.h"
#include "widgets/Label.h"
#include "widgets/Shape.h"

namespace {
// Sets the lesson's counts, lists and pupil before clicking the menu's finish icon, so the results
// window opens on them. The settings key points the summary at D:\r.txt, the fake results file
// that summaries() reads back.
struct Finish : MenuRun {
    explicit Finish(qint16 questions = 0, qint16 correct = 0, const QString& right = {},
                    const QString& wrong = {}) {
        lesson->state.QuestionCount = questions;
        lesson->state.CorrectCount = correct;
        lesson->state.CorrectList = right;
        lesson->state.WrongList = wrong;
        lesson->state.StudentName = QStringLiteral("Иванов");
        fakes.settings.values["Position/secr"] = QStringLiteral("D:\\r.txt");
        pointer::click(get("Image3")); // the menu's finish icon
    }
    // qobject_cast yields a null pointer for a widget that is not a QLabel, so text() is only used
    // on labels.
    QString text(const char* name) { return qobject_cast<QLabel*>(inResults(name))->text(); }
    void click(const char* name) { pointer::click(inResults(name)); }
    bool shown(const char* name) { return inResults(name)->isVisible(); }
    QString summaries() const { return fakes.resultsFile.textOf(QStringLiteral("D:\\r.txt")); }
};
} // namespace

class ResultsWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Two questions or fewer always get the "few" text, with no sound and no picture. From three
    // questions up, the ratio picks the verdict: 0 and 0.6 give the low verdict with FANFAR08 and
    // Image4, 0.8 (4 of 5, 16 of 20) gives the middle one, and 0.85 and 1 give the high one, both
    // with SUCCESS and Image1.
    void verdict_data() {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("picture");
        const QString few = QStringLiteral("Почему мало поработали?");
        const QString low = QStringLiteral("Плохо! Надо поучиться ещё");
        const QString middle = QStringLiteral("Результат неважный. Надо позаниматься ещё");
        const QString high = QStringLiteral("Неплохо, но не нужно успокаиваться на достигнутом!");
        QTest::newRow("no questions") << 0 << 0 << few << ""
                                      << "";
        QTest::newRow("1 of 1") << 1 << 1 << few << ""
                                << "";
        QTest::newRow("2 of 2") << 2 << 2 << few << ""
                                << "";
        QTest::newRow("0 of 3") << 3 << 0 << low << "FANFAR08"
                                << "Image4";
        QTest::newRow("3 of 5") << 5 << 3 << low << "FANFAR08"
                                << "Image4";
        QTest::newRow("4 of 5") << 5 << 4 << middle << "SUCCESS"
                                << "Image1";
        QTest::newRow("16 of 20") << 20 << 16 << middle << "SUCCESS"
                                  << "Image1";
        QTest::newRow("17 of 20") << 20 << 17 << high << "SUCCESS"
                                  << "Image1";
        QTest::newRow("3 of 3") << 3 << 3 << high << "SUCCESS"
                                << "Image1";
    }
    void verdict() {
        QFETCH(int, questions);
        QFETCH(int, correct);
        QFETCH(QString, text);
        QFETCH(QString, sound);
        QFETCH(QString, picture);
        Finish run{qint16(questions), qint16(correct)};
        QCOMPARE(run.text("Оценка"), text);
        QStringList expected{"click2", "click2"}; // the menu, then this window
        // An empty sound in the row means nothing is played after the two clicks.
        if (!sound.isEmpty())
            expected << sound;
        QCOMPARE(run.fakes.sounds.played, expected);
        // Exactly one of the two pictures, or neither, is visible, depending on the row.
        QCOMPARE(run.shown("Image1"), picture == QLatin1String("Image1"));
        QCOMPARE(run.shown("Image4"), picture == QLatin1String("Image4"));
        // The verdict is read whole inside its panel.
        QWidget* label = run.inResults("Оценка");
        QVERIFY(twips::left(label) >= 0);
        QVERIFY(twips::left(label) + twips::width(label) <= twips::width(run.inResults("Оц")));
    }

    void ratioIsKeptInSinglePrecision() {
        // The number of questions comes first, then the correct answers; with no questions the
        // ratio is 0 rather than a division by zero.
        QCOMPARE(successRatio(0, 0), 0.0f);
        QCOMPARE(successRatio(5, 3), 0.6f);
        QCOMPARE(successRatio(20, 17), 0.85f);
        // 0.85 is not exact in binary: 17 of 20 reaches the 0.85 bound only
        // when the ratio is kept in single precision.
        QCOMPARE(judge(20, 17).picture, Verdict::Picture::Laughing);
        QCOMPARE(judge(20, 17).text,
                 QStringLiteral("Неплохо, но не нужно успокаиваться на достигнутом!"));
    }

    void captionsShowTheCountsAndLists_data() {
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::newRow("empty lists") << ""
                                     << "";
        QTest::newRow("lists") << " 2Н1"
                               << "Н3/2 К1/0 ";
    }
    // Each list is shown as written after the caption's colon and space, so the leading space of "
    // 2Н1" leaves two spaces.
    void captionsShowTheCountsAndLists() {
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        Finish run(12, 8, right, wrong);
        QCOMPARE(run.text("КвоОтветов"), QStringLiteral("Общее количество вопросов: 12"));
        QCOMPARE(run.text("КвоПравОтв"), QStringLiteral("Количество правильных ответов: 8"));
        QCOMPARE(run.text("ПравОтветы"), QStringLiteral("Правильные ответы: ") + right);
        QCOMPARE(run.text("НепрОтветы"), QStringLiteral("Неправильные ответы: ") + wrong);
        QCOMPARE(run.text("Уважаемый"), QStringLiteral("Результаты работы"));
    }

    void activationLoadsTheRussianLayoutAndPlacesTheWindow() {
        Finish run;
        QCOMPARE(run.lesson->state.LayoutId, QStringLiteral("00000419"));
        QVERIFY(run.fakes.layouts.calls.contains("load 00000419"));
        const double W = twips::screenWidth();
        // In twips, the window is 11000 wide and centred on the screen, 9800 high, and its top is
        // 405 + 576 = 981.
        QCOMPARE(twips::rect(run.results()), QRectF((W - 11000) / 2, 405 + 576, 11000, 9800));
        // 1.1 × 375 = 412.5; the panels below are stacked with 50-twip gaps, and "Рез" starts at
        // 0.6 × (11000 − 6735) = 2559.
        QCOMPARE(twips::top(run.inResults("Задание")), 1.1 * 375);
        QCOMPARE(twips::top(run.inResults("Оц")), twips::bottom(run.inResults("Задание")) + 50);
        QCOMPARE(twips::top(run.inResults("Рез")), twips::bottom(run.inResults("Оц")) + 50);
        QCOMPARE(twips::left(run.inResults("Рез")), 0.6 * (11000 - 6735));
        QCOMPARE(twips::top(run.inResults("Frame2")), twips::bottom(run.inResults("Frame1")) + 50);
        // 0.93 × 9800 = 9114; the window's own finish icon is a 330-twip square 20 twips from the
        // top, flush with the right edge at 10670.
        QCOMPARE(twips::top(run.inResults("Frame9")), 0.93 * 9800);
        QCOMPARE(twips::rect(run.inResults("Image3")), QRectF(11000 - 330, 20, 330, 330));
        QVERIFY(!run.get("Image3")->isVisible()); // the menu's finish icon
    }

    // Opening the window writes nothing; the summary is written only when the window's own finish
    // icon is clicked. After the click, the icon and Frame9 are hidden and the print question is
    // shown with Да and Нет.
    void theFinishIconWritesTheSummaryOnce() {
        Finish run(12, 8, " 2Н1 К1", "Н3/2 ");
        QVERIFY(run.summaries().isEmpty());
        run.click("Image3");
        // Questions are padded with two spaces on each side, the correct count is followed by "
        // ,", and the lists are inserted as given; the record begins and ends with CRLF.
        const QString summary = QStringLiteral(
            "\r\n Общее количество вопросов:  12  Количество правильных ответов: 8 , правильные "
            "ответы:  2Н1 К1, неправильные ответы: Н3/2 \r\n");
        QCOMPARE(run.summaries(), summary);
        QVERIFY(!run.shown("Image3"));
        QVERIFY(!run.shown("Frame9"));
        QVERIFY(run.shown("Frame1") && run.shown("Frame2"));
        QVERIFY(run.shown("Да") && run.shown("Нет") && !run.shown("OK") && !run.shown("Отмена"));
        QCOMPARE(run.text("Хотите"), QStringLiteral(" Напечатать результат? "));
        QCOMPARE(run.fakes.sounds.played.last(), QStringLiteral("click2"));
        QVERIFY(!run.fakes.ending.ended);
    }

    void summaryWithNoQuestionsEndsWithTheEmptyList() {
        Finish run;
        run.click("Image3");
        // With zero counts and empty lists the same layout remains, and the record ends with the
        // wrong-answers caption followed by CRLF.
        QCOMPARE(run.summaries(), QStringLiteral("\r\n Общее количество вопросов:  0  Количество "
                                                 "правильных ответов: 0 , правильные ответы: , "
                                                 "неправильные ответы: \r\n"));
    }

    void noEndsTheProgram() {
        Finish run(3, 1);
        run.click("Image3");
        run.click("Нет");
        // Нет ends the program, is disabled afterwards and prints nothing.
        QVERIFY(run.fakes.ending.ended);
        QVERIFY(!run.inResults("Нет")->isEnabled());
        QVERIFY(run.fakes.printer.lines.isEmpty());
    }

    void yesAsksForPaperAndCancelEnds() {
        Finish run(3, 1);
        run.click("Image3");
        // Да swaps the question for the paper prompt and replaces Да and Нет with OK and Отмена,
        // along with their outlines: Shape5 hides, Shape7 and Shape12 show.
        run.click("Да");
        QCOMPARE(run.text("Хотите"), QStringLiteral(" Вставьте в принтер лист А5 и нажмите OK "));
        QVERIFY(!run.shown("Да") && !run.shown("Нет") && run.shown("OK") && run.shown("Отмена"));
        QVERIFY(!run.shown("Shape5") && run.shown("Shape7") && run.shown("Shape12"));
        QVERIFY(!run.fakes.ending.ended);
        run.click("Отмена");
        QVERIFY(run.fakes.ending.ended);
        QVERIFY(run.fakes.printer.lines.isEmpty());
    }

    void okPrintsAndEndsOnceTheReportIsOut() {
        Finish run(12, 8, " 2Н1", "Н3/2 ");
        // holdDone makes the fake printer keep the report's finishing callback until heldDone() is
        // called, so the state while printing can be checked.
        run.fakes.printer.holdDone = true;
        run.click("Image3");
        run.click("Да");
        run.click("OK");
        // OK is disabled as soon as it is clicked, and printing begins exactly once.
        QVERIFY(!run.inResults("OK")->isEnabled());
        QCOMPARE(run.fakes.printer.begins, 1);
        QCOMPARE(run.fakes.printer.pupil, QStringLiteral("Иванов"));
        QCOMPARE(run.fakes.printer.lines.first(), QStringLiteral("Результаты работы на Звуколаде"));
        QVERIFY(!run.fakes.ending.ended); // still printing
        run.fakes.printer.heldDone();
        // The program ends only when the report's finishing callback runs.
        QVERIFY(run.fakes.ending.ended);
    }

    void viewingShowsNoFinishIconAndEndsNothing() {
        MenuRun run;
        run.lesson->state.QuestionCount = 5;
        run.lesson->state.CorrectCount = 3;
        // Opened this way, the window is only being viewed: it shows no finish icon, leaves the
        // menu enabled, and 3 of 5 shows Image4.
        run.openResults();
        QCOMPARE(run.active(), ResultsWindow::name);
        QVERIFY(!run.find(run.results(), "Image3")->isVisible());
        QVERIFY(run.menu->isEnabled());
        QVERIFY(run.find(run.results(), "Image4")->isVisible());
        // Leaving the window hides it without writing a record or ending the program.
        run.rest("Picture3");
        QVERIFY(!run.results()->isVisible());
        QVERIFY(run.fakes.resultsFile.records.isEmpty());
        QVERIFY(!run.fakes.ending.ended);
        // Later the lesson finishes with a better verdict: only its picture shows.
        run.lesson->state.QuestionCount = 6;
        run.lesson->state.CorrectCount = 6;
        // 6 of 6 gives the high verdict, so Image1 shows and Image4, left visible by the earlier
        // viewing, is hidden again.
        pointer::click(run.get("Image3"));
        QVERIFY(run.find(run.results(), "Image3")->isVisible());
        QVERIFY(run.find(run.results(), "Image1")->isVisible());
        QVERIFY(!run.find(run.results(), "Image4")->isVisible());
    }

    void buttonsHighlightUnderThePointer() {
        Finish run;
        run.click("Image3");
        auto outline = [&](const char* name) {
            return qobject_cast<widgets::Shape*>(run.inResults(name))->borderColor();
        };
        // The outline of Да stays orange after the pointer moves on to Нет; only resting on Frame2
        // returns all four outlines, "shape11" included, to light blue.
        pointer::rest(run.inResults("Да"));
        pointer::rest(run.inResults("Нет"));
        QCOMPARE(outline("Shape5"), look::orange);
        QCOMPARE(outline("Shape9"), look::orange);
        pointer::rest(run.inResults("Frame2"));
        for (const char* s : {"Shape5", "Shape9", "Shape7", "shape11"})
            QCOMPARE(outline(s), look::lightBlue);
    }

    void theCloseRequestIsRefused() {
        Finish run;
        // close() returns false because the window refuses the request, and it stays visible.
        QVERIFY(!run.results()->close());
        QVERIFY(run.results()->isVisible());
    }
};

QTEST_MAIN(ResultsWindowTest)
#include "test_results_window.moc"

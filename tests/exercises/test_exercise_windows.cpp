// Every exercise window in the real lesson, one row per exercise: activation
// and its layout at the first and a later visit, what the window shows of a
// question as it is answered, the ways back to the main menu, Повтор through
// the menu's own button, and the finish icon.

#include "Answers.h"

using namespace exercises;

namespace {
// A panel's left and its tops at the first and at later activations (twips).
struct Place {
    // A panel's left edge, its top at the first activation and its top at later activations, all
    // in twips.
    const char* name;
    double left, first, later;
};
using Places = QList<Place>;

// The rows' exercises with their layouts.
struct Row {
    // loadsLayout tells whether activating the window is expected to record one layout load with
    // the layouts fake.
    const char* window;
    bool loadsLayout;
    Places places;
};
// Built once and shared by every data function. In windows that load a layout, most panels sit 21
// twips lower on later visits, for example 475 then 496. The other windows keep the same tops.
const QList<Row>& rows() {
    static const QList<Row> r{
        {"В0",
         true,
         {{"Задание", 617.5, 475, 496},
          {"Ответы", 2207.5, 2270, 2291},
          {"КакойОтвет", 2432.5, 2965, 2986},
          {"Пояснение1", 197.5, 3320, 3341},
          {"Frame9", 962.5, 7254, 7254}}},
        {"В1",
         true,
         {{"Задание", 2207.5, 475, 496},
          {"зад2", 242.5, 1160, 1181},
          {"КакойОтвет", 2432.5, 3145, 3166},
          {"Пояснение1", 197.5, 3500, 3521},
          {"Frame9", 962.5, 7254, 7254}}},
        {"C6",
         false,
         {{"Задание", 1322.5, 435.6, 435.6},
          {"Ответы", 1337.5, 2350.6, 2350.6},
          {"КакойОтвет", 2432.5, 3225.6, 3225.6},
          {"Пояснение1", 677.5, 3580.6, 3580.6},
          {"Пояснение2", 692.5, 5855.6, 5855.6},
          {"Frame9", 962.5, 7905, 7905}}},
        {"P0",
         true,
         {{"Задание", 767.5, 475, 496},
          {"Ответы", 2207.5, 3170, 3191},
          {"КакойОтвет", 2432.5, 4285, 4306},
          {"Пояснение1", 662.5, 4640, 4661},
          {"Frame9", 962.5, 7905, 7905}}},
        {"P1",
         true,
         {{"зад2", 362.5, 475, 496},
          {"КакойОтвет", 2432.5, 3510, 3531},
          {"Пояснение1", 347.5, 3865, 3886},
          {"Frame9", 962.5, 7254, 7254}}},
        {"P2",
         true,
         {{"Задание", 767.5, 475, 496},
          {"Ответы", 2207.5, 2930, 2951},
          {"КакойОтвет", 2432.5, 3865, 3886},
          {"Пояснение1", 302.5, 4220, 4241},
          {"Frame9", 962.5, 8370, 8370}}},
        {"P3",
         true,
         {{"зад2", 257.5, 475, 496},
          {"КакойОтвет", 2432.5, 3360, 3381},
          {"Пояснение1", 302.5, 3715, 3736},
          {"Frame9", 962.5, 7254, 7254}}},
        // Intervals and chords, meter and keys: А1 stacks as the typed
        // windows do; the three choice windows close every gap to 30 under a
        // task panel at 1.06 of the title band.
        {"Z2",
         true,
         {{"Задание", 617.5, 475, 496},
          {"Ответы", 2207.5, 2030, 2051},
          {"КакойОтвет", 2432.5, 2995, 3016},
          {"Пояснение1", 437.5, 3350, 3371},
          {"Пояснение2", 197.5, 6075, 6096},
          {"Frame9", 962.5, 8370, 8370}}},
        {"Z1",
         false,
         {{"Задание", 617.5, 419.76, 419.76},
          {"Ответы", 1172.5, 1904.76, 1904.76},
          {"КакойОтвет", 2432.5, 2759.76, 2759.76},
          {"Пояснение1", 602.5, 3044.76, 3044.76},
          {"Пояснение2", 422.5, 4949.76, 4949.76},
          {"Frame9", 962.5, 8648, 8648}}},
        {"EE1",
         false,
         {{"Задание", 617.5, 419.76, 419.76},
          {"Ответы", 1172.5, 1904.76, 1904.76},
          {"КакойОтвет", 2432.5, 2759.76, 2759.76},
          {"Пояснение1", 362.5, 3044.76, 3044.76},
          {"Пояснение2", 287.5, 4964.76, 4964.76},
          {"Frame9", 962.5, 8648, 8648}}},
        {"K1",
         false,
         {{"Задание", 617.5, 419.76, 419.76},
          {"Ответы", 1172.5, 1904.76, 1904.76},
          {"КакойОтвет", 2432.5, 2759.76, 2759.76},
          {"Пояснение1", 227.5, 3044.76, 3044.76},
          {"Пояснение2", 197.5, 4829.76, 4829.76},
          {"Frame9", 962.5, 8648, 8648}}},
        {"C211",
         true,
         {{"Задание", 617.5, 475, 496},
          {"Ответы", 2207.5, 2270, 2291},
          {"КакойОтвет", 2432.5, 3445, 3466},
          {"Пояснение1", 137.5, 3800, 3821},
          {"Frame9", 962.5, 7254, 7254}}},
        {"CC3",
         true,
         {{"Задание", 2207.5, 475, 496},
          {"зад2", 242.5, 1160, 1181},
          {"КакойОтвет", 2432.5, 3145, 3166},
          {"Пояснение1", 197.5, 3500, 3521},
          {"Frame9", 962.5, 7254, 7254}}},
        {"C4",
         true,
         {{"Задание", 617.5, 475, 496},
          {"Ответы", 2207.5, 2270, 2291},
          {"КакойОтвет", 2432.5, 2965, 2986},
          {"Пояснение1", 197.5, 3320, 3341},
          {"Frame9", 962.5, 7254, 7254}}},
        {"C5",
         true,
         {{"Задание", 2207.5, 475, 496},
          {"зад2", 242.5, 1160, 1181},
          {"КакойОтвет", 2432.5, 2755, 2776},
          {"Пояснение1", 197.5, 3110, 3131},
          {"Frame9", 962.5, 7254, 7254}}},
        {"C7",
         true,
         {{"Задание", 617.5, 475, 496},
          {"Ответы", 2207.5, 2270, 2291},
          {"КакойОтвет", 2432.5, 3385, 3406},
          {"Пояснение1", 737.5, 3740, 3761},
          {"Frame9", 962.5, 7254, 7254}}},
    };
    return r;
}

// Shared data function: one row per window, named by the window itself.
void windowRows() {
    QTest::addColumn<QString>("window");
    for (const Row& r : rows())
        QTest::newRow(r.window) << QString::fromUtf8(r.window);
}

// Whether the window has Вопросы, the button back to its section.
bool hasQuestionsButton(const QString& window) {
    // Builds the exercise from its catalogue row and reads frame.questionsButton through
    // std::visit, so every alternative of Exercise must carry that field.
    const Exercise e = catalogueRow(window)->make();
    return std::visit([](const auto& x) { return x.frame.questionsButton; }, e);
}

// A linear search over the rows. An unknown window ends the run through qFatal.
const Row& rowOf(const QString& window) {
    for (const Row& r : rows())
        if (QString::fromUtf8(r.window) == window)
            return r;
    qFatal("no row %s", qPrintable(window));
}
} // namespace

class ExerciseWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Pins the screen size so twip-to-pixel rounding, and with it every compared position, is the
    // same on every host.
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    void activation_data() { windowRows(); }
    void activation() {
        QFETCH(QString, window);
        LessonRun run;
        // Clears the fakes' records first, so only what the activation itself does is counted.
        run.fakes.layouts.calls.clear();
        run.fakes.sounds.played.clear();
        ExerciseWindow* w = run.open(window);
        QCOMPARE(run.active(), window);
        QVERIFY(!run.menu->isEnabled());
        QVERIFY(!run.inMenu("Image3")->isVisible());
        QVERIFY(!run.inMenu(catalogueRow(window)->id.panel)->isVisible());
        // Only windows whose row sets loadsLayout record the load; the others record nothing.
        QCOMPARE(run.fakes.layouts.calls,
                 rowOf(window).loadsLayout ? QStringList{"load 00000419"} : QStringList{});
        QCOMPARE(run.fakes.sounds.played, QStringList{"click2"});
        QCOMPARE(run.lesson->state.QuestionCount, 1);
        // The finish controls and the verdict panel stay hidden until a question is answered.
        QVERIFY(!visible(run.get("Frame9")) && !visible(run.get("Image1")));
        QVERIFY(!visible(run.get("КакойОтвет")));
        // The window refuses to close, so close() reports false and the window stays visible.
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
    }

    // The window hangs under the menu bar, centred; the panels stack under
    // the title band, which takes the finish icon's height at activation.
    void layoutOfTheFirstAndALaterActivation_data() { windowRows(); }
    void layoutOfTheFirstAndALaterActivation() {
        QFETCH(QString, window);
        LessonRun run;
        ExerciseWindow* w = run.open(window);
        const double barBottom =
            twips::top(run.inMenu("Picture2")) + twips::height(run.inMenu("Picture2"));
        // Centred in a 19200-twip span: (19200 - 11000) / 2 = 4100 for the left edge. The top sits
        // at the bottom of the menu's Picture2, and the height comes from the description.
        QCOMPARE(twips::rect(w), QRectF((19200 - 11000) / 2.0, barBottom, 11000, w->desc().height));
        for (int visit = 0; visit < 2; ++visit) {
            for (const Place& p : rowOf(window).places) {
                const QRectF r = twips::rect(run.get(p.name));
                const double top = visit ? p.later : p.first;
                QVERIFY2(qAbs(r.left() - p.left) < 0.01 && qAbs(r.top() - top) < 0.01,
                         qPrintable(QString("%1 at %2, %3 on visit %4")
                                        .arg(p.name)
                                        .arg(r.left())
                                        .arg(r.top())
                                        .arg(visit)));
            }
            // The band is 396 twips high, which is the icon's 360 plus its top of 18 and the same
            // 18 below it.
            QCOMPARE(twips::height(run.get("Shape1")), 396.0);
            const double H = w->desc().height;
            QCOMPARE(twips::rect(run.get("Line2")), QRectF(0, H - 30, 10970, 15));
            QCOMPARE(twips::rect(run.get("Image1")), QRectF(10560, 18, 360, 360));
            // A right answer followed by Повтор produces the later activation that the second
            // visit measures.
            answer(run, true);
            run.repeat();
        }
    }

    // What a wrong and then a right answer put on view.
    void questionAsItIsAnswered_data() { windowRows(); }
    void questionAsItIsAnswered() {
        QFETCH(QString, window);
        LessonRun run;
        ExerciseWindow* w = run.open(window);
        run.fakes.sounds.played.clear();
        // A wrong answer shows the wrong message and Пояснение1 but keeps the finish controls
        // hidden. The right answer after it reveals Frame9 and Image1.
        answer(run, false);
        QCOMPARE(run.verdict(), w->session().texts().wrongMessage);
        QVERIFY(visible(run.get("Пояснение1")));
        QVERIFY(!visible(run.get("Frame9")) && !visible(run.get("Image1")));
        answer(run, true);
        QCOMPARE(run.verdict(), QStringLiteral("Ответ правильный"));
        QVERIFY(visible(run.get("Пояснение1")));
        QVERIFY(visible(run.get("Frame9")) && visible(run.get("Image1")));
        QCOMPARE(run.fakes.sounds.played, (QStringList{"нет", "sloos1"}));
        // Only the wrong answer adds an entry to the log; the right answer that follows it adds
        // none.
        QCOMPARE(run.logged(), QStringList{w->desc().texts.wrong});
        // Pointing windows must disable зад2 and other non-choice windows their OK after the right
        // answer. Choice windows are skipped here.
        if (!run.exercise<ChoiceExerciseWindow>()) // options are checked with their family
            QVERIFY(!run.get(run.exercise<PointingExerciseWindow>() ? "зад2" : "OK")->isEnabled());
        // Повтор clears the verdict and hides the explanation and the finish frame again.
        run.repeat();
        QCOMPARE(run.verdict(), QString());
        QVERIFY(!visible(run.get("Пояснение1")) && !visible(run.get("Frame9")));
    }

    void waysOutHandTheMenuBack_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("exerciseVisible");
        QTest::addColumn<bool>("panelShown");
        // Every window gets a Меню row, and a Вопросы row only where its frame has that button.
        // Both leave the exercise visible; only Вопросы shows the section panel in the menu.
        for (const Row& r : rows()) {
            QTest::addRow("%s Меню", r.window) << r.window << "Меню" << true << false;
            if (hasQuestionsButton(r.window))
                QTest::addRow("%s Вопросы", r.window) << r.window << "Вопросы" << true << true;
        }
        // Giving up hides the exercise but shows its panel in the menu. Only these three windows
        // get a Сдаюсь row.
        QTest::newRow("P0 Сдаюсь") << "P0"
                                   << "Сдаюсь" << false << true;
        QTest::newRow("В0 Сдаюсь") << "В0"
                                   << "Сдаюсь" << false << true;
        QTest::newRow("Z2 Сдаюсь") << "Z2"
                                   << "Сдаюсь" << false << true;
    }
    void waysOutHandTheMenuBack() {
        QFETCH(QString, window);
        QFETCH(QString, way);
        LessonRun run;
        ExerciseWindow* w = run.open(window);
        const bool givingUp = way == "Сдаюсь";
        // Меню and Вопросы are reached after a right answer. Сдаюсь is reached after two wrong
        // answers.
        answer(run, !givingUp);
        if (givingUp)
            answer(run, false);
        run.click(way);
        QCOMPARE(run.active(), window::menu);
        QVERIFY(run.menu->isEnabled());
        QTEST(w->isVisible(), "exerciseVisible");
        QTEST(run.inMenu(w->id().panel)->isVisible(), "panelShown");
        QVERIFY(run.inMenu(w->id().barItem)->isVisible());
        if (givingUp)
            QCOMPARE(run.get<QLineEdit>("Ответ")->text(), QString());
    }

    void finishIconOpensTheResults_data() { windowRows(); }
    void finishIconOpensTheResults() {
        QFETCH(QString, window);
        LessonRun run;
        ExerciseWindow* w = run.open(window);
        answer(run, true);
        run.click("Image1");
        QCOMPARE(run.active(), window::results);
        QVERIFY(!run.menu->isEnabled());
        // One right answer leaves a correct list of a space plus the exercise code, the same form
        // as correctEntry gives for a single right answer.
        QCOMPARE(run.lesson->state.CorrectList, " " + w->desc().texts.code);
    }

    // Повтор goes through the menu's own button: the window is activated anew.
    void repeatThroughTheMenuButton_data() { windowRows(); }
    void repeatThroughTheMenuButton() {
        QFETCH(QString, window);
        LessonRun run;
        ExerciseWindow* w = run.open(window);
        answer(run, true);
        const int first = w->session().QuestionNumber;
        // The sound and reseed records are reset here, so only what Повтор does is counted.
        run.fakes.sounds.played.clear();
        run.fakes.random.reseeds = 0;
        run.repeat();
        QCOMPARE(run.active(), window);
        QVERIFY(!run.menu->isEnabled());
        QCOMPARE(run.lesson->state.QuestionCount, 2);
        QCOMPARE(run.fakes.sounds.played, QStringList{"click2"});
        QCOMPARE(run.fakes.random.reseeds, 1);
        // The new question must differ from the first one, and the counter moves on to 2.
        QVERIFY(w->session().QuestionNumber != first);
        QVERIFY(!visible(run.get("Frame9")) && !visible(run.get("КакойОтвет")));
    }

    // The navigation buttons light up under the pointer; the free area of
    // Frame9 puts them back.
    void navigationHover_data() { windowRows(); }
    // The outlines are paired by index with the buttons Повтор, Меню and Вопросы. A window without
    // the Вопросы button must not have that control at all.
    void navigationHover() {
        QFETCH(QString, window);
        LessonRun run;
        run.open(window);
        answer(run, true);
        QStringList buttons{"Повтор", "Меню"};
        QStringList outlines{"Shape17", "Shape14"};
        if (hasQuestionsButton(window)) {
            buttons << "Вопросы";
            outlines << "Shape16";
        } else {
            QVERIFY(!widgets::control<QWidget>(run.current, "Вопросы"));
        }
        for (const QString& s : outlines)
            QCOMPARE(run.get<widgets::Shape>(s)->borderColor(), look::lightBlue);
        // Resting on the buttons one after another leaves every outline orange, so a highlight
        // stays on after the pointer moves to the next button. Only the free area of Frame9 at (3,
        // 3) puts them all back to light blue.
        for (const QString& b : buttons)
            pointer::rest(run.get(b));
        for (const QString& s : outlines)
            QCOMPARE(run.get<widgets::Shape>(s)->borderColor(), look::orange);
        pointer::rest(run.get("Frame9"), QPoint(3, 3));
        for (const QString& s : outlines)
            QCOMPARE(run.get<widgets::Shape>(s)->borderColor(), look::lightBlue);
    }
};

QTEST_MAIN(ExerciseWindowsTest)
#include "test_exercise_windows.moc"

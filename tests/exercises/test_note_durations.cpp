// Н7 "Длительность нот" in the choice family against the real main menu: the
// question shown, the options, clicks in their order, hover, the cycle of eight
// questions, the layout and the melody's description.

#include "Lessons.h"
#include "exercises/ChoiceData.h"
#include "exercises/ChoiceExerciseWindow.h"

using exercises::ChoiceExerciseWindow;

namespace {
// Scripted draws: question n of 1..8, right position k of 1..4.
float question(int n) {
    return (n - 1 + 0.5f) / 8;
}
float position(int k) {
    return (k - 1 + 0.5f) / 4;
}

bool visible(QWidget* w) {
    return w->isVisibleTo(w->window());
}

struct Н7Run : LessonRun {
    ChoiceExerciseWindow* open(int n, int k) {
        fakes.random.script = {question(n), position(k)};
        qobject_cast<QPushButton*>(inMenu("В_6"))->click();
        return window();
    }
    ChoiceExerciseWindow* window() {
        return desktop.window<ChoiceExerciseWindow>(QStringLiteral("C6"));
    }
    template <class T = QWidget> T* c6(const char* name) {
        T* c = widgets::control<T>(window(), QString::fromUtf8(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    QString text(const char* name) { return c6<QLabel>(name)->text(); }
    QStringList captions() { return {text("o1"), text("o2"), text("o3"), text("o4")}; }
    // Which options are on view and enabled: "e" enabled, "d" disabled, "-" hidden.
    QString optionStates() {
        QString s;
        for (const char* o : {"o1", "o2", "o3", "o4"}) {
            QWidget* w = c6(o);
            s += !visible(w) ? '-' : w->isEnabled() ? 'e' : 'd';
        }
        return s;
    }
    void pick(int k) { pointer::click(c6(qPrintable(QStringLiteral("o%1").arg(k)))); }
    void next(int n, int k) {
        fakes.random.script = {question(n), position(k)};
        pointer::click(c6("Повтор"));
    }
};

const char* const outlines[] = {"Shape6", "Shape7", "Shape9", "Shape11"};
const char* const shadows[] = {"Shape4", "Shape8", "Shape10", "Shape12"};
} // namespace

class NoteDurationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    // Every question names its note after the task and offers the bank's four
    // options with the right one where RightPosition says.
    void questionAndOptions_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("1 at 1") << 1 << 1 << "ля бемоль"
                                << QStringList{"целая", "три четверти", "восьмая", "половинная"};
        QTest::newRow("3 at 2") << 3 << 2 << "си"
                                << QStringList{"четвертная", "три четверти", "три восьмых",
                                               "восьмая"};
        QTest::newRow("5 at 3") << 5 << 3 << "ми бемоль"
                                << QStringList{"половинная", "шестнадцатая", "четвертная",
                                               "три восьмых"};
        QTest::newRow("8 at 4") << 8 << 4 << "соль"
                                << QStringList{"шестнадцатая", "три восьмых", "четвертная", "3/16"};
    }
    void questionAndOptions() {
        QFETCH(int, n);
        QFETCH(int, k);
        Н7Run run;
        ChoiceExerciseWindow* w = run.open(n, k);
        QCOMPARE(w->QuestionNumber, n);
        QCOMPARE(int(w->RightPosition), k);
        QCOMPARE(run.text("Label100"), QStringLiteral("Н7. Определите длительность ноты"));
        QTEST(run.text("Label1"), "name");
        QTEST(run.captions(), "captions");
        QVERIFY(visible(run.c6("Picture4")));
        // The asked name follows the task text on its line.
        QVERIFY(twips::left(run.c6("Label1")) >
                twips::left(run.c6("Label100")) +
                    run.c6<QLabel>("Label100")->sizeHint().width() * 15.0 / 1.001);
        QCOMPARE(twips::top(run.c6("Label1")), twips::top(run.c6("Label100")));
    }

    void activationWithoutTheKeyboardLayout() {
        Н7Run run;
        run.fakes.layouts.calls.clear();
        run.fakes.sounds.played.clear();
        run.open(2, 2);
        QVERIFY(run.isActive("C6"));
        QVERIFY(!run.menu->isEnabled());
        QCOMPARE(run.fakes.layouts.calls, QStringList{});
        QCOMPARE(run.fakes.sounds.played, QStringList{"click2"});
        QCOMPARE(run.lesson->state.QuestionCount, 1);
        QCOMPARE(run.optionStates(), QStringLiteral("eeee"));
        for (const char* name : {"КакойОтвет", "Пояснение1", "Пояснение2", "Frame9", "Image1"})
            QVERIFY2(!visible(run.c6(name)), name);
        QCOMPARE(run.c6<widgets::Frame>("Ответы")->caption(), QStringLiteral("Ответы"));
        QCOMPARE(run.c6<widgets::Frame>("Пояснение1")->caption(), QStringLiteral("Пояснение 1"));
        QCOMPARE(run.c6<widgets::Frame>("Пояснение2")->caption(), QStringLiteral("Пояснение 2"));
        QVERIFY(!run.window()->close());
    }

    // Click sequences on one question whose answer stands under o2.
    void clicks_data() {
        QTest::addColumn<QList<int>>("picks"); // 0: Повтор
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<int>("correctCount");
        QTest::addColumn<int>("rightCount");
        QTest::addColumn<int>("wrongTries");
        QTest::addColumn<QString>("wrongList");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("explanations"); // Пояснение1, Пояснение2
        QTest::addColumn<bool>("navigation");      // Frame9 and the finish icon
        QTest::addColumn<QStringList>("sounds");
        const QString right = "Ответ правильный",
                      wrong = "Ответ неверный! Посмотрите пояснение и попробуйте ещё раз";
        const QString да = " Н7 - да, ", нет = " Н7 - нет, ";
        QTest::newRow("right first") << QList<int>{2} << QStringList{да} << 1 << 1 << 0 << ""
                                     << "-d--" << right << "00" << true << QStringList{"sloos1"};
        QTest::newRow("wrong") << QList<int>{4} << QStringList{нет} << 0 << 0 << 1 << ""
                               << "eeed" << wrong << "10" << false << QStringList{"нет"};
        QTest::newRow("wrong, wrong, right")
            << QList<int>{1, 3, 2} << QStringList{нет, нет} << 0 << 0 << 2 << ""
            << "-d--" << right << "11" << true << QStringList{"нет", "нет", "sloos1"};
        QTest::newRow("wrong, wrong, right, Повтор")
            << QList<int>{1, 3, 2, 0} << QStringList{нет, нет} << 0 << 0 << 0 << "Н7/2 "
            << "eeee"
            << ""
            << "00" << false << QStringList{"нет", "нет", "sloos1", "click2"};
        QTest::newRow("three wrong leave the right one")
            << QList<int>{4, 1, 3} << QStringList{нет, нет, нет} << 0 << 0 << 3 << ""
            << "dedd" << wrong << "11" << false << QStringList{"нет", "нет", "нет"};
        QTest::newRow("a greyed option takes no click")
            << QList<int>{4, 4} << QStringList{нет} << 0 << 0 << 1 << ""
            << "eeed" << wrong << "10" << false << QStringList{"нет"};
        QTest::newRow("the right option clicked again")
            << QList<int>{2, 2} << QStringList{да} << 1 << 1 << 0 << ""
            << "-d--" << right << "00" << true << QStringList{"sloos1"};
    }
    void clicks() {
        QFETCH(QList<int>, picks);
        Н7Run run;
        ChoiceExerciseWindow* w = run.open(3, 2);
        run.fakes.sounds.played.clear();
        for (int k : picks)
            k ? run.pick(k) : run.next(4, 2);
        QTEST(run.logged(), "log");
        QTEST(int(run.lesson->state.CorrectCount), "correctCount");
        QTEST(int(w->RightCount), "rightCount");
        QTEST(int(w->WrongTries), "wrongTries");
        QTEST(run.lesson->state.WrongList, "wrongList");
        QTEST(run.optionStates(), "options");
        auto* verdict = run.c6<QLabel>("КакойОтвет");
        QTEST(visible(verdict) ? verdict->text() : QString(), "verdict");
        QTEST(QString::number(visible(run.c6("Пояснение1"))) +
                  QString::number(visible(run.c6("Пояснение2"))),
              "explanations");
        QTEST(visible(run.c6("Frame9")), "navigation");
        QTEST(visible(run.c6("Image1")), "navigation");
        QTEST(run.fakes.sounds.played, "sounds");
        // Each option's rectangles are on view exactly when it is.
        for (int i = 0; i < 4; ++i) {
            const bool shown = visible(run.c6(qPrintable(QStringLiteral("o%1").arg(i + 1))));
            QCOMPARE(visible(run.c6(outlines[i])), shown);
            QCOMPARE(visible(run.c6(shadows[i])), shown);
        }
    }

    // Н7 writes the same right text from every option, o4 included.
    void rightTextFromEveryOption() {
        for (int k = 1; k <= 4; ++k) {
            Н7Run run;
            run.open(6, k);
            run.pick(k);
            QCOMPARE(run.logged(), QStringList{" Н7 - да, "});
        }
    }

    // Eight questions in a row ask each note once; the ninth starts a new
    // cycle and may repeat the eighth; the right position may repeat.
    void eightNotesThenANewCycle() {
        Н7Run run;
        ChoiceExerciseWindow* w = run.open(4, 3);
        QStringList names{run.text("Label1")};
        QList<int> asked{w->QuestionNumber};
        const int order[] = {4, 2, 7, 1, 8, 3, 6, 5};
        for (int i = 1; i < 8; ++i) {
            run.pick(w->RightPosition);
            // Draws of questions already asked are drawn again.
            run.fakes.random.script = {question(order[i - 1]), question(order[0]),
                                       question(order[i]), position(3)};
            pointer::click(run.c6("Повтор"));
            asked << w->QuestionNumber;
            names << run.text("Label1");
            QCOMPARE(int(w->RightPosition), 3);
        }
        QCOMPARE(asked, QList<int>(std::begin(order), std::end(order)));
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 8);
        run.pick(w->RightPosition);
        run.next(5, 3);
        QCOMPARE(w->QuestionNumber, 5);
        QCOMPARE(run.lesson->state.QuestionCount, 9);
        QCOMPARE(run.lesson->state.CorrectCount, 8);
    }

    void leavingAddsToTheSummary_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("correctList");
        QTest::addColumn<QString>("wrongList");
        QTest::addColumn<QString>("active");
        QTest::newRow("Меню") << "Меню"
                              << " 2Н7"
                              << "Н7/1 "
                              << "Титул";
        QTest::newRow("Вопросы") << "Вопросы"
                                 << " 2Н7"
                                 << "Н7/1 "
                                 << "Титул";
        QTest::newRow("finish icon") << "Image1"
                                     << " 2Н7"
                                     << "Н7/1 "
                                     << "Результат";
    }
    void leavingAddsToTheSummary() {
        QFETCH(QString, way);
        Н7Run run;
        ChoiceExerciseWindow* w = run.open(1, 1);
        run.pick(1);
        run.next(2, 1);
        run.pick(1);
        run.next(3, 4);
        run.pick(1);
        run.pick(4);
        pointer::click(run.c6(qPrintable(way)));
        QTEST(run.lesson->state.CorrectList, "correctList");
        QTEST(run.lesson->state.WrongList, "wrongList");
        QTEST(run.desktop.active()->objectName(), "active");
        QVERIFY(!visible(run.c6("Пояснение1")) || way == "Image1");
        QVERIFY(w->isVisible());
    }

    void hover() {
        Н7Run run;
        run.open(2, 2);
        auto colour = [&](int i) { return run.c6<widgets::Shape>(outlines[i])->borderColor(); };
        for (int i = 0; i < 4; ++i)
            QCOMPARE(colour(i), look::designOutline);
        pointer::rest(run.c6("o1"));
        pointer::rest(run.c6("o3"));
        QCOMPARE(colour(0), look::orange);
        QCOMPARE(colour(2), look::orange);
        QCOMPARE(colour(1), look::designOutline);
        pointer::rest(run.c6("Ответы"), QPoint(3, 3));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(colour(i), look::lightBlue);
        // A greyed option does not light up.
        run.pick(4);
        pointer::rest(run.c6("o4"));
        QCOMPARE(colour(3), look::lightBlue);
        // The outlines keep their colour into the next question.
        pointer::rest(run.c6("o2"));
        run.pick(2);
        run.next(5, 1);
        QCOMPARE(colour(1), look::orange);
        QCOMPARE(colour(3), look::lightBlue);
    }

    // The band takes the finish icon's height first; the task panel's top is
    // 1.1 times it, at the first activation and later alike.
    void layout() {
        Н7Run run;
        ChoiceExerciseWindow* w = run.open(1, 1);
        const struct {
            const char* name;
            double left, top;
        } places[] = {{"Задание", 1322.5, 435.6},     {"Ответы", 1337.5, 2350.6},
                      {"КакойОтвет", 2432.5, 3225.6}, {"Пояснение1", 677.5, 3580.6},
                      {"Пояснение2", 692.5, 5855.6},  {"Frame9", 962.5, 7905}};
        for (int visit = 0; visit < 2; ++visit) {
            QCOMPARE(twips::height(w), 8500.0);
            QCOMPARE(twips::height(run.c6("Shape1")), 396.0);
            for (const auto& p : places) {
                const QRectF r = twips::rect(run.c6(p.name));
                QVERIFY2(
                    qAbs(r.left() - p.left) < 0.5 && qAbs(r.top() - p.top) < 0.5,
                    qPrintable(QString("%1 at %2, %3").arg(p.name).arg(r.left()).arg(r.top())));
            }
            // Nothing of the second explanation hides behind Frame9.
            QVERIFY(twips::bottom(run.c6("Пояснение2")) <= twips::top(run.c6("Frame9")));
            run.pick(1);
            run.next(2, 3);
        }
    }

    // The melody: the eight notes of the bank with their durations, dots,
    // accidentals, stems and beams.
    void melodyDescription() {
        using namespace notation;
        const auto e = exercises::noteDurations();
        QCOMPARE(e.taskPictures.size(), 1);
        QCOMPARE(e.taskPictures.first().name, QStringLiteral("Picture4"));
        const auto& m = std::get<StaffModel>(e.taskPictures.first().drawing);
        QCOMPARE(m.clef, Clef::Treble);
        const struct {
            Pitch pitch;
            Duration duration;
            int dots;
            Accidental accidental;
            StemDirection stem;
            bool beamed;
        } expected[] = {
            {pitch(Letter::A, 4, -1), Duration::Whole, 0, Accidental::Flat, StemDirection::Auto,
             false},
            {pitch(Letter::A, 4), Duration::Half, 0, Accidental::None, StemDirection::Auto, false},
            {pitch(Letter::B, 4), Duration::Half, 1, Accidental::None, StemDirection::Auto, false},
            {pitch(Letter::C, 4), Duration::Eighth, 0, Accidental::None, StemDirection::Auto,
             false},
            {pitch(Letter::G, 4), Duration::Eighth, 1, Accidental::None, StemDirection::Auto,
             false},
            {pitch(Letter::E, 5, -1), Duration::Quarter, 0, Accidental::Flat, StemDirection::Down,
             false},
            {pitch(Letter::F, 4, 1), Duration::Quarter, 1, Accidental::Sharp, StemDirection::Auto,
             false},
            {pitch(Letter::D, 5, 1), Duration::Sixteenth, 0, Accidental::Sharp, StemDirection::Down,
             true},
            {pitch(Letter::F, 5), Duration::Sixteenth, 0, Accidental::None, StemDirection::Down,
             true},
        };
        QCOMPARE(m.elements.size(), std::size(expected));
        for (size_t i = 0; i < std::size(expected); ++i) {
            const Chord* c = m.elements.at(i).chord();
            QVERIFY(c && c->heads.size() == 1);
            QCOMPARE(c->heads.first().pitch, expected[i].pitch);
            QCOMPARE(c->heads.first().accidental, expected[i].accidental);
            QCOMPARE(c->duration, expected[i].duration);
            QCOMPARE(m.elements.at(i).dots, expected[i].dots);
            QCOMPARE(c->stem, expected[i].stem);
            QCOMPARE(c->beamGroup >= 0, expected[i].beamed);
        }
        QCOMPARE(m.elements.at(7).chord()->beamGroup, m.elements.at(8).chord()->beamGroup);
    }
};

QTEST_MAIN(NoteDurationsTest)
#include "test_note_durations.moc"

// Н7 "Длительность нот": the note asked after the task with the options of
// its question, the same right text from every option, the cycle of eight
// questions, and its frames' captions.

#include "Answers.h"
#include "Sessions.h"

using namespace exercises;

namespace {
float question(int n) {
    return drawFor(n, 8, 1);
}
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
        LessonRun run;
        auto* w = run.open<ChoiceExerciseWindow>("C6", {question(n), positionFor(k)});
        QCOMPARE(int(w->session().QuestionNumber), n);
        QCOMPARE(run.get<QLabel>("Label100")->text(),
                 QStringLiteral("Н7. Определите длительность ноты"));
        QTEST(run.get<QLabel>("Label1")->text(), "name");
        QStringList captions;
        for (const char* o : {"o1", "o2", "o3", "o4"})
            captions << run.get<QLabel>(o)->text();
        QTEST(captions, "captions");
        QVERIFY(visible(run.get("Picture4")));
        // The asked name follows the task text on its line.
        auto* task = run.get<QLabel>("Label100");
        QVERIFY(twips::left(run.get("Label1")) >
                twips::left(task) + task->sizeHint().width() * 15.0 / 1.001);
        QCOMPARE(twips::top(run.get("Label1")), twips::top(task));
    }

    void framesAndTheirCaptions() {
        LessonRun run;
        run.open("C6");
        QCOMPARE(run.get<widgets::Frame>("Ответы")->caption(), QStringLiteral("Ответы"));
        QCOMPARE(run.get<widgets::Frame>("Пояснение1")->caption(), QStringLiteral("Пояснение 1"));
        QCOMPARE(run.get<widgets::Frame>("Пояснение2")->caption(), QStringLiteral("Пояснение 2"));
        // Nothing of the second explanation hides behind the navigation panel.
        QVERIFY(twips::bottom(run.get("Пояснение2")) <= twips::top(run.get("Frame9")));
    }

    // Н7 writes the same right text from every option, o4 included.
    void rightTextFromEveryOption() {
        for (int k = 1; k <= 4; ++k) {
            SessionRun run;
            run.fakes.random.script = {question(6), positionFor(k)};
            ChoiceSession s(run.services(), exerciseData<ChoiceExercise>("C6"));
            s.begin();
            s.choose(k);
            QCOMPARE(run.logged(), QStringList{" Н7 - да, "});
        }
    }

    // Eight questions in a row ask each note once, whatever the draws repeat;
    // the ninth starts a new cycle and may repeat the eighth; the right
    // position may repeat.
    void eightNotesThenANewCycle() {
        SessionRun run;
        ChoiceSession s(run.services(), exerciseData<ChoiceExercise>("C6"));
        const int order[] = {4, 2, 7, 1, 8, 3, 6, 5};
        QList<int> asked;
        for (int i = 0; i < 8; ++i) {
            // After the first, the first note is drawn again and drawn anew.
            run.fakes.random.script = {question(order[i]), positionFor(3)};
            if (i > 0)
                run.fakes.random.script.prepend(question(order[0]));
            s.begin();
            asked << s.QuestionNumber;
            QCOMPARE(int(s.RightPosition), 3);
            s.choose(3);
            s.next();
        }
        QCOMPARE(asked, QList<int>(std::begin(order), std::end(order)));
        run.fakes.random.script = {question(5), positionFor(3)};
        s.begin();
        QCOMPARE(int(s.QuestionNumber), 5);
        QCOMPARE(int(run.state.CorrectCount), 8);
    }
};

QTEST_MAIN(NoteDurationsTest)
#include "test_note_durations.moc"

// The three families' sessions without their windows, one table per family
// whose rows are exercises and sequences of events: what each sequence writes
// into the results log, the counters it leaves, the summary entries of the
// ways out of a question, and what the window is told to show.

#include "Sessions.h"
#include "exercises/ChoiceBanks.h"

using namespace exercises;

namespace {
// What a sequence leaves behind.
struct Expected {
    QStringList log;
    int correctCount = 0, rightCount = 0, wrongTries = 0;
    QString correctList, wrongList;
    QString verdict;      // empty: hidden
    QString explanations; // "1" shown, "0" hidden, per frame
    bool answered = false;
};

void addRow(const char* name, const QString& window, const QStringList& events, const Expected& e) {
    QTest::newRow(name) << window << events << e.log << e.correctCount << e.rightCount
                        << e.wrongTries << e.correctList << e.wrongList << e.verdict
                        << e.explanations << e.answered;
}

void columns() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("correctCount");
    QTest::addColumn<int>("rightCount");
    QTest::addColumn<int>("wrongTries");
    QTest::addColumn<QString>("correctList");
    QTest::addColumn<QString>("wrongList");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("explanations");
    QTest::addColumn<bool>("answered");
}

// Runs the ways out of a question common to every family; false for an event
// that is the family's own.
bool leaving(ExerciseSession& s, const QString& event) {
    if (event == "Повтор") {
        s.next();
        s.begin();
    } else if (event == "Меню" || event == "Вопросы") {
        s.leave();
    } else if (event == "enter") { // coming back from the menu
        s.begin();
    } else if (event == "finish") {
        s.finish();
    } else if (event == "Сдаюсь") {
        s.giveUp();
    } else {
        return false;
    }
    return true;
}

void check(SessionRun& run, const ExerciseSession& s) {
    QTEST(run.logged(), "log");
    QTEST(int(run.state.CorrectCount), "correctCount");
    QTEST(int(s.RightCount), "rightCount");
    QTEST(int(s.WrongTries), "wrongTries");
    QTEST(run.state.CorrectList, "correctList");
    QTEST(run.state.WrongList, "wrongList");
    QTEST(s.view().verdict, "verdict");
    QString shown;
    for (bool e : s.view().explanations)
        shown += e ? '1' : '0';
    QTEST(shown, "explanations");
    QTEST(s.view().answered, "answered");
}

const QString tryAgain = "Ответ неверный! Посмотрите пояснение и попробуйте ещё раз";
} // namespace

class SessionsTest : public QObject {
    Q_OBJECT

private slots:
    // Typed answers: "right" types an accepted text, "wrong" a text that is
    // never right, "empty" clicks OK on an empty box.
    void typed_data() {
        columns();
        const QString н1 = "В0", нет = " Н1 - нет,", да = " Н1 - да,";
        const QString wrong = "Ответ неверный! Посмотрите пояснение", none = "Нужно дать ответ!";
        addRow("Н1 empty", н1, {"empty"}, {{}, 0, 0, 0, "", "", none, "0"});
        addRow("Н1 right first", н1, {"right"}, {{да}, 1, 1, 0, "", "", rightVerdict, "0", true});
        addRow("Н1 wrong, empty", н1, {"wrong", "empty"}, {{нет}, 0, 0, 1, "", "", none, "1"});
        addRow("Н1 wrong, wrong, right", н1, {"wrong", "wrong", "right"},
               {{нет, нет}, 0, 0, 2, "", "", rightVerdict, "1", true});
        addRow("Н1 wrong, wrong, right, Повтор", н1, {"wrong", "wrong", "right", "Повтор"},
               {{нет, нет}, 0, 0, 0, "", "Н1/2 ", "", "0"});
        addRow("Н1 wrong, wrong, give up", н1, {"wrong", "wrong", "Сдаюсь"},
               {{нет, нет, " Н1 - пропуск, "}, 0, 0, 0, "", "Н1/2/0 ", "", "0"});
        addRow("Н1 give up refused after one wrong", н1, {"wrong", "Сдаюсь"},
               {{нет}, 0, 0, 1, "", "", wrong, "1"});
        addRow("Н1 three right, Меню", н1, {"right", "Повтор", "right", "Повтор", "right", "Меню"},
               {{да, да, да}, 3, 0, 0, " 3Н1", "", "", "0", true});
        addRow("Н1 right, finish", н1, {"right", "finish"},
               {{да}, 1, 1, 0, " Н1", "", rightVerdict, "0", true});
        addRow("Н1 wrong, right, Вопросы, enter, right", н1,
               {"wrong", "right", "Вопросы", "enter", "right"},
               {{нет, да}, 1, 1, 0, "", "Н1/1 ", rightVerdict, "0", true});

        // The keyboard section writes its codes with a Latin K.
        const QString к1 = "P0", к3 = "P2";
        addRow("K1 wrong", к1, {"wrong"}, {{" K1 - нет,"}, 0, 0, 1, "", "", tryAgain, "1"});
        addRow("K1 wrong, wrong, give up", к1, {"wrong", "wrong", "Сдаюсь"},
               {{" K1 - нет,", " K1 - нет,", " K1 - пропуск, "}, 0, 0, 0, "", "K1/2/0 ", "", "0"});
        addRow("K1 two right, Меню", к1, {"right", "Повтор", "right", "Меню"},
               {{" K1 - да,", " K1 - да,"}, 2, 0, 0, " 2K1", "", "", "0", true});
        addRow("K3 right, finish", к3, {"right", "finish"},
               {{" K3 - да,"}, 1, 1, 0, " K3", "", rightVerdict, "0", true});
        addRow("K3 wrong, right, Повтор", к3, {"wrong", "right", "Повтор"},
               {{" K3 - нет,"}, 0, 0, 0, "", "K3/1 ", "", "0"});
        addRow("K3 three wrong, give up", к3, {"wrong", "wrong", "wrong", "Сдаюсь"},
               {{" K3 - нет,", " K3 - нет,", " K3 - нет,", " K3 - пропуск, "},
                0,
                0,
                0,
                "",
                "K3/3/0 ",
                "",
                "0"});

        // А1: the text explanation at the first wrong answer, the chord
        // examples under it from the second on; a give-up hides both.
        const QString а1 = "Z2", нетА = " А1 - нет,";
        addRow("А1 wrong once: the text", а1, {"wrong"}, {{нетА}, 0, 0, 1, "", "", tryAgain, "10"});
        addRow("А1 wrong twice: the chords too", а1, {"wrong", "wrong", "wrong"},
               {{нетА, нетА, нетА}, 0, 0, 3, "", "", tryAgain, "11"});
        addRow("А1 wrong, wrong, give up", а1, {"wrong", "wrong", "Сдаюсь"},
               {{нетА, нетА, " А1 - пропуск, "}, 0, 0, 0, "", "А1/2/0 ", "", "00"});
        addRow("А1 right, finish", а1, {"right", "finish"},
               {{" А1 - да,"}, 1, 1, 0, " А1", "", rightVerdict, "00", true});
        addRow("А1 wrong, right, Меню", а1, {"wrong", "right", "Меню"},
               {{нетА}, 0, 0, 0, "", "А1/1 ", "", "00", true});
        const QString н3 = "C211";
        addRow("Н3 right first", н3, {"right"},
               {{" Н3 - да,"}, 1, 1, 0, "", "", rightVerdict, "0", true});
        addRow("Н3 wrong, wrong, give up", н3, {"wrong", "wrong", "Сдаюсь"},
               {{" Н3 - нет,", " Н3 - нет,", " Н3 - пропуск, "}, 0, 0, 0, "", "Н3/2/0 ", "", "0"});
        addRow("Н3 wrong", н3, {"wrong"}, {{" Н3 - нет,"}, 0, 0, 1, "", "", tryAgain, "1"});

        // Н5 logs a right answer with a Latin N, the others with a Cyrillic
        // Н; the summary lists always use the Cyrillic code.
        const QString н5 = "C4";
        addRow("Н5 right, Повтор, right, Меню", н5, {"right", "Повтор", "right", "Меню"},
               {{" N5 - yes,", " N5 - yes,"}, 2, 0, 0, " 2Н5", "", "", "0", true});
        addRow("Н5 wrong, right, Вопросы", н5, {"wrong", "right", "Вопросы"},
               {{" Н5 - no,"}, 0, 0, 0, "", "Н5/1 ", "", "0", true});
        addRow("Н5 wrong, wrong, give up", н5, {"wrong", "wrong", "Сдаюсь"},
               {{" Н5 - no,", " Н5 - no,", " Н5 - cancel, "}, 0, 0, 0, "", "Н5/2/0 ", "", "0"});
        addRow("Н5 right, finish", н5, {"right", "finish"},
               {{" N5 - yes,"}, 1, 1, 0, " Н5", "", rightVerdict, "0", true});

        // Н8 gives up under a Latin N and leaves every other way under the
        // Cyrillic code.
        const QString н8 = "C7";
        addRow("Н8 wrong, wrong, give up", н8, {"wrong", "wrong", "Сдаюсь"},
               {{" Н8 - нет,", " Н8 - нет,", " Н8 - пропуск, "}, 0, 0, 0, "", "N8/2/0 ", "", "0"});
        addRow("Н8 wrong, wrong, right, Повтор", н8, {"wrong", "wrong", "right", "Повтор"},
               {{" Н8 - нет,", " Н8 - нет,"}, 0, 0, 0, "", "Н8/2 ", "", "0"});
        addRow("Н8 right, Повтор, wrong, right, Меню", н8,
               {"right", "Повтор", "wrong", "right", "Меню"},
               {{" Н8 - да,", " Н8 - нет,"}, 1, 0, 0, " Н8", "Н8/1 ", "", "0", true});
    }
    void typed() {
        QFETCH(QString, window);
        QFETCH(QStringList, events);
        SessionRun run;
        TypedSession s(run.services(), exerciseData<TypedExercise>(window));
        s.begin();
        for (const QString& e : events) {
            if (e == "right")
                s.answer(s.ExpectedAnswer.first());
            else if (e == "wrong")
                s.answer(QStringLiteral("?"));
            else if (e == "empty")
                s.answer(QString());
            else
                QVERIFY2(leaving(s, e), qPrintable(e));
        }
        check(run, s);
        QCOMPARE(s.answerOpen, !s.view().answered);
    }

    // Pointing: "right" clicks the first target whose answer set holds the
    // question, "wrong" the first that does not.
    void pointing_data() {
        columns();
        const QString н2 = "В1", no = " N2 - no,", yes = " N2 - yes,";
        addRow("Н2 right first", н2, {"right"}, {{yes}, 1, 1, 0, "", "", rightVerdict, "0", true});
        addRow("Н2 wrong twice", н2, {"wrong", "wrong"},
               {{no, no}, 0, 0, 2, "", "", tryAgain, "1"});
        addRow("Н2 wrong, wrong, right, Повтор", н2, {"wrong", "wrong", "right", "Повтор"},
               {{no, no}, 0, 0, 0, "", "N2/2 ", "", "0"});
        addRow("Н2 right, Повтор, right, Меню", н2, {"right", "Повтор", "right", "Меню"},
               {{yes, yes}, 2, 0, 0, " 2N2", "", "", "0", true});
        addRow("Н2 clicks after the right one", н2, {"right", "wrong", "right"},
               {{yes}, 1, 1, 0, "", "", rightVerdict, "0", true});
        addRow("Н2 wrong, right, finish", н2, {"wrong", "right", "finish"},
               {{no}, 0, 0, 1, "", "N2/1 ", rightVerdict, "1", true});

        const QString к2 = "P1", к4 = "P3";
        addRow("K2 right first", к2, {"right"},
               {{" K2 - да,"}, 1, 1, 0, "", "", rightVerdict, "0", true});
        addRow("K2 wrong, wrong, right, Меню", к2, {"wrong", "wrong", "right", "Меню"},
               {{" K2 - нет,", " K2 - нет,"}, 0, 0, 0, "", "K2/2 ", "", "0", true});
        addRow("K4 wrong", к4, {"wrong"}, {{" K4 - нет,"}, 0, 0, 1, "", "", tryAgain, "1"});
        addRow("K4 right, Повтор, right, finish", к4, {"right", "Повтор", "right", "finish"},
               {{" K4 - да,", " K4 - да,"}, 2, 2, 0, " 2K4", "", rightVerdict, "0", true});
        // Н4 writes the texts of Н2 and keeps its counts under "N4".
        const QString н4 = "CC3";
        addRow("Н4 right first", н4, {"right"}, {{yes}, 1, 1, 0, "", "", rightVerdict, "0", true});
        addRow("Н4 wrong, wrong, right, Повтор", н4, {"wrong", "wrong", "right", "Повтор"},
               {{no, no}, 0, 0, 0, "", "N4/2 ", "", "0"});
        addRow("Н4 right, Повтор, right, Меню", н4, {"right", "Повтор", "right", "Меню"},
               {{yes, yes}, 2, 0, 0, " 2N4", "", "", "0", true});

        const QString н6 = "C5";
        addRow("Н6 right first", н6, {"right"},
               {{" Н6 - да,"}, 1, 1, 0, "", "", rightVerdict, "0", true});
        addRow("Н6 wrong, right, finish", н6, {"wrong", "right", "finish"},
               {{" Н6 - нет,"}, 0, 0, 1, "", "Н6/1 ", rightVerdict, "1", true});
        addRow("Н6 right, Повтор, wrong, wrong, right, Вопросы", н6,
               {"right", "Повтор", "wrong", "wrong", "right", "Вопросы"},
               {{" Н6 - да,", " Н6 - нет,", " Н6 - нет,"}, 1, 0, 0, " Н6", "Н6/2 ", "", "0", true});
    }
    void pointing() {
        QFETCH(QString, window);
        QFETCH(QStringList, events);
        SessionRun run;
        const PointingExercise data = exerciseData<PointingExercise>(window);
        PointingSession s(run.services(), data);
        s.begin();
        for (const QString& e : events) {
            if (e == "right" || e == "wrong") {
                const bool right = e == "right";
                const auto t = std::find_if(data.targets.begin(), data.targets.end(), [&](auto& t) {
                    return t.answerSet.contains(s.QuestionNumber) == right;
                });
                QVERIFY(t != data.targets.end());
                s.answer(*t);
            } else {
                QVERIFY2(leaving(s, e), qPrintable(e));
            }
        }
        check(run, s);
        QCOMPARE(s.open, !s.view().answered);
    }

    // Choice: "right" clicks the option holding the answer, "wrong" the first
    // enabled option that does not.
    void choice_data() {
        columns();
        const QString н7 = "C6", нет = " Н7 - нет, ", да = " Н7 - да, ";
        addRow("Н7 right first", н7, {"right"}, {{да}, 1, 1, 0, "", "", rightVerdict, "00", true});
        addRow("Н7 wrong once", н7, {"wrong"}, {{нет}, 0, 0, 1, "", "", tryAgain, "10"});
        addRow("Н7 wrong, wrong, right", н7, {"wrong", "wrong", "right"},
               {{нет, нет}, 0, 0, 2, "", "", rightVerdict, "11", true});
        addRow("Н7 three wrong, right, Повтор", н7, {"wrong", "wrong", "wrong", "right", "Повтор"},
               {{нет, нет, нет}, 0, 0, 0, "", "Н7/3 ", "", "00"});
        addRow("Н7 right, Повтор, right, Вопросы", н7, {"right", "Повтор", "right", "Вопросы"},
               {{да, да}, 2, 0, 0, " 2Н7", "", "", "00", true});

        // Unscripted draws put the first right answer under o3 and, since
        // it never stands twice under one option, the next under o4.
        const QString и1 = "Z1", m1 = "EE1", тн1 = "K1";
        addRow("И1 right first", и1, {"right"},
               {{" И1 - да, "}, 1, 1, 0, "", "", rightVerdict, "00", true});
        addRow("И1 right, Повтор, right on o4, Меню", и1, {"right", "Повтор", "right", "Меню"},
               {{" И1 - да, ", "  И1 - да, "}, 2, 0, 0, " 2И1", "", "", "00", true});
        addRow("M1 wrong, wrong, right, Повтор", m1, {"wrong", "wrong", "right", "Повтор"},
               {{" M1 - no, ", " M1 - no, "}, 0, 0, 0, "", "M1/2 ", "", "00"});
        addRow("M1 wrong, right, finish", m1, {"wrong", "right", "finish"},
               {{" M1 - no, "}, 0, 0, 1, "", "M1/1 ", rightVerdict, "10", true});
        addRow("Тн1 three wrong, right, Вопросы", тн1,
               {"wrong", "wrong", "wrong", "right", "Вопросы"},
               {{" Тн1 - нет, ", " Тн1 - нет, ", " Тн1 - нет, "},
                0,
                0,
                0,
                "",
                "Тн1/3 ",
                "",
                "00",
                true});
        addRow("Тн1 right, finish", тн1, {"right", "finish"},
               {{" Тн1 - да, "}, 1, 1, 0, " Тн1", "", rightVerdict, "00", true});
    }

    // The right text of a first click on each option: in the meter, interval
    // and key windows o4 writes it with one more leading space.
    void choiceRightTextOfEachOption_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("text");
        const struct {
            const char *window, *text, *last;
        } windows[] = {{"Z1", " И1 - да, ", "  И1 - да, "},
                       {"EE1", " M1 - yes, ", "  M1 - yes, "},
                       {"K1", " Тн1 - да, ", "  Тн1 - да, "},
                       {"C6", " Н7 - да, ", " Н7 - да, "}};
        for (const auto& w : windows)
            for (int k = 1; k <= 4; ++k)
                QTest::addRow("%s o%d", w.window, k)
                    << w.window << k << QString::fromUtf8(k == 4 ? w.last : w.text);
    }
    void choiceRightTextOfEachOption() {
        QFETCH(QString, window);
        QFETCH(int, k);
        QFETCH(QString, text);
        SessionRun run;
        run.fakes.random.script = {0.5f, (k - 0.5f) / 4};
        ChoiceSession s(run.services(), exerciseData<ChoiceExercise>(window));
        s.begin();
        QCOMPARE(int(s.RightPosition), k);
        s.choose(k);
        QCOMPARE(run.logged(), QStringList{text});
    }
    void choice() {
        QFETCH(QString, window);
        QFETCH(QStringList, events);
        SessionRun run;
        ChoiceSession s(run.services(), exerciseData<ChoiceExercise>(window));
        s.begin();
        for (const QString& e : events) {
            if (e == "right") {
                s.choose(s.RightPosition);
            } else if (e == "wrong") {
                int k = 1;
                while (k == s.RightPosition || s.options()[k - 1] != ChoiceSession::Option::Enabled)
                    ++k;
                s.choose(k);
            } else {
                QVERIFY2(leaving(s, e), qPrintable(e));
            }
        }
        check(run, s);
    }

    // A choice question: wrongly chosen options are greyed, a right one stays
    // alone, and an option that is not enabled takes no click.
    void choiceOptionsAfterEachClick() {
        SessionRun run;
        ChoiceSession s(run.services(), exerciseData<ChoiceExercise>("C6"));
        run.fakes.random.script = {0.1f, 0.6f}; // question 1, right under o3
        s.begin();
        QCOMPARE(int(s.RightPosition), 3);
        using O = ChoiceSession::Option;
        const auto states = [&] {
            QString out;
            for (O o : s.options())
                out += o == O::Enabled ? 'e' : o == O::Disabled ? 'd' : '-';
            return out;
        };
        QCOMPARE(states(), "eeee");
        QCOMPARE(s.choose(4), sounds::wrong);
        QCOMPARE(states(), "eeed");
        QCOMPARE(s.choose(4), QString());
        QCOMPARE(run.logged().size(), 1);
        QCOMPARE(s.choose(3), sounds::right);
        QCOMPARE(states(), "--d-");
        QCOMPARE(s.choose(1), QString());
        QCOMPARE(run.logged(), (QStringList{" Н7 - нет, "}));
    }

    // Under the other draw rule neither the question nor the right position
    // comes twice in a row (draws that repeat are drawn again), and a right
    // first click on o4 writes the right text of o4. The fixture is the meter
    // bank with its texts.
    void choiceWithTheDiffersFromLastRule() {
        ChoiceExercise meter;
        meter.bank = meterBank();
        meter.frame.texts.code = "M1";
        meter.frame.texts.right = " M1 - yes, ";
        meter.frame.texts.wrong = " M1 - no, ";
        meter.rightOnLast = "  M1 - yes, ";
        const auto question = [](int n) { return (n - 2 + 0.5f) / 6; };
        const auto position = [](int k) { return (k - 1 + 0.5f) / 4; };
        SessionRun run;
        ChoiceSession s(run.services(), meter);
        run.fakes.random.script = {question(5), position(4)};
        s.begin();
        QCOMPARE(int(s.QuestionNumber), 5);
        s.choose(4);
        s.next();
        run.fakes.random.script = {question(5), question(5), question(6), position(4), position(2)};
        s.begin();
        QCOMPARE(int(s.QuestionNumber), 6);
        QCOMPARE(int(s.PreviousQuestion), 6);
        QCOMPARE(int(s.RightPosition), 2);
        QCOMPARE(int(s.LastRightPosition), 2);
        QVERIFY(run.fakes.random.script.isEmpty());
        // Question 6 under o2: D1 comes from question 5.
        QCOMPARE(QStringList(s.captions().begin(), s.captions().end()),
                 (QStringList{"3/4", "6/8", "2/4", "2/8"}));
        s.choose(2);
        QCOMPARE(run.logged(), (QStringList{"  M1 - yes, ", " M1 - yes, "}));
    }

    // The sounds of the verdicts, and every activation counted in the lesson.
    void soundsAndQuestionCount() {
        SessionRun run;
        TypedSession s(run.services(), exerciseData<TypedExercise>("В0"));
        s.begin();
        QCOMPARE(s.answer(QString()), sounds::wrong);
        QCOMPARE(s.answer(s.ExpectedAnswer.first() + " "), sounds::wrong);
        QCOMPARE(s.answer(s.ExpectedAnswer.first()), sounds::right);
        QCOMPARE(s.answer(s.ExpectedAnswer.first()), QString()); // the box is closed
        s.next();
        s.begin();
        s.leave();
        s.begin();
        QCOMPARE(int(run.state.QuestionCount), 3);
    }
};

QTEST_MAIN(SessionsTest)
#include "test_sessions.moc"

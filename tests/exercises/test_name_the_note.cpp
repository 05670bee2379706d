// Н1 "Назовите ноту" in the exercise frame: the bank, the judging of typed
// answers, the summary lists, question choice across visits, the layout of the
// first and later activations, and the hand-over with the main menu.

#include "Lessons.h"
#include "exercises/Exercises.h"
#include "notation/Pitch.h"

using exercises::TypedExerciseWindow;

namespace {
// Scripted draws that give question n of Н1 (2..13): floor(r x 12 + 2) = n.
float drawFor(int n) {
    return (n - 2 + 0.5f) / 12.0f;
}

bool visible(QWidget* w) {
    return w->isVisibleTo(w->window());
}

QColor outline(LessonRun& run, const char* shape) {
    return run.get<widgets::Shape>(shape)->borderColor();
}
} // namespace

class NameTheNoteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    // Each question shows its own note on the treble staff and takes exactly
    // its syllable.
    void bankShowsItsNoteAndAcceptsItsSyllable_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("step"); // 0 the first line, 1 the first space, ...
        QTest::addColumn<QString>("syllable");
        QTest::addColumn<QString>("letter");
        const struct {
            int number, step;
            const char *syllable, *letter;
        } rows[] = {{2, 2, "соль", "G"}, {3, 6, "ре", "D"},  {4, 10, "ля", "A"},
                    {5, 5, "до", "C"},   {6, 7, "ми", "E"},  {7, 1, "фа", "F"},
                    {8, 4, "си", "H"},   {9, 0, "ми", "E"},  {10, 8, "фа", "F"},
                    {11, -1, "ре", "D"}, {12, 3, "ля", "A"}, {13, -2, "до", "C"}};
        for (const auto& r : rows)
            QTest::addRow("%d", r.number) << r.number << r.step << QString::fromUtf8(r.syllable)
                                          << QString::fromUtf8(r.letter);
    }
    void bankShowsItsNoteAndAcceptsItsSyllable() {
        QFETCH(int, number);
        QFETCH(int, step);
        QFETCH(QString, syllable);
        QFETCH(QString, letter);
        const exercises::TypedExercise н1 = exercises::nameTheNote();
        const auto q = std::find_if(н1.bank.begin(), н1.bank.end(),
                                    [&](const auto& q) { return q.number == number; });
        QVERIFY(q != н1.bank.end());
        QCOMPARE(q->picture.name, QStringLiteral("Picture%1").arg(number));
        const auto& staff = std::get<notation::StaffModel>(q->picture.drawing);
        QCOMPARE(staff.clef, notation::Clef::Treble);
        QCOMPARE(staff.elements.size(), 1);
        const notation::Chord* note = staff.elements.first().chord();
        QVERIFY(note && note->heads.size() == 1);
        QCOMPARE(note->duration, notation::Duration::Whole);
        QCOMPARE(notation::staffStep(note->heads.first().pitch, notation::Clef::Treble), step);
        QCOMPARE(q->accepted, QStringList{syllable});

        // In the window: only that picture is on show, and only the syllable is right.
        const QStringList wrongForms{syllable.at(0).toUpper() + syllable.mid(1), syllable + " ",
                                     " " + syllable, letter};
        for (const QString& typed : wrongForms + QStringList{syllable}) {
            LessonRun run;
            run.fakes.random.script = {drawFor(number)};
            TypedExerciseWindow* w = run.openН1();
            QCOMPARE(w->QuestionNumber, number);
            for (int n = 2; n <= 13; ++n)
                QCOMPARE(visible(run.get(qPrintable(QStringLiteral("Picture%1").arg(n)))),
                         n == number);
            run.answer(typed);
            const bool right = typed == syllable;
            QCOMPARE(run.logged(), QStringList{right ? " Н1 - да," : " Н1 - нет,"});
        }
    }

    // Event sequences on one question and what they leave behind.
    void judging_data() {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<int>("correctCount");
        QTest::addColumn<int>("rightCount");
        QTest::addColumn<int>("wrongTries");
        QTest::addColumn<QString>("correctList");
        QTest::addColumn<QString>("wrongList");
        QTest::addColumn<QString>("enabled"); // Ответ, OK, Сдаюсь
        QTest::addColumn<QString>("verdict"); // empty: hidden
        QTest::addColumn<bool>("explained");
        QTest::addColumn<bool>("navigation"); // Frame9 and the finish icon
        const QString right = "Ответ правильный", noAnswer = "Нужно дать ответ!",
                      wrong = "Ответ неверный! Посмотрите пояснение";
        const QString нет = " Н1 - нет,", да = " Н1 - да,";
        QTest::newRow("empty") << QStringList{"empty"} << QStringList{} << 0 << 0 << 0 << ""
                               << ""
                               << "110" << noAnswer << false << false;
        QTest::newRow("Enter submits nothing")
            << QStringList{"enter"} << QStringList{} << 0 << 0 << 0 << ""
            << ""
            << "110"
            << "" << false << false;
        QTest::newRow("right first") << QStringList{"right"} << QStringList{да} << 1 << 1 << 0 << ""
                                     << ""
                                     << "000" << right << false << true;
        QTest::newRow("wrong once") << QStringList{"wrong"} << QStringList{нет} << 0 << 0 << 1 << ""
                                    << ""
                                    << "110" << wrong << true << false;
        QTest::newRow("wrong, empty")
            << QStringList{"wrong", "empty"} << QStringList{нет} << 0 << 0 << 1 << ""
            << ""
            << "110" << noAnswer << true << false;
        QTest::newRow("wrong, wrong")
            << QStringList{"wrong", "wrong"} << QStringList{нет, нет} << 0 << 0 << 2 << ""
            << ""
            << "111" << wrong << true << false;
        QTest::newRow("wrong, wrong, right")
            << QStringList{"wrong", "wrong", "right"} << QStringList{нет, нет} << 0 << 0 << 2 << ""
            << ""
            << "000" << right << true << true;
        QTest::newRow("wrong, wrong, right, Повтор")
            << QStringList{"wrong", "wrong", "right", "Повтор"} << QStringList{нет, нет} << 0 << 0
            << 0 << ""
            << "Н1/2 "
            << "110"
            << "" << false << false;
        QTest::newRow("wrong, wrong, give up")
            << QStringList{"wrong", "wrong", "Сдаюсь"} << QStringList{нет, нет, " Н1 - пропуск, "}
            << 0 << 0 << 0 << ""
            << "Н1/2/0 "
            << "111"
            << "" << false << false;
        QTest::newRow("give up refused before the second wrong")
            << QStringList{"wrong", "Сдаюсь"} << QStringList{нет} << 0 << 0 << 1 << ""
            << ""
            << "110" << wrong << true << false;
        QTest::newRow("three right, Меню")
            << QStringList{"right", "Повтор", "right", "Повтор", "right", "Меню"}
            << QStringList{да, да, да} << 3 << 0 << 0 << " 3Н1"
            << ""
            << "000"
            << "" << false << true;
        QTest::newRow("right, finish icon")
            << QStringList{"right", "Image1"} << QStringList{да} << 1 << 1 << 0 << " Н1"
            << ""
            << "000" << right << false << true;
        QTest::newRow("wrong, right, Вопросы")
            << QStringList{"wrong", "right", "Вопросы"} << QStringList{нет} << 0 << 0 << 0 << ""
            << "Н1/1 "
            << "000"
            << "" << false << true;
    }
    void judging() {
        QFETCH(QStringList, events);
        LessonRun run;
        TypedExerciseWindow* w = run.openН1();
        for (const QString& e : events) {
            if (e == "empty")
                run.answer(QString());
            else if (e == "enter") {
                keys::type(run.get("Ответ"), QStringLiteral("ля"));
                QTest::keyClick(run.get("Ответ"), Qt::Key_Return);
                QTest::keyClick(run.get("Ответ"), Qt::Key_Enter);
            } else if (e == "right")
                run.answer(w->ExpectedAnswer.first());
            else if (e == "wrong")
                run.answer(QStringLiteral("G"));
            else
                run.click(qPrintable(e));
        }
        QTEST(run.logged(), "log");
        QTEST(int(run.lesson->state.CorrectCount), "correctCount");
        QTEST(int(w->RightCount), "rightCount");
        QTEST(int(w->WrongTries), "wrongTries");
        QTEST(run.lesson->state.CorrectList, "correctList");
        QTEST(run.lesson->state.WrongList, "wrongList");
        const QString enabled = QString::number(run.get("Ответ")->isEnabled()) +
                                QString::number(run.get("OK")->isEnabled()) +
                                QString::number(run.get("Сдаюсь")->isEnabled());
        QTEST(enabled, "enabled");
        auto* verdict = run.get<QLabel>("КакойОтвет");
        QTEST(visible(verdict) ? verdict->text() : QString(), "verdict");
        QTEST(visible(run.get("Пояснение1")), "explained");
        QTEST(visible(run.get("Frame9")), "navigation");
        QTEST(visible(run.get("Image1")), "navigation");
    }

    void soundsOfTheVerdicts() {
        LessonRun run;
        run.openН1();
        run.fakes.sounds.played.clear();
        run.answer(QString());
        run.answer(QStringLiteral("Соль"));
        run.answer(run.exercise()->ExpectedAnswer.first());
        QCOMPARE(run.fakes.sounds.played, (QStringList{"нет", "нет", "sloos1"}));
    }

    // Activation: the layout, the sound, the counter, the menu disabled.
    void activationHandsTheMenuOverAndCounts() {
        LessonRun run;
        run.fakes.layouts.calls.clear();
        run.fakes.sounds.played.clear();
        TypedExerciseWindow* w = run.openН1();
        QVERIFY(run.isActive("В0"));
        QVERIFY(!run.menu->isEnabled());
        QVERIFY(!run.inMenu("Image3")->isVisible());
        QCOMPARE(run.fakes.layouts.calls, QStringList{"load 00000419"});
        QCOMPARE(run.lesson->state.LayoutId, QStringLiteral("00000419"));
        QCOMPARE(run.fakes.sounds.played, QStringList{"click2"});
        QCOMPARE(run.lesson->state.QuestionCount, 1);
        QCOMPARE(w->focusWidget(), run.get("Ответ"));
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
    }

    void waysOutHandTheMenuBack_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("exerciseVisible");
        QTest::addColumn<bool>("panelShown");
        QTest::newRow("Меню") << "Меню" << true << false;
        QTest::newRow("Вопросы") << "Вопросы" << true << true;
        QTest::newRow("Сдаюсь") << "Сдаюсь" << false << true;
    }
    void waysOutHandTheMenuBack() {
        QFETCH(QString, way);
        LessonRun run;
        TypedExerciseWindow* w = run.openН1();
        if (way == "Сдаюсь") {
            run.answer(QStringLiteral("до-ре"));
            run.answer(QStringLiteral("ми-фа"));
        } else {
            run.answer(w->ExpectedAnswer.first());
        }
        run.click(qPrintable(way));
        QVERIFY(run.isActive("Титул"));
        QVERIFY(run.menu->isEnabled());
        QTEST(w->isVisible(), "exerciseVisible");
        QTEST(run.inMenu("код")->isVisible(), "panelShown");
        QVERIFY(run.inMenu("кодир")->isVisible());
    }

    void finishIconOpensTheResultsWithTheMenuDisabled() {
        LessonRun run;
        run.openН1();
        run.answer(run.exercise()->ExpectedAnswer.first());
        run.click("Image1");
        QVERIFY(run.isActive("Результат"));
        QVERIFY(!run.menu->isEnabled());
        QCOMPARE(run.lesson->state.CorrectList, QStringLiteral(" Н1"));
    }

    // Повтор goes through the menu's own button: the window is activated anew.
    void repeatPutsUpANewQuestionThroughTheMenuButton() {
        LessonRun run;
        run.fakes.random.script = {drawFor(8)};
        TypedExerciseWindow* w = run.openН1();
        run.answer(w->ExpectedAnswer.first());
        run.fakes.sounds.played.clear();
        run.fakes.random.script = {drawFor(8), drawFor(8), drawFor(5)};
        run.click("Повтор");
        QCOMPARE(w->QuestionNumber, 5);
        QCOMPARE(w->PreviousQuestion, 5);
        QCOMPARE(w->ExpectedAnswer, QStringList{"до"});
        QVERIFY(visible(run.get("Picture5")) && !visible(run.get("Picture8")));
        QCOMPARE(run.fakes.random.reseeds, 2);
        QCOMPARE(run.lesson->state.QuestionCount, 2);
        QCOMPARE(run.fakes.sounds.played, QStringList{"click2"});
        QVERIFY(run.isActive("В0"));
        QVERIFY(!run.menu->isEnabled());
        QVERIFY(!visible(run.get("Frame9")) && !visible(run.get("КакойОтвет")));
        QCOMPARE(run.get<QLineEdit>("Ответ")->text(), QString());
    }

    void noRepeatAcrossLeavingAndComingBack() {
        LessonRun run;
        run.fakes.random.script = {drawFor(13)};
        TypedExerciseWindow* w = run.openН1();
        run.answer(w->ExpectedAnswer.first());
        run.click("Меню");
        run.fakes.random.script = {drawFor(13), drawFor(2)};
        run.openН1();
        QCOMPARE(w->QuestionNumber, 2);
        // The same syllable may come twice in a row, under another number.
        run.answer(w->ExpectedAnswer.first());
        run.click("Вопросы");
        run.fakes.random.script = {drawFor(2), drawFor(2), drawFor(12)};
        run.openН1();
        QCOMPARE(w->QuestionNumber, 12);
        QCOMPARE(run.lesson->state.QuestionCount, 3);
        QCOMPARE(run.lesson->state.CorrectList, QStringLiteral(" Н1 Н1"));
    }

    void layoutOfTheFirstAndALaterActivation() {
        LessonRun run;
        TypedExerciseWindow* w = run.openН1();
        const double barBottom =
            twips::top(run.inMenu("Picture2")) + twips::height(run.inMenu("Picture2"));
        QCOMPARE(twips::rect(w), QRectF((19200 - 11000) / 2.0, barBottom, 11000, 7800));
        const struct {
            const char* name;
            double left, first, later;
        } places[] = {{"Задание", 617.5, 475, 496},       {"Ответы", 2207.5, 2270, 2291},
                      {"КакойОтвет", 2432.5, 2965, 2986}, {"Пояснение1", 197.5, 3320, 3341},
                      {"Frame9", 962.5, 7254, 7254},      {"Shape1", 0, 0, 0},
                      {"Image1", 10560, 18, 18},          {"Image3", 90, 63, 63}};
        for (int visit = 0; visit < 2; ++visit) {
            for (const auto& p : places) {
                const QRectF r = twips::rect(run.get(p.name));
                const double top = visit ? p.later : p.first;
                QVERIFY2(qFuzzyCompare(r.left() + 1, p.left + 1) &&
                             qFuzzyCompare(r.top() + 1, top + 1),
                         qPrintable(QString("%1 at %2, %3 on visit %4")
                                        .arg(p.name)
                                        .arg(r.left())
                                        .arg(r.top())
                                        .arg(visit)));
            }
            QCOMPARE(twips::height(run.get("Shape1")), 396.0);
            QCOMPARE(twips::rect(run.get("Line2")), QRectF(0, 7770, 10970, 15));
            QCOMPARE(twips::rect(run.get("Line3")), QRectF(10970, 0, 15, 7770));
            // The question pictures keep their design tops and are centred in the task panel.
            for (int n = 2; n <= 13; ++n) {
                QWidget* picture = run.get(qPrintable(QStringLiteral("Picture%1").arg(n)));
                QCOMPARE(twips::left(picture), (9765 - twips::width(picture)) / 2);
                QVERIFY(twips::top(picture) >= 450 && twips::top(picture) <= 630);
                QVERIFY(twips::bottom(picture) <= 1695);
            }
            run.answer(w->ExpectedAnswer.first());
            run.click("Повтор");
        }
    }

    void hoverColours() {
        LessonRun run;
        TypedExerciseWindow* w = run.openН1();
        QCOMPARE(outline(run, "Shape9"), look::lightBlue);
        QCOMPARE(outline(run, "Shape7"), look::designOutline);
        pointer::rest(run.get("OK"));
        QCOMPARE(outline(run, "Shape7"), look::orange);
        // A disabled Сдаюсь is the panel's free area to the pointer.
        pointer::rest(run.get("Сдаюсь"));
        QCOMPARE(outline(run, "Shape7"), look::lightBlue);
        run.answer(QStringLiteral("ми "));
        run.answer(QStringLiteral("ми "));
        pointer::rest(run.get("Сдаюсь"));
        pointer::rest(run.get("OK"));
        QCOMPARE(outline(run, "Shape9"), look::orange);
        QCOMPARE(outline(run, "Shape7"), look::orange);
        pointer::rest(run.get("Ответы"), QPoint(3, 3));
        QCOMPARE(outline(run, "Shape7"), look::lightBlue);
        QCOMPARE(outline(run, "Shape9"), look::lightBlue);

        run.answer(w->ExpectedAnswer.first());
        for (const char* b : {"Повтор", "Вопросы", "Меню"})
            pointer::rest(run.get(b));
        for (const char* s : {"Shape17", "Shape16", "Shape14"})
            QCOMPARE(outline(run, s), look::orange);
        pointer::rest(run.get("Frame9"), QPoint(3, 3));
        for (const char* s : {"Shape17", "Shape16", "Shape14"})
            QCOMPARE(outline(run, s), look::lightBlue);
    }
};

QTEST_MAIN(NameTheNoteTest)
#include "test_name_the_note.moc"

// The typed-answer family's window, one row per typed exercise: only a click
// on OK judges (Enter does nothing), the answer box keeps the focus and the
// typed text, Сдаюсь is usable from the second wrong answer and empties the
// box, and the buttons light up under the pointer.

#include "Answers.h"

using namespace exercises;

namespace {
QColor outline(LessonRun& run, const char* shape) {
    return run.get<widgets::Shape>(shape)->borderColor();
}
} // namespace

class TypedWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }
    void initTestCase_data() {
        QTest::addColumn<QString>("window");
        for (const CatalogueRow& r : catalogue())
            if (r.family == Family::Typed)
                QTest::newRow(qPrintable(r.id.window)) << r.id.window;
    }

    void enterSubmitsNothing() {
        QFETCH_GLOBAL(QString, window);
        LessonRun run;
        auto* w = run.open<TypedExerciseWindow>(window);
        QCOMPARE(w->focusWidget(), run.get("Ответ"));
        keys::type(run.get("Ответ"), w->session().ExpectedAnswer.first());
        QTest::keyClick(run.get("Ответ"), Qt::Key_Return);
        QTest::keyClick(run.get("Ответ"), Qt::Key_Enter);
        QCOMPARE(run.logged(), QStringList{});
        QCOMPARE(run.verdict(), QString());
    }

    // The answer panel through a question: what can be used and what stays.
    void answerPanelThroughAQuestion() {
        QFETCH_GLOBAL(QString, window);
        LessonRun run;
        auto* w = run.open<TypedExerciseWindow>(window);
        auto* box = run.get<QLineEdit>("Ответ");
        const auto state = [&] {
            return QString::number(box->isEnabled()) + QString::number(run.get("OK")->isEnabled()) +
                   QString::number(run.get("Сдаюсь")->isEnabled());
        };
        QCOMPARE(state(), "110");
        run.answer("?");
        QCOMPARE(box->text(), "?");
        QCOMPARE(w->focusWidget(), box);
        QCOMPARE(state(), "110");
        run.answer("?");
        QCOMPARE(state(), "111");
        run.answer(QString());
        QCOMPARE(run.verdict(), "Нужно дать ответ!");
        QCOMPARE(state(), "111");
        run.answer(w->session().ExpectedAnswer.first());
        QCOMPARE(state(), "000");
        run.click("Сдаюсь");
        QCOMPARE(run.active(), window);
        run.repeat();
        QCOMPARE(state(), "110");
        QCOMPARE(box->text(), QString());
    }

    void giveUpEmptiesTheBoxAndHidesTheWindow() {
        QFETCH_GLOBAL(QString, window);
        LessonRun run;
        auto* w = run.open<TypedExerciseWindow>(window);
        run.click("Сдаюсь"); // not yet usable
        QCOMPARE(run.active(), window);
        run.answer("?");
        run.answer("?");
        run.click("Сдаюсь");
        QVERIFY(!w->isVisible());
        QCOMPARE(run.get<QLineEdit>("Ответ")->text(), QString());
        QCOMPARE(run.logged().last(), w->desc().texts.giveUp);
        run.open(window);
        QCOMPARE(run.verdict(), QString());
        QVERIFY(!visible(run.get("Пояснение1")));
    }

    void hoverColours() {
        QFETCH_GLOBAL(QString, window);
        LessonRun run;
        auto* w = run.open<TypedExerciseWindow>(window);
        QCOMPARE(outline(run, "Shape9"), look::lightBlue);
        QCOMPARE(outline(run, "Shape7"), look::designOutline);
        pointer::rest(run.get("OK"));
        QCOMPARE(outline(run, "Shape7"), look::orange);
        // A disabled Сдаюсь is the panel's free area to the pointer.
        pointer::rest(run.get("Сдаюсь"));
        QCOMPARE(outline(run, "Shape7"), look::lightBlue);
        run.answer("?");
        run.answer("?");
        pointer::rest(run.get("Сдаюсь"));
        pointer::rest(run.get("OK"));
        QCOMPARE(outline(run, "Shape9"), look::orange);
        QCOMPARE(outline(run, "Shape7"), look::orange);
        pointer::rest(run.get("Ответы"), QPoint(3, 3));
        QCOMPARE(outline(run, "Shape7"), look::lightBlue);
        QCOMPARE(outline(run, "Shape9"), look::lightBlue);
        run.answer(w->session().ExpectedAnswer.first());
    }

    // The task and the example are never cut: each label is as wide as its
    // text, and the task stays centred in its panel's design place.
    void textsAreNotCut() {
        QFETCH_GLOBAL(QString, window);
        LessonRun run;
        auto* w = run.open<TypedExerciseWindow>(window);
        for (const char* panel : {"Задание", "Ответы"})
            for (QLabel* l : run.get(panel)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (!l->text().isEmpty() && !l->wordWrap())
                    QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->objectName()));
        const QRectF design = w->desc().taskLabelRect;
        QCOMPARE(twips::rect(run.get(w->desc().taskLabelName)).center().x(), design.center().x());
    }
};

QTEST_MAIN(TypedWindowTest)
#include "test_typed_window.moc"

// The multiple-choice family's window, one row per choice exercise: the four
// options with their rectangles through a question (a wrong choice greyed, a
// right one alone), and their outlines under the pointer.

#include "Answers.h"

using namespace exercises;

namespace {
const char* const outlines[] = {"Shape6", "Shape7", "Shape9", "Shape11"};
const char* const shadows[] = {"Shape4", "Shape8", "Shape10", "Shape12"};

QString option(int k) {
    return QStringLiteral("o%1").arg(k);
}

// Which options are on view and enabled: "e" enabled, "d" disabled, "-" hidden.
QString optionStates(LessonRun& run) {
    QString s;
    for (int k = 1; k <= 4; ++k) {
        QWidget* w = run.get(option(k));
        s += !visible(w) ? '-' : w->isEnabled() ? 'e' : 'd';
    }
    return s;
}

// A wrong option that is still enabled.
int wrongOption(ChoiceExerciseWindow* w) {
    for (int k = 1; k <= 4; ++k)
        if (k != w->session().RightPosition &&
            w->session().options()[k - 1] == ChoiceSession::Option::Enabled)
            return k;
    return 0;
}
} // namespace

class ChoiceWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }
    void initTestCase_data() {
        QTest::addColumn<QString>("window");
        for (const CatalogueRow& r : catalogue())
            if (r.family == Family::Choice)
                QTest::newRow(qPrintable(r.id.window)) << r.id.window;
    }

    void optionsThroughAQuestion() {
        QFETCH_GLOBAL(QString, window);
        LessonRun run;
        auto* w = run.open<ChoiceExerciseWindow>(window, {0.5f, positionFor(2)});
        QCOMPARE(int(w->session().RightPosition), 2);
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(run.get<QLabel>(option(k))->text(), w->session().captions()[k - 1]);
        QCOMPARE(optionStates(run), "eeee");
        const int first = wrongOption(w);
        run.click(option(first));
        run.click(option(first)); // greyed: takes no click
        QCOMPARE(run.logged().size(), 1);
        run.click(option(wrongOption(w)));
        run.click(option(wrongOption(w)));
        QCOMPARE(optionStates(run), "dedd");
        QVERIFY(visible(run.get("Пояснение1")) && visible(run.get("Пояснение2")));
        run.click(option(2));
        QCOMPARE(optionStates(run), "-d--");
        QCOMPARE(run.logged().size(), 3);
        // Each option's rectangles are on view exactly when it is.
        for (int i = 0; i < 4; ++i) {
            const bool shown = visible(run.get(option(i + 1)));
            QCOMPARE(visible(run.get(outlines[i])), shown);
            QCOMPARE(visible(run.get(shadows[i])), shown);
        }
        run.repeat({0.1f, positionFor(3)});
        QCOMPARE(optionStates(run), "eeee");
        QVERIFY(!visible(run.get("Пояснение1")) && !visible(run.get("Пояснение2")));
    }

    // An enabled option lights up under the pointer; the free area of Ответы
    // puts them all back; a greyed option does not light up; the outlines
    // keep their colour into the next question.
    void hover() {
        QFETCH_GLOBAL(QString, window);
        LessonRun run;
        auto* w = run.open<ChoiceExerciseWindow>(window, {0.5f, positionFor(2)});
        auto colour = [&](int i) { return run.get<widgets::Shape>(outlines[i])->borderColor(); };
        for (int i = 0; i < 4; ++i)
            QCOMPARE(colour(i), look::designOutline);
        pointer::rest(run.get("o1"));
        pointer::rest(run.get("o3"));
        QCOMPARE(colour(0), look::orange);
        QCOMPARE(colour(2), look::orange);
        QCOMPARE(colour(1), look::designOutline);
        pointer::rest(run.get("Ответы"), QPoint(3, 3));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(colour(i), look::lightBlue);
        run.click("o4");
        pointer::rest(run.get("o4"));
        QCOMPARE(colour(3), look::lightBlue);
        pointer::rest(run.get("o2"));
        run.click("o2");
        run.repeat({0.1f, positionFor(1)});
        QCOMPARE(colour(1), look::orange);
        QCOMPARE(colour(3), look::lightBlue);
        QCOMPARE(int(w->session().RightPosition), 1);
    }
};

QTEST_MAIN(ChoiceWindowTest)
#include "test_choice_window.moc"

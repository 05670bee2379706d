// The choice family with the other draw rule, on a window built from the meter
// exercise's bank and geometry (EE1 under the menu's E_1): the tight stacking,
// no question and no right position twice in a row, the picture of the
// question alone on view, the two-space right text of o4 and the meter's own
// options of question 6.

#include "Lessons.h"
#include "exercises/ChoiceBanks.h"
#include "exercises/ChoiceExerciseWindow.h"

using namespace exercises;

namespace {
// Maps question n of a six-question bank starting at 2 to the middle of its sixth of [0, 1), so a
// draw that scales by 6, truncates and adds 2 lands back on n. For n = 3 the value is 1.5 / 6 =
// 0.25, which gives 0.25 * 6 = 1.5, truncated to 1, plus 2 = 3.
float question(int n) {
    return (n - 2 + 0.5f) / 6;
}
// Same idea for the four right positions counted from 1. For k = 2 the value is 1.5 / 4 = 0.375,
// which gives 0.375 * 4 = 1.5, truncated to 1, plus 1 = 2.
float position(int k) {
    return (k - 1 + 0.5f) / 4;
}

// Asks about visibility relative to the widget's own top-level window, so the answer does not
// depend on whether that window is on screen.
bool visible(QWidget* w) {
    return w->isVisibleTo(w->window());
}

// Builds the EE1 description around the meter bank. The frame's texts, lo and count are copied
// from e.bank, so they must be set after the bank is assigned.
ChoiceExercise meterWindow() {
    ChoiceExercise e;
    e.bank = meterBank();
    FrameData& f = e.frame;
    f.window = QStringLiteral("EE1");
    f.titleName = QStringLiteral("Заголовок");
    f.title = QStringLiteral("Такты");
    f.task = QStringLiteral("M1. Determine duration of the meter");
    f.taskLabelName = QStringLiteral("Label2");
    f.taskRect = {420, 420, 9765, 1455};
    f.taskLabelRect = {3030, 150, 3135, 240};
    f.height = 9200;
    f.section = {QStringLiteral("ur"), QStringLiteral("urav"), QStringLiteral("E_1")};
    f.texts = e.bank.texts;
    f.lo = e.bank.lo;
    f.count = e.bank.count();
    f.loadsRussianLayout = false;
    f.questionsButton = true;
    // choiceStacking(true) selects the stacking whose panel tops tightLayout checks.
    f.stacking = choiceStacking(true);
    f.explanations = {{QStringLiteral("Пояснение1"), {330, 3120, 10275, 1890}, {}, {}},
                      {QStringLiteral("Пояснение2"), {300, 5550, 10425, 1515}, {}, {}}};
    // One picture per question 2 to 7, all at the same rectangle with the same clefless one-note
    // staff, keyed by question number. Only the current question's picture is expected on view.
    for (int n = 2; n <= 7; ++n) {
        notation::StaffModel m;
        m.clef = notation::Clef::None;
        m.add(notation::note(notation::pitch(notation::Letter::B, 4), notation::Duration::Quarter));
        e.questionPictures.insert(n,
                                  {QStringLiteral("Picture%1").arg(n), {3960, 450, 1395, 750}, m});
    }
    e.answersRect = {900, 1920, 8655, 825};
    e.answersCaption = QStringLiteral("Answers");
    // The four option rectangles, in order from o1 to o4.
    e.optionRects = {QRectF(420, 360, 1545, 270), QRectF(2310, 360, 1905, 270),
                     QRectF(4620, 360, 1635, 270), QRectF(6630, 360, 1695, 270)};
    return e;
}

// Registers a factory for EE1 on the desktop, so clicking E_1 in the menu creates the window from
// meterWindow. The lambda reads *lesson only when the window is created.
struct MeterRun : LessonRun {
    MeterRun() {
        desktop.define(QStringLiteral("EE1"),
                       [this] { return new ChoiceExerciseWindow(*lesson, meterWindow()); });
    }
    // The script must be in place before the click, because activation consumes a question value
    // and then a position value from it.
    ChoiceExerciseWindow* open(const QList<float>& script) {
        fakes.random.script = script;
        qobject_cast<QPushButton*>(inMenu("E_1"))->click();
        return window();
    }
    ChoiceExerciseWindow* window() {
        return desktop.window<ChoiceExerciseWindow>(QStringLiteral("EE1"));
    }
    // Aborts the test with qFatal on a missing control instead of returning null, so callers can
    // cast and use the result directly.
    QWidget* ee1(const QString& name) {
        QWidget* c = widgets::control<QWidget>(window(), name);
        if (!c)
            qFatal("no control %s", qPrintable(name));
        return c;
    }
    void pick(int k) { pointer::click(ee1(QStringLiteral("o%1").arg(k))); }
    // Reads the texts of o1 to o4 in order. The cast assumes every option is a QLabel.
    QStringList captions() {
        QStringList c;
        for (int k = 1; k <= 4; ++k)
            c << qobject_cast<QLabel*>(ee1(QStringLiteral("o%1").arg(k)))->text();
        return c;
    }
};
} // namespace

class ChoiceFrameTest : public QObject {
    Q_OBJECT

private slots:
    // Pins the screen size so the twip positions compared below come out the same on every host.
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    void tightLayout() {
        MeterRun run;
        run.open({question(3), position(1)});
        // Expected panel tops in twips, checked within 0.01. They are the same on both visits,
        // because this window does not shift on a later activation.
        const struct {
            const char* name;
            double top;
        } places[] = {{"Задание", 419.76},     {"Ответы", 1904.76},     {"КакойОтвет", 2759.76},
                      {"Пояснение1", 3044.76}, {"Пояснение2", 4964.76}, {"Frame9", 8648}};
        for (int visit = 0; visit < 2; ++visit) {
            for (const auto& p : places)
                QVERIFY2(qAbs(twips::top(run.ee1(p.name)) - p.top) < 0.01, p.name);
            // The question pictures keep their design places.
            QCOMPARE(twips::rect(run.ee1("Picture3")), QRectF(3960, 450, 1395, 750));
            // Finishes the question with the right option before Повтор is clicked.
            run.pick(run.window()->RightPosition);
            // Gives Повтор question 4 and position 2. Both differ from the previous 3 and 1, so
            // neither draw is redone.
            run.fakes.random.script = {question(4), position(2)};
            pointer::click(run.ee1("Повтор"));
        }
    }

    // Draws that repeat the last question or the last right position are drawn
    // again; only the question's own picture is on view.
    void neitherQuestionNorPositionTwiceInARow() {
        MeterRun run;
        ChoiceExerciseWindow* w = run.open({question(5), position(4)});
        QCOMPARE(w->QuestionNumber, 5);
        QCOMPARE(int(w->RightPosition), 4);
        run.pick(4);
        // The first entry after a right answer starts with two spaces. The second entry, checked
        // below, starts with one.
        QCOMPARE(run.logged(), QStringList{"  M1 - yes, "});
        // Question 5 repeats the last question, so both 5s are redrawn until 6 comes up. Position
        // 4 repeats the last right position, so it is redrawn to 2. All five values must be
        // consumed.
        run.fakes.random.script = {question(5), question(5), question(6), position(4), position(2)};
        pointer::click(run.ee1("Повтор"));
        QCOMPARE(w->QuestionNumber, 6);
        // The previous question and the last right position now follow the new draw, so the next
        // Повтор is measured against 6 and 2.
        QCOMPARE(w->PreviousQuestion, 6);
        QCOMPARE(int(w->RightPosition), 2);
        QCOMPARE(int(w->LastRightPosition), 2);
        QVERIFY(run.fakes.random.script.isEmpty());
        for (int n = 2; n <= 7; ++n)
            QCOMPARE(visible(run.ee1(QStringLiteral("Picture%1").arg(n))), n == 6);
        // Question 6 under o2: D1 comes from question 5.
        QCOMPARE(run.captions(), (QStringList{"3/4", "6/8", "2/4", "2/8"}));
        run.pick(2);
        QCOMPARE(run.logged(), (QStringList{"  M1 - yes, ", " M1 - yes, "}));
    }
};

QTEST_MAIN(ChoiceFrameTest)
#include "test_choice_frame.moc"

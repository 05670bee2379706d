// Н2 "Укажите ноту" in the pointing family: the bank against every target,
// click sequences and their counts, a frame that answers nothing after a right
// click, clicks beside the targets, hover borders, and the targets lying on
// the note heads the engine draws.

#include "Lessons.h"
#include "exercises/PointingExerciseWindow.h"
#include "notation/Pitch.h"
#include "notation/StaffLayout.h"
#include "notation/UnitMapping.h"

using exercises::PointingExerciseWindow;

namespace {
const QStringList allTargets{"D", "B", "E", "A1", "G", "C", "F1", "D1", "F", "G1", "A", "C1", "E1"};
const QString yes = " N2 - yes,", no = " N2 - no,";

// Scripted draw that gives question n of Н2 (1..13): floor(r x 13 + 1) = n.
float drawFor(int n) {
    return (n - 1 + 0.5f) / 13.0f;
}

bool visible(QWidget* w) {
    return w->isVisibleTo(w->window());
}

// A lesson with Н2 opened from the main menu's button on the given question.
struct Н2Run : LessonRun {
    explicit Н2Run(int question) {
        fakes.random.script = {drawFor(question)};
        qobject_cast<QPushButton*>(inMenu("В_1"))->click();
    }
    PointingExerciseWindow* window() {
        return desktop.window<PointingExerciseWindow>(QStringLiteral("В1"));
    }
    template <class T = QWidget> T* in(const QString& name) {
        T* c = widgets::control<T>(window(), name);
        if (!c)
            qFatal("no control %s", qPrintable(name));
        return c;
    }
    widgets::Picture* target(const QString& name) { return in<widgets::Picture>(name); }
    void clickTarget(const QString& name) { pointer::click(target(name)); }
    // Повтор, with the next question scripted.
    void repeat(int next) {
        fakes.random.script = {drawFor(next)};
        pointer::click(in(QStringLiteral("Повтор")));
    }
    QString verdict() {
        auto* v = in<QLabel>(QStringLiteral("КакойОтвет"));
        return visible(v) ? v->text() : QString();
    }
    QStringList bordered() {
        QStringList names;
        for (const QString& t : allTargets)
            if (target(t)->singleBorder())
                names << t;
        return names;
    }
};
} // namespace

class PointToTheNoteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    // Every question against every target: right exactly for the targets whose
    // answer set holds it. Each right target ends the question at the first
    // click; every other target is wrong and leaves the question open.
    void bankAgainstEveryTarget_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QStringList>("right");
        const struct {
            int number;
            const char* asked;
            QStringList right;
        } rows[] = {{1, "до", {"C", "C1"}}, {2, "ре", {"D", "D1"}},   {3, "ми", {"E", "E1"}},
                    {4, "фа", {"F", "F1"}}, {5, "соль", {"G", "G1"}}, {6, "ля", {"A", "A1"}},
                    {7, "си", {"B"}},       {8, "C", {"C", "C1"}},    {9, "D", {"D", "D1"}},
                    {10, "E", {"E", "E1"}}, {11, "F", {"F", "F1"}},   {12, "G", {"G", "G1"}},
                    {13, "A", {"A", "A1"}}};
        for (const auto& r : rows)
            QTest::addRow("%d %s", r.number, r.asked)
                << r.number << QString::fromUtf8(r.asked) << r.right;
    }
    void bankAgainstEveryTarget() {
        QFETCH(int, number);
        QFETCH(QString, asked);
        QFETCH(QStringList, right);

        // All the wrong targets, one after another: each is judged wrong.
        {
            Н2Run run(number);
            QCOMPARE(run.window()->QuestionNumber, number);
            auto* label = run.in<widgets::Label>(QStringLiteral("Label2"));
            QCOMPARE(label->text(), asked);
            QCOMPARE(twips::left(label), 4230.0);
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(asked));
            int wrongs = 0;
            for (const QString& t : allTargets) {
                if (right.contains(t))
                    continue;
                run.clickTarget(t);
                ++wrongs;
                QCOMPARE(run.logged(), QStringList(wrongs, no));
                QVERIFY(run.in(QStringLiteral("зад2"))->isEnabled());
            }
            QCOMPARE(run.window()->WrongTries, wrongs);
        }
        // Each right target at the first click.
        for (const QString& t : right) {
            Н2Run run(number);
            run.clickTarget(t);
            QCOMPARE(run.logged(), QStringList{yes});
            QCOMPARE(run.verdict(), QStringLiteral("Ответ правильный"));
            QVERIFY(!run.in(QStringLiteral("зад2"))->isEnabled());
        }
    }

    // Click sequences on one question ("до") and what they leave behind.
    void clickSequences_data() {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<int>("correctCount");
        QTest::addColumn<int>("rightCount");
        QTest::addColumn<int>("wrongTries");
        QTest::addColumn<QString>("correctList");
        QTest::addColumn<QString>("wrongList");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("explained");
        QTest::addColumn<bool>("answered"); // Frame9, finish icon, targets disabled
        const QString right = "Ответ правильный",
                      wrong = "Ответ неверный! Посмотрите пояснение и попробуйте ещё раз";
        QTest::newRow("right first") << QStringList{"C"} << QStringList{yes} << 1 << 1 << 0 << ""
                                     << "" << right << false << true;
        QTest::newRow("wrong once") << QStringList{"D"} << QStringList{no} << 0 << 0 << 1 << ""
                                    << "" << wrong << true << false;
        QTest::newRow("same wrong target twice")
            << QStringList{"D", "D"} << QStringList{no, no} << 0 << 0 << 2 << ""
            << "" << wrong << true << false;
        QTest::newRow("wrong, wrong, right")
            << QStringList{"D", "B", "C1"} << QStringList{no, no} << 0 << 0 << 2 << ""
            << "" << right << true << true;
        QTest::newRow("wrong, wrong, right, Повтор")
            << QStringList{"D", "B", "C1", "Повтор"} << QStringList{no, no} << 0 << 0 << 0 << ""
            << "N2/2 "
            << "" << false << false;
        QTest::newRow("right, Повтор, right, Меню")
            << QStringList{"C", "Повтор", "D", "Меню"} << QStringList{yes, yes} << 2 << 0 << 0
            << " 2N2"
            << ""
            << "" << false << true;
        QTest::newRow("wrong, right, Вопросы")
            << QStringList{"E", "C", "Вопросы"} << QStringList{no} << 0 << 0 << 0 << ""
            << "N2/1 "
            << "" << false << true;
    }
    void clickSequences() {
        QFETCH(QStringList, events);
        QFETCH(QStringList, log);
        QFETCH(int, correctCount);
        QFETCH(int, rightCount);
        QFETCH(int, wrongTries);
        QFETCH(QString, correctList);
        QFETCH(QString, wrongList);
        QFETCH(QString, verdict);
        QFETCH(bool, explained);
        QFETCH(bool, answered);

        Н2Run run(1); // "до"
        for (const QString& e : events) {
            if (e == "Повтор")
                run.repeat(2); // "ре"
            else if (e == "Меню" || e == "Вопросы")
                pointer::click(run.in(e));
            else
                run.clickTarget(e);
        }
        QCOMPARE(run.logged(), log);
        QCOMPARE(int(run.lesson->state.CorrectCount), correctCount);
        QCOMPARE(int(run.window()->RightCount), rightCount);
        QCOMPARE(int(run.window()->WrongTries), wrongTries);
        QCOMPARE(run.lesson->state.CorrectList, correctList);
        QCOMPARE(run.lesson->state.WrongList, wrongList);
        QCOMPARE(run.verdict(), verdict);
        QCOMPARE(visible(run.in(QStringLiteral("Пояснение1"))), explained);
        QCOMPARE(visible(run.in(QStringLiteral("Frame9"))), answered);
        QCOMPARE(visible(run.in(QStringLiteral("Image1"))), answered);
        QCOMPARE(run.in(QStringLiteral("зад2"))->isEnabled(), !answered);
        const QStringList heard = run.fakes.sounds.played;
        QCOMPARE(heard.count("нет"), log.count(no));
    }

    // Pointer over a target borders it; over the staff it clears every border.
    // After a right click nothing in the frame answers until the next
    // question, whose activation clears the border left behind.
    void hoverAndTheFrameAfterARightClick() {
        Н2Run run(7); // "си"
        pointer::rest(run.target("D"));
        pointer::rest(run.target("B"));
        QCOMPARE(run.bordered(), (QStringList{"D", "B"}));
        pointer::rest(run.in(QStringLiteral("Picture1")), QPoint(3, 3));
        QCOMPARE(run.bordered(), QStringList{});

        pointer::rest(run.target("B"));
        run.clickTarget("B");
        QCOMPARE(run.logged(), QStringList{yes});
        const QStringList heard = run.fakes.sounds.played;
        for (const QString& t : allTargets) {
            pointer::rest(run.target(t));
            run.clickTarget(t);
        }
        pointer::rest(run.in(QStringLiteral("Picture1")), QPoint(3, 3));
        QCOMPARE(run.bordered(), QStringList{"B"});
        QCOMPARE(run.logged(), QStringList{yes});
        QCOMPARE(run.fakes.sounds.played, heard);
        QCOMPARE(int(run.lesson->state.CorrectCount), 1);
        QCOMPARE(run.verdict(), QStringLiteral("Ответ правильный"));

        run.repeat(1);
        QCOMPARE(run.bordered(), QStringList{});
        QVERIFY(run.in(QStringLiteral("зад2"))->isEnabled());
        QCOMPARE(run.in<QLabel>(QStringLiteral("Label2"))->text(), QStringLiteral("до"));
    }

    // A click on the staff beside the targets, on the clef, on the frame or on
    // the task panel is neither right nor wrong and leaves no trace.
    void clickBesideTheTargets() {
        Н2Run run(1);
        auto* staff = run.in(QStringLiteral("Picture1"));
        auto* frame = run.in(QStringLiteral("зад2"));
        const QList<QPair<QWidget*, QPoint>> spots{
            {staff, QPoint(20, 40)},                // the clef
            {staff, QPoint(staff->width() / 2, 2)}, // above the staff
            {staff, run.target("C")->geometry().center() - staff->pos() + QPoint(0, 25)},
            {staff, QPoint(staff->width() - 4, staff->height() / 2)}, // the staff's end
            {frame, QPoint(2, 2)},
            {run.in(QStringLiteral("Задание")), QPoint(5, 5)},
        };
        for (const auto& [w, at] : spots) {
            const QWidget* under =
                frame->childAt(frame->mapFrom(run.window(), w->mapTo(run.window(), at)));
            QVERIFY(!under || !allTargets.contains(under->objectName()));
            pointer::click(w, at);
        }
        QCOMPARE(run.logged(), QStringList{});
        QVERIFY(!run.fakes.sounds.played.contains("нет"));
        QVERIFY(!run.fakes.sounds.played.contains("sloos1"));
        QCOMPARE(int(run.window()->WrongTries), 0);
        QCOMPARE(run.verdict(), QString());
        QVERIFY(frame->isEnabled());
    }

    // Each target lies on the note head the engine drew for its note: the
    // head's rectangle, mapped into the staff picture as it is painted, is
    // inside the target with at most a few pixels to spare; the target is the
    // control under the head's centre; and its picture is the staff picture
    // itself, cut out pixel for pixel.
    void targetsCoverTheirEngineNoteHeads() {
        Н2Run run(1);
        const exercises::PointingExercise& н2 = run.window()->exercise();
        const auto& model = std::get<notation::StaffModel>(н2.background->drawing);
        const notation::StaffLayout layout(model);
        auto* staff = run.in(QStringLiteral("Picture1"));
        auto* frame = run.in(QStringLiteral("зад2"));
        const notation::UnitMapping map(layout.frame(), QRectF(staff->rect()));
        const QImage staffImage = staff->grab().toImage();
        QCOMPARE(н2.targets.size(), 13);
        for (const exercises::TargetData& t : н2.targets) {
            QVERIFY(t.covers);
            // The note under the target is the one its name says: a letter and
            // "1" for the octave above the first.
            const notation::Chord* chord = model.elements.at(*t.covers).chord();
            QVERIFY(chord);
            const notation::Pitch p = chord->heads.first().pitch;
            QCOMPARE(notation::letterName(p).replace("H", "B") + (p.octave == 5 ? "1" : ""),
                     t.name);

            widgets::Picture* target = run.target(t.name);
            const QRectF head = map.map(layout.headRect(*t.covers)).translated(staff->pos());
            const QRectF box(target->geometry());
            QVERIFY2(box.contains(head), qPrintable(t.name));
            QVERIFY2(head.left() - box.left() <= 3.5 && box.right() - head.right() <= 3.5 &&
                         head.top() - box.top() <= 3.5 && box.bottom() - head.bottom() <= 3.5,
                     qPrintable(t.name));
            QCOMPARE(frame->childAt(head.center().toPoint()), target);
            // Where the design puts the note.
            QVERIFY2(t.rect.contains(twips::rect(target).center()), qPrintable(t.name));

            const QImage cut = target->grab().toImage();
            const QImage under = staffImage.copy(target->geometry().translated(-staff->pos()));
            QCOMPARE(cut.size(), under.size());
            int differing = 0, ink = 0;
            for (int y = 0; y < cut.height(); ++y)
                for (int x = 0; x < cut.width(); ++x) {
                    const QRgb a = cut.pixel(x, y), b = under.pixel(x, y);
                    differing += std::abs(qGray(a) - qGray(b)) > 8;
                    ink += qGray(a) < 100;
                }
            QCOMPARE(differing, 0);
            QVERIFY2(ink > 20, qPrintable(t.name)); // the head is in it
        }
    }

    // The target frame sits under the task panel and the verdict 200 twips
    // under the frame; a later activation moves them 21 lower with the band.
    void layoutOfTheFirstAndALaterActivation() {
        Н2Run run(1);
        const struct {
            const char* name;
            double first;
        } places[] = {{"Задание", 475}, {"зад2", 1160}, {"КакойОтвет", 3145}, {"Пояснение1", 3500}};
        for (const auto& p : places)
            QCOMPARE(twips::top(run.in(p.name)), p.first);
        run.clickTarget("C");
        run.repeat(2);
        for (const auto& p : places)
            QCOMPARE(twips::top(run.in(p.name)), p.first + 21);
        QCOMPARE(twips::left(run.in(QStringLiteral("зад2"))), (11000 - 10515) / 2.0);
        QCOMPARE(twips::top(run.in(QStringLiteral("Frame9"))), 0.93 * 7800);
        QCOMPARE(int(run.lesson->state.QuestionCount), 2);
    }
};

QTEST_MAIN(PointToTheNoteTest)
#include "test_point_to_the_note.moc"

// Н2 "Укажите ноту": its bank against every target, the names written after
// the heading, and clicks beside the notes that leave no trace.

#include "Answers.h"
#include "Sessions.h"

using namespace exercises;

namespace {
const QStringList allTargets{"D", "B", "E", "A1", "G", "C", "F1", "D1", "F", "G1", "A", "C1", "E1"};
} // namespace

class PointToTheNoteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    // Every question against every target: right exactly for the targets of
    // its note.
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
        const PointingExercise н2 = exerciseData<PointingExercise>("В1");
        QCOMPARE(н2.bank.size(), 13);
        QStringList names;
        for (const TargetData& t : н2.targets)
            names << t.name;
        QCOMPARE(names, allTargets);
        answerAtEveryTarget(н2, number, asked, right, " N2 - yes,", " N2 - no,");
    }

    // The name asked stands right of the heading, at its design place.
    void askedNameBesideTheHeading() {
        LessonRun run;
        run.open("В1", {drawFor(5, 13, 1)});
        auto* label = run.get<widgets::Label>("Label2");
        QCOMPARE(label->text(), QStringLiteral("соль"));
        QCOMPARE(twips::left(label), 4230.0);
        QCOMPARE(run.get<QLabel>("Label1")->text(), QStringLiteral("Н2. Укажите ноту"));
    }

    // A click on the staff beside the notes, on the clef, on the frame or on
    // the task panel is neither right nor wrong and leaves no trace.
    void clickBesideTheTargets() {
        LessonRun run;
        QWidget* w = run.open("В1", {drawFor(1, 13, 1)});
        QWidget* staff = run.get("Picture1");
        const QPoint c = pointer::centreOf(run.get("C"));
        const QPoint spots[] = {
            staff->mapTo(w->window(), QPoint(20, 40)),                // the clef
            staff->mapTo(w->window(), QPoint(staff->width() / 2, 2)), // above the staff
            c + QPoint(0, 25),                                        // under a note
            staff->mapTo(w->window(),
                         QPoint(staff->width() - 4, staff->height() / 2)), // the staff's end
            run.get("зад2")->mapTo(w->window(), QPoint(2, 2)),
            run.get("Задание")->mapTo(w->window(), QPoint(5, 5)),
        };
        for (const QPoint& at : spots) {
            pointer::restAt(w, at);
            pointer::clickAt(w, at);
        }
        QCOMPARE(run.logged(), QStringList{});
        QVERIFY(!run.fakes.sounds.played.contains("нет"));
        QVERIFY(!run.fakes.sounds.played.contains("sloos1"));
        QCOMPARE(run.verdict(), QString());
        QVERIFY(run.get("зад2")->isEnabled());
        // Beside the notes every border is cleared.
        pointer::restAt(w, c);
        QVERIFY(run.get<widgets::Picture>("C")->singleBorder());
        pointer::restAt(w, c + QPoint(0, 25));
        QVERIFY(!run.get<widgets::Picture>("C")->singleBorder());
    }
};

QTEST_MAIN(PointToTheNoteTest)
#include "test_point_to_the_note.moc"

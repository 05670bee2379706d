// Н6 "Укажите ноту" (3): its bank against every target on a true bass staff,
// the same verdict from every target, and clicks on the clef that leave no
// trace.

#include "Answers.h"
#include "Sessions.h"
#include "notation/Glyphs.h"
#include "notation/LaidDrawing.h"
#include "notation/RecordingCanvas.h"

using namespace exercises;

namespace {
const QStringList allTargets{"F", "D", "G", "C1", "B", "E", "A1", "F1", "A", "B1", "C", "E1", "G1"};
} // namespace

class PointToTheBassNoteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    void bankAgainstEveryTarget_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QStringList>("right");
        const struct {
            int number;
            const char* asked;
            QStringList right;
        } rows[] = {{1, "до", {"C", "C1"}}, {2, "ре", {"D"}},         {3, "ми", {"E", "E1"}},
                    {4, "фа", {"F", "F1"}}, {5, "соль", {"G", "G1"}}, {6, "ля", {"A", "A1"}},
                    {7, "си", {"B", "B1"}}, {8, "C", {"C", "C1"}},    {9, "D", {"D"}},
                    {10, "E", {"E", "E1"}}, {11, "F", {"F", "F1"}},   {12, "G", {"G", "G1"}},
                    {13, "A", {"A", "A1"}}};
        for (const auto& r : rows)
            QTest::addRow("%d %s", r.number, r.asked)
                << r.number << QString::fromUtf8(r.asked) << r.right;
    }
    // Every question against every target: right exactly for the targets of
    // its note, with the verdict "Ответ правильный" whichever target it is.
    void bankAgainstEveryTarget() {
        QFETCH(int, number);
        QFETCH(QString, asked);
        QFETCH(QStringList, right);
        const PointingExercise н6 = exerciseData<PointingExercise>("C5");
        QCOMPARE(н6.bank.size(), 13);
        QStringList names;
        for (const TargetData& t : н6.targets)
            names << t.name;
        QCOMPARE(names, allTargets);
        QStringList verdicts;
        answerAtEveryTarget(н6, number, asked, right, " Н6 - да,", " Н6 - нет,", &verdicts);
        for (qsizetype i = 0; i < verdicts.size(); ++i)
            QCOMPARE(verdicts[i],
                     right.contains(names[i]) ? rightVerdict : PointingSession::wrongMessage);
    }

    // The staff is drawn as a bass staff with its own clef: no treble clef
    // under it and no picture laid over it.
    void aTrueBassStaff() {
        const PointingExercise н6 = exerciseData<PointingExercise>("C5");
        const auto& staff = std::get<notation::StaffModel>(н6.background.drawing);
        QCOMPARE(staff.clef, notation::Clef::Bass);
        const notation::LaidDrawing laid(н6.background.drawing);
        QCOMPARE(laid.recording().glyphs(notation::glyph::fClef).size(), 1);
        QVERIFY(laid.recording().glyphs(notation::glyph::gClef).isEmpty());
        QVERIFY(н6.overlays.isEmpty());
    }

    // F1 answers like every other note: the Russian verdict when right, the
    // Russian message when wrong.
    void theVerdictOfF1() {
        for (int number : {4, 1}) {
            LessonRun run;
            run.open("C5", {drawFor(number, 13, 1)});
            pointer::clickAt(run.current, pointer::centreOf(run.get("F1")));
            QCOMPARE(run.verdict(), number == 4 ? QStringLiteral("Ответ правильный")
                                                : PointingSession::wrongMessage);
        }
    }

    // The name asked stands right of the heading at its design place; a click
    // on the clef is neither right nor wrong.
    void askedNameAndAClickOnTheClef() {
        LessonRun run;
        QWidget* w = run.open("C5", {drawFor(7, 13, 1)});
        auto* label = run.get<widgets::Label>("Label2");
        QCOMPARE(label->text(), QStringLiteral("си"));
        QCOMPARE(twips::left(label), 4140.0);
        QCOMPARE(run.get<QLabel>("Label1")->text(), QStringLiteral("Н6. Укажите ноту"));
        QWidget* staff = run.get("Picture1");
        const QPoint clef = staff->mapTo(w->window(), QPoint(25, staff->height() / 3));
        pointer::restAt(w, clef);
        pointer::clickAt(w, clef);
        QCOMPARE(run.logged(), QStringList{});
        QCOMPARE(run.verdict(), QString());
    }
};

QTEST_MAIN(PointToTheBassNoteTest)
#include "test_point_to_the_bass_note.moc"

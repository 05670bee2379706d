// Н1 "Назовите ноту": its bank, each question's note on the treble staff
// with the one syllable that answers it, and the question's picture alone on
// view in the task panel.

#include "Lessons.h"
#include "Sessions.h"
#include "TypedBanks.h"
#include "exercises/TypedExerciseWindow.h"
#include "notation/Pitch.h"

using namespace exercises;

class NameTheNoteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    void bank_data() {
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
    // The question's picture is one whole note at its place on a treble
    // staff, and only its syllable in lower case is right.
    void bank() {
        QFETCH(int, number);
        QFETCH(int, step);
        QFETCH(QString, syllable);
        QFETCH(QString, letter);
        const TypedExercise н1 = exerciseData<TypedExercise>("В0");
        QCOMPARE(н1.bank.size(), 12);
        const OneNote one = oneWholeNote(н1, number, notation::Clef::Treble);
        QVERIFY2(one.problem.isEmpty(), qPrintable(one.problem));
        const exercises::TypedQuestion* q = one.question;
        QCOMPARE(notation::staffStep(one.head.pitch, notation::Clef::Treble), step);
        QCOMPARE(q->accepted, QStringList{syllable});

        const QStringList wrongForms{syllable.at(0).toUpper() + syllable.mid(1), syllable + " ",
                                     " " + syllable, letter};
        for (const QString& typed : wrongForms + QStringList{syllable}) {
            SessionRun run;
            run.fakes.random.script = {drawFor(number, 12, 2)};
            TypedSession s(run.services(), н1);
            s.begin();
            QCOMPARE(int(s.QuestionNumber), number);
            s.answer(typed);
            QCOMPARE(run.logged(), QStringList{typed == syllable ? " Н1 - да," : " Н1 - нет,"});
        }
    }

    // In the window only the question's picture is on view, centred in the
    // task panel at its design top.
    void onlyTheQuestionsPictureOnView() {
        LessonRun run;
        for (int number : {2, 8, 13}) {
            run.open("В0", {drawFor(number, 12, 2)});
            for (int n = 2; n <= 13; ++n) {
                QWidget* picture = run.get(QStringLiteral("Picture%1").arg(n));
                QCOMPARE(visible(picture), n == number);
                QCOMPARE(twips::left(picture), (9765 - twips::width(picture)) / 2);
                QVERIFY(twips::top(picture) >= 450 && twips::bottom(picture) <= 1695);
            }
            run.answer(run.exercise<TypedExerciseWindow>()->session().ExpectedAnswer.first());
            run.click("Меню");
        }
    }
};

QTEST_MAIN(NameTheNoteTest)
#include "test_name_the_note.moc"

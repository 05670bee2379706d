// Н5 "Назовите ноту" (3): its bank, each question's note on a bass staff with
// the syllable that answers it, the log texts that mix a Latin N with a
// Cyrillic Н, and the bass-clef explanation.

#include "Lessons.h"
#include "Sessions.h"
#include "TypedBanks.h"
#include "exercises/TypedExerciseWindow.h"
#include "notation/Glyphs.h"
#include "notation/LaidDrawing.h"
#include "notation/RecordingCanvas.h"

using namespace exercises;

class NameTheBassNoteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    void bank_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("step"); // 0 the first line, 1 the first space, ...
        QTest::addColumn<QString>("syllable");
        const struct {
            int number, step;
            const char* syllable;
        } rows[] = {{2, 10, "до"}, {3, 5, "ми"},  {4, 1, "ля"},    {5, 0, "соль"},
                    {6, 4, "ре"},  {7, 8, "ля"},  {8, 6, "фа"},    {9, -2, "ми"},
                    {10, 2, "си"}, {11, 3, "до"}, {12, 7, "соль"}, {13, -1, "фа"}};
        for (const auto& r : rows)
            QTest::addRow("%d", r.number) << r.number << r.step << QString::fromUtf8(r.syllable);
    }
    // The question's picture is one whole note at its place on a bass staff
    // (the first ledger line above is до, not ля as in the treble clef), and
    // only its syllable in lower case is right.
    void bank() {
        QFETCH(int, number);
        QFETCH(int, step);
        QFETCH(QString, syllable);
        const TypedExercise н5 = exerciseData<TypedExercise>("C4");
        QCOMPARE(н5.bank.size(), 12);
        const OneNote one = oneWholeNote(н5, number, notation::Clef::Bass);
        QVERIFY2(one.problem.isEmpty(), qPrintable(one.problem));
        const exercises::TypedQuestion* q = one.question;
        QCOMPARE(notation::staffStep(one.head.pitch, notation::Clef::Bass), step);
        QCOMPARE(q->accepted, QStringList{syllable});
        const notation::LaidDrawing laid(q->picture.drawing);
        QCOMPARE(laid.recording().glyphs(notation::glyph::fClef).size(), 1);
        QVERIFY(laid.recording().glyphs(notation::glyph::gClef).isEmpty());

        for (const QString& typed : {syllable, syllable.at(0).toUpper() + syllable.mid(1)}) {
            SessionRun run;
            run.fakes.random.script = {drawFor(number, 12, 2)};
            TypedSession s(run.services(), н5);
            s.begin();
            s.answer(typed);
            QCOMPARE(run.logged(), QStringList{typed == syllable ? " N5 - yes," : " Н5 - no,"});
        }
    }

    // The right text starts with a Latin N; the wrong and give-up texts and
    // every summary entry with a Cyrillic Н.
    void lettersOfTheTexts() {
        const QChar latinN('N'), cyrillicН(0x041D);
        SessionRun run;
        TypedSession s(run.services(), exerciseData<TypedExercise>("C4"));
        s.begin();
        s.answer(s.ExpectedAnswer.first());
        s.next();
        s.begin();
        s.answer("?");
        s.answer("?");
        s.giveUp();
        const QStringList log = run.logged();
        QCOMPARE(log.size(), 4);
        QCOMPARE(log.at(0).at(1), latinN);
        for (const QString& text : log.mid(1))
            QCOMPARE(text.at(1), cyrillicН);
        // The give-up added the first question, right at the first attempt.
        QCOMPARE(run.state.CorrectList, QString(" ") + cyrillicН + "5");
        QCOMPARE(run.state.WrongList, cyrillicН + QString("5/2/0 "));
    }

    // A wrong answer shows the longer message and the bass staff with its
    // notes named.
    void wrongAnswerShowsTheBassClef() {
        LessonRun run;
        run.open("C4", {drawFor(2, 12, 2)});
        QCOMPARE(run.get<QLabel>("Label1")->text(), QStringLiteral("Н5. Назовите ноту"));
        run.answer("ля");
        QCOMPARE(run.verdict(),
                 QStringLiteral("Ответ неверный! Посмотрите пояснение и попробуйте ещё раз"));
        QVERIFY(visible(run.get("Picture1")));
        const auto& desc = run.exercise()->desc().explanations.first().pictures.first();
        const auto& staff = std::get<notation::StaffModel>(desc.drawing);
        QCOMPARE(staff.clef, notation::Clef::Bass);
        QStringList labels;
        for (const notation::Element& e : staff.elements)
            if (e.chord())
                labels << e.labels.first().text;
        QCOMPARE(labels, (QStringList{"ми\nE", "фа\nF", "соль\nG", "ля\nA", "си\nH", "до\nC",
                                      "ре\nD", "ми\nE", "фа\nF", "соль\nG", "ля\nA"}));
        QVERIFY(
            staff.captions.first().text.startsWith("В данном случае используется т.н. басовый"));
    }
};

QTEST_MAIN(NameTheBassNoteTest)
#include "test_name_the_bass_note.moc"

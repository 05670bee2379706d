// А1 "Назовите аккорд": its bank (each question's chord, its accidentals and
// the one spelling that answers it), its two explanations shown one after
// the other, the chord examples named by their notes, and its window without
// Вопросы.

#include "Harmony.h"
#include "Lessons.h"
#include "Sessions.h"
#include "exercises/TypedExerciseWindow.h"
#include "notation/StaffLayout.h"

using namespace exercises;
using notation::Accidental;

namespace {
float question(int n) {
    return drawFor(n, 11, 2);
}

const TypedQuestion& questionOf(const TypedExercise& e, int number) {
    for (const TypedQuestion& q : e.bank)
        if (q.number == number)
            return q;
    qFatal("no question %d", number);
}
} // namespace

class NameTheChordTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    void bank_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("notes"); // from the lowest up
        QTest::addColumn<QString>("signs"); // the accidentals written before heads
        QTest::addColumn<QString>("answer");
        const struct {
            int number;
            const char *notes, *signs, *answer;
        } rows[] = {
            {2, "F4 A4 C5 Eb5", "b", "фа септаккорд"}, {3, "G4 Bb4 D5", "b", "соль минор"},
            {4, "E4 G4 B4 E5", "", "ми минор"},        {5, "F4 A4 C5", "", "фа мажор"},
            {6, "A4 C5 E5", "", "ля минор"},           {7, "D4 F#4 A4 C5", "#", "ре септаккорд"},
            {8, "E4 G#4 B4 E5", "#", "ми мажор"},      {9, "C4 Eb4 G4 C5", "b", "до минор"},
            {10, "D4 F4 A4 D5", "", "ре минор"},       {11, "A4 C#5 E5", "#", "ля мажор"},
            {12, "B4 D5 F#5", "#", "си минор"}};
        for (const auto& r : rows)
            QTest::addRow("%d", r.number)
                << r.number << r.notes << r.signs << QString::fromUtf8(r.answer);
    }
    // The question's picture is one chord on one stem on a treble staff,
    // with a sign before each altered note and none before the others; only
    // the answer as written is right.
    void bank() {
        QFETCH(int, number);
        QFETCH(QString, notes);
        QFETCH(QString, signs);
        QFETCH(QString, answer);
        const TypedExercise а1 = exerciseData<TypedExercise>("Z2");
        QCOMPARE(а1.bank.size(), 11);
        const TypedQuestion& q = questionOf(а1, number);
        QCOMPARE(q.picture.name, QStringLiteral("Picture%1").arg(number));
        QCOMPARE(q.accepted, QStringList{answer});
        const auto& staff = std::get<notation::StaffModel>(q.picture.drawing);
        QCOMPARE(staff.clef, notation::Clef::Treble);
        QCOMPARE(staff.elements.size(), 1);
        const notation::Chord& chord = *staff.elements.first().chord();
        QCOMPARE(chord.duration, notation::Duration::Half);
        QStringList written;
        QString drawnSigns;
        for (const notation::Head& h : chord.heads) {
            const char* alteration = h.pitch.alteration > 0   ? "#"
                                     : h.pitch.alteration < 0 ? "b"
                                                              : "";
            written << QStringLiteral("%1%2%3")
                           .arg(QString("CDEFGAB").at(int(h.pitch.letter)))
                           .arg(alteration)
                           .arg(h.pitch.octave);
            QCOMPARE(h.accidental == Accidental::None, h.pitch.alteration == 0);
            drawnSigns += alteration;
        }
        QCOMPARE(written.join(' '), notes);
        QCOMPARE(drawnSigns, signs);
        QVERIFY(notation::StaffLayout(staff).element(0).stem);

        QStringList wrongForms{answer.at(0).toUpper() + answer.mid(1), answer + " ",
                               QString(answer).replace(' ', "  "),
                               QString(answer).replace("септаккорд", "септ-аккорд"),
                               QString(answer).replace("септаккорд", "септ аккорд")};
        wrongForms.removeAll(answer); // the last two change only the seventh chords
        for (const QString& typed : wrongForms + QStringList{answer}) {
            SessionRun run;
            run.fakes.random.script = {question(number)};
            TypedSession s(run.services(), а1);
            s.begin();
            QCOMPARE(int(s.QuestionNumber), number);
            s.answer(typed);
            QCOMPARE(run.logged(), QStringList{typed == answer ? " А1 - да," : " А1 - нет,"});
        }
    }

    // The chord examples: nineteen chords, each named by its notes; two
    // voicings of до мажор and of ля минор under a bracket with their name.
    void chordExamples() {
        const TypedExercise а1 = exerciseData<TypedExercise>("Z2");
        const ExplanationData& second = а1.frame.explanations.at(1);
        QCOMPARE(second.name, QStringLiteral("Пояснение2"));
        const auto& staff = std::get<notation::StaffModel>(second.pictures.first().drawing);
        QStringList names;
        for (int i = 0; i < staff.elements.size(); ++i) {
            const notation::Element& e = staff.elements[i];
            if (!e.chord())
                continue;
            QList<notation::Pitch> notes;
            for (const notation::Head& h : e.chord()->heads)
                notes << h.pitch;
            const QString name = harmony::chordName(notes);
            QVERIFY2(!name.isEmpty(), qPrintable(QString("chord %1").arg(i)));
            QString label;
            for (const notation::Bracket& b : staff.brackets)
                if (b.first <= i && i <= b.last)
                    label = b.label->text;
            for (const notation::Label& l : e.labels) {
                QVERIFY(l.upwards && l.style.italic);
                label = l.text;
            }
            QCOMPARE(QString(label).replace('\n', ' '), name);
            names << name;
        }
        QCOMPARE(names.size(), 19);
        QCOMPARE(names.count("до мажор"), 2);
        QCOMPARE(names.count("ля минор"), 2);
        QCOMPARE(staff.brackets.size(), 2);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 17);
    }

    // The text explanation at the first wrong answer, the examples under it
    // from the second on; Сдаюсь then hides both, and the next question
    // starts without them.
    void explanationsOneAfterTheOther() {
        LessonRun run;
        run.open("Z2", {question(5)});
        QVERIFY(!visible(run.get("Пояснение1")) && !visible(run.get("Пояснение2")));
        run.answer("фа минор");
        QVERIFY(visible(run.get("Пояснение1")) && !visible(run.get("Пояснение2")));
        QVERIFY(!run.get("Сдаюсь")->isEnabled());
        run.answer("фа минор");
        QVERIFY(visible(run.get("Пояснение1")) && visible(run.get("Пояснение2")));
        QVERIFY(run.get("Сдаюсь")->isEnabled());
        run.click("Сдаюсь");
        QCOMPARE(run.logged().last(), QStringLiteral(" А1 - пропуск, "));
        QCOMPARE(run.lesson->state.WrongList, QStringLiteral("А1/2/0 "));
        run.open("Z2", {question(6)});
        QVERIFY(!visible(run.get("Пояснение1")) && !visible(run.get("Пояснение2")));
    }

    // The window: 9000 high, its example answer, Frame9 with Меню and
    // Повтор only, nothing of the explanations behind Frame9.
    void window() {
        LessonRun run;
        run.open("Z2");
        QCOMPARE(twips::height(run.current), 9000.0);
        QCOMPARE(run.get<QLabel>("Label2")->text(), QStringLiteral("Аккорды"));
        QCOMPARE(run.get<QLabel>("Label1")->text(), QStringLiteral("А1. Назовите аккорд"));
        QCOMPARE(run.get<QLabel>("Label4")->text(),
                 QStringLiteral("Примеры ответа: ре минор  или  фа септаккорд"));
        QVERIFY(!widgets::control<QWidget>(run.current, "Вопросы"));
        QCOMPARE(twips::rect(run.get("Повтор")).topLeft(), QPointF(7170, 120));
        QVERIFY(twips::bottom(run.get("Пояснение2")) <= twips::top(run.get("Frame9")));
        // The example is not cut off.
        auto* example = run.get<QLabel>("Label4");
        QVERIFY(example->sizeHint().width() <= example->width());
    }
};

QTEST_MAIN(NameTheChordTest)
#include "test_name_the_chord.moc"

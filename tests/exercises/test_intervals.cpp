// И1 "Укажите интервал": each question's two notes (sounding together or one
// after the other) with the interval they make and its options, the examples
// of the second explanation named by their notes from the smallest interval
// up, and the window's frames.

#include "Answers.h"
#include "Harmony.h"
#include "Sessions.h"

using namespace exercises;

namespace {
float question(int n) {
    return drawFor(n, 9, 2);
}

// Indexes the letter into "CDEFGAB" and writes any positive alteration as one "#" and any negative
// one as one "b"; e.g. letter 6, alteration -1, octave 4 gives "Bb4", as in question 7's notes.
QString written(const notation::Pitch& p) {
    const char* alteration = p.alteration > 0 ? "#" : p.alteration < 0 ? "b" : "";
    return QStringLiteral("%1%2%3")
        .arg(QString("CDEFGAB").at(int(p.letter)))
        .arg(alteration)
        .arg(p.octave);
}
} // namespace

class IntervalsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    void bank_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("notes"); // "+" together, "," one after the other
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("atO2"); // the options with the answer under o2
        const struct {
            int n;
            const char *notes, *answer, *o1, *o3, *o4;
        } rows[] = {
            {2, "G4+F5", "м. септима", "квинта", "б. секунда", "октава"},
            {3, "F4+F5", "октава", "б. секунда", "б. секста", "квинта"},
            {4, "F4+C5", "квинта", "б. секста", "кварта", "б. секунда"},
            {5, "C5,D5", "б. секунда", "кварта", "м. септима", "б. секста"},
            {6, "G4+E5", "б. секста", "б. терция", "октава", "кварта"},
            {7, "F4+Bb4", "кварта", "м. секунда", "квинта", "б. терция"},
            {8, "E4+G#4", "б. терция", "б. секста", "б. секунда", "м. секунда"},
            {9, "E4,F4", "м. секунда", "кварта", "б. секста", "м. терция"},
            {10, "A4+C5", "м. терция", "б. терция", "кварта", "м. секунда"},
        };
        // Each row's options list is built with the answer placed second, so row 2 expects
        // {квинта, м. септима, б. секунда, октава} when the answer sits under o2.
        for (const auto& r : rows)
            QTest::addRow("%d", r.n)
                << r.n << r.notes << QString::fromUtf8(r.answer)
                << QStringList{QString::fromUtf8(r.o1), QString::fromUtf8(r.answer),
                               QString::fromUtf8(r.o3), QString::fromUtf8(r.o4)};
    }
    // The picture of the question writes its notes with the sign of the
    // altered one; the window shows that picture alone and the options.
    void bank() {
        QFETCH(int, n);
        QFETCH(QString, notes);
        QFETCH(QString, answer);
        QFETCH(QStringList, atO2);
        const ChoiceExercise и1 = exerciseData<ChoiceExercise>("Z1");
        QCOMPARE(и1.bank.answer(n), answer);
        // std::get throws if the question's drawing holds anything other than a StaffModel.
        const auto& staff = std::get<notation::StaffModel>(и1.questionPictures.value(n).drawing);
        QCOMPARE(staff.clef, notation::Clef::Treble);
        QStringList chords;
        for (const notation::Element& e : staff.elements) {
            QStringList heads;
            // chord() is dereferenced without a check, so every element of a question staff has to
            // be a chord, unlike the examples below.
            for (const notation::Head& h : e.chord()->heads) {
                heads << written(h.pitch);
                // A sign is drawn exactly when the pitch is altered: G#4 in question 8 carries
                // one, E4 none.
                QCOMPARE(h.accidental == notation::Accidental::None, h.pitch.alteration == 0);
            }
            // Heads of one chord join with "+" and chords with ",", so one two-note chord reads
            // "G4+F5" and two single notes read "C5,D5".
            chords << heads.join('+');
        }
        QCOMPARE(chords.join(','), notes);

        LessonRun run;
        // The scripted draw picks question n, and positionFor(2) puts its answer under o2, the
        // layout that atO2 expects.
        auto* w = run.open<ChoiceExerciseWindow>("Z1", {question(n), positionFor(2)});
        QCOMPARE(int(w->session().QuestionNumber), n);
        // Of pictures 2 to 10, only the current question's may be visible.
        for (int m = 2; m <= 10; ++m)
            QCOMPARE(visible(run.get(QStringLiteral("Picture%1").arg(m))), m == n);
        QStringList captions;
        for (const char* o : {"o1", "o2", "o3", "o4"})
            captions << run.get<QLabel>(o)->text();
        QCOMPARE(captions, atO2);
    }

    // One example of each interval, named under it, from the smallest up.
    void examplesNamedByTheirNotes() {
        const ChoiceExercise и1 = exerciseData<ChoiceExercise>("Z1");
        const ExplanationData& second = и1.frame.explanations.at(1);
        const auto& staff = std::get<notation::StaffModel>(second.pictures.first().drawing);
        QStringList names;
        // Starting at 0 makes the first example at least a semitone wide; each later one must be
        // strictly wider in semitones, so no two examples share a size.
        int last = 0;
        for (const notation::Element& e : staff.elements) {
            // Elements that are not chords are skipped here.
            if (!e.chord())
                continue;
            const auto& heads = e.chord()->heads;
            QCOMPARE(heads.size(), 2);
            QCOMPARE(e.labels.size(), 1);
            // The label has to match the name computed from the lower head to the upper one, in
            // that order.
            QCOMPARE(harmony::intervalName(heads[0].pitch, heads[1].pitch), e.labels[0].text);
            // The width in semitones comes from the MIDI numbers, with abs so that head order does
            // not matter.
            const int size = std::abs(heads[1].pitch.midi() - heads[0].pitch.midi());
            QVERIFY2(size > last, qPrintable(e.labels[0].text));
            last = size;
            names << e.labels[0].text;
        }
        QCOMPARE(names, (QStringList{"м. секунда", "б. секунда", "б. терция", "кварта", "квинта",
                                     "м. секста", "м. септима", "октава"}));
    }

    void framesAndTheirCaptions() {
        LessonRun run;
        run.open("Z1");
        QCOMPARE(run.get<QLabel>("Label2")->text(), QStringLiteral("Интервалы"));
        QCOMPARE(run.get<QLabel>("Label1")->text(), QStringLiteral("И1. Определите интервал"));
        QCOMPARE(run.get<widgets::Frame>("Ответы")->caption(), QStringLiteral("Ответы"));
        QCOMPARE(run.get<widgets::Frame>("Пояснение1")->caption(), QStringLiteral("Пояснение 1"));
        QCOMPARE(run.get<widgets::Frame>("Пояснение2")->caption(), QStringLiteral("Пояснение 2"));
        // This window has no control named "Вопросы" at all.
        QVERIFY(!widgets::control<QWidget>(run.current, "Вопросы"));
        QCOMPARE(twips::rect(run.get("Повтор")).topLeft(), QPointF(7170, 120));
        // The second explanation must end no lower than Frame9's top.
        QVERIFY(twips::bottom(run.get("Пояснение2")) <= twips::top(run.get("Frame9")));
        // The tables, the heading and the examples fit the frame, one under
        // the other, and the texts their labels.
        double top = 0;
        // Each part must start at or below the previous part's bottom, so the three stand in this
        // order without overlapping.
        for (const char* name : {"Picture11", "Label3", "Picture12"}) {
            QWidget* part = run.get(name);
            QVERIFY2(twips::top(part) >= top, name);
            top = twips::bottom(part);
            // A label passes only if its text, wrapped at the label's current width, fits within
            // its height.
            if (auto* label = qobject_cast<QLabel*>(part))
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
        }
        // The last part's bottom may not pass the height of the explanation frame.
        QVERIFY(top <= twips::height(run.get("Пояснение2")));
    }
};

QTEST_MAIN(IntervalsTest)
#include "test_intervals.moc"

// M1 "Determine duration of the meter" (Т1 on the menu): each bar with what
// it holds and the time signature it adds up to, question 6's options when
// its answer stands under o2, the examples of the second explanation, and the
// window worded in English.

#include "Answers.h"
#include "Harmony.h"
#include "Sessions.h"

using namespace exercises;

namespace {
float question(int n) {
    return drawFor(n, 6, 2);
}

// What a bar holds, as "chord3/8 rest/8 rest/8": chords with their number of
// notes, and each element's length in 64ths written as a fraction of the
// whole when it is an eighth, a quarter or a half.
QString contents(const notation::StaffModel& staff) {
    static const QMap<notation::Duration, QString> names{{notation::Duration::Half, "/2"},
                                                         {notation::Duration::Quarter, "/4"},
                                                         {notation::Duration::Eighth, "/8"}};
    QStringList out;
    for (const notation::Element& e : staff.elements) {
        if (const notation::Chord* c = e.chord())
            out << QStringLiteral("chord%1%2").arg(c->heads.size()).arg(names.value(c->duration));
        else if (const notation::Rest* r = e.rest())
            out << "rest" + names.value(r->duration);
    }
    return out.join(' ');
}
} // namespace

class MeterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    void bank_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("signs"); // accidentals before the chords' notes
        QTest::addColumn<QString>("answer");
        QTest::newRow("2") << 2 << "chord2/8 rest/8 rest/8"
                           << ""
                           << "3/8";
        QTest::newRow("3") << 3 << "chord3/8 rest/8 rest/4"
                           << "#"
                           << "2/4";
        QTest::newRow("4") << 4 << "chord1/4 chord1/4 chord1/4"
                           << ""
                           << "3/4";
        QTest::newRow("5") << 5 << "chord3/8 rest/8"
                           << ""
                           << "2/8";
        QTest::newRow("6") << 6 << "chord3/8 rest/8 rest/8 chord3/8 rest/8 rest/8"
                           << ""
                           << "6/8";
        QTest::newRow("7") << 7 << "chord4/2 chord4/2"
                           << "b"
                           << "4/4";
    }
    // One bar between bar lines, without clef or time signature, of the
    // length of its answer; the window shows it alone.
    void bank() {
        QFETCH(int, n);
        QFETCH(QString, bar);
        QFETCH(QString, signs);
        QFETCH(QString, answer);
        const ChoiceExercise m1 = exerciseData<ChoiceExercise>("EE1");
        QCOMPARE(m1.bank.answer(n), answer);
        const auto& staff = std::get<notation::StaffModel>(m1.questionPictures.value(n).drawing);
        QCOMPARE(staff.clef, notation::Clef::None);
        QVERIFY(!staff.time.present());
        QCOMPARE(contents(staff), bar);
        QCOMPARE(harmony::barLength(staff), harmony::meterLength(answer).value());
        QVERIFY(std::holds_alternative<notation::BarLine>(staff.elements.first().item));
        QVERIFY(std::holds_alternative<notation::BarLine>(staff.elements.last().item));
        QString drawn;
        for (const notation::Element& e : staff.elements)
            if (const notation::Chord* c = e.chord())
                for (const notation::Head& h : c->heads)
                    if (h.accidental != notation::Accidental::None)
                        drawn += h.accidental == notation::Accidental::Sharp ? "#" : "b";
        QCOMPARE(drawn, signs);

        LessonRun run;
        run.open("EE1", {question(n), positionFor(1)});
        for (int m = 2; m <= 7; ++m)
            QCOMPARE(visible(run.get(QStringLiteral("Picture%1").arg(m))), m == n);
    }

    // Question 6 with its answer under o2 takes o4 from question 5; under
    // o1 it shows its usual distractors.
    void questionSixUnderTheSecondOption_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("o2") << 2 << QStringList{"3/4", "6/8", "2/4", "2/8"};
        QTest::newRow("o1") << 1 << QStringList{"6/8", "3/4", "2/4", "4/4"};
    }
    void questionSixUnderTheSecondOption() {
        QFETCH(int, k);
        LessonRun run;
        run.open("EE1", {question(6), positionFor(k)});
        QStringList captions;
        for (const char* o : {"o1", "o2", "o3", "o4"})
            captions << run.get<QLabel>(o)->text();
        QTEST(captions, "captions");
    }

    // The examples: G major, one bar in each of C, 4/4, 2/4, 3/4 and 3/8,
    // each as long as its time signature says.
    void examples() {
        const ChoiceExercise m1 = exerciseData<ChoiceExercise>("EE1");
        const auto& chart =
            std::get<notation::StaffChart>(m1.frame.explanations.at(1).pictures.first().drawing);
        QCOMPARE(chart.heading, QStringLiteral("Examples"));
        QCOMPARE(chart.rows.size(), 1);
        QStringList times;
        for (const notation::ChartStaff& s : chart.rows.first()) {
            QCOMPARE(s.staff.clef, notation::Clef::Treble);
            QCOMPARE(s.staff.keyFifths, 1);
            QCOMPARE(harmony::barLength(s.staff), harmony::meterLength(s.staff.time));
            times << (s.staff.time.common
                          ? QStringLiteral("C")
                          : QStringLiteral("%1/%2").arg(s.staff.time.beats).arg(s.staff.time.unit));
            // F sharp comes from the key: no sign is written before a note.
            for (const notation::Element& e : s.staff.elements)
                if (const notation::Chord* c = e.chord())
                    for (const notation::Head& h : c->heads)
                        QCOMPARE(h.accidental, notation::Accidental::None);
        }
        QCOMPARE(times, (QStringList{"C", "4/4", "2/4", "3/4", "3/8"}));
    }

    // The window is worded in English; the menu calls it Т1.
    void wordedInEnglish() {
        LessonRun run;
        run.open("EE1");
        QCOMPARE(run.get<QLabel>("Заголовок")->text(), QStringLiteral("Такты"));
        auto* task = run.get<QLabel>("Label2");
        QCOMPARE(task->text(), QStringLiteral("M1. Determine duration of the meter"));
        QVERIFY(task->sizeHint().width() <= task->width());
        QCOMPARE(run.get<widgets::Frame>("Ответы")->caption(), QStringLiteral("Answers"));
        QCOMPARE(run.get<widgets::Frame>("Пояснение1")->caption(), QStringLiteral("Explanation 1"));
        QCOMPARE(run.get<widgets::Frame>("Пояснение2")->caption(), QStringLiteral("Explanation 2"));
        QCOMPARE(run.get<QLabel>("Вопросы")->text(), QStringLiteral("Такты"));
        QCOMPARE(run.get<QLabel>("Label3")->text().left(30),
                 QStringLiteral("The  musical piece is divided "));
        QVERIFY(run.get<QLabel>("Label1")->text().endsWith("6/8),  or other meters."));
        QCOMPARE(qobject_cast<QPushButton*>(run.inMenu("E_1"))->text(),
                 QStringLiteral("Т1. Длительность такта"));
    }
};

QTEST_MAIN(MeterTest)
#include "test_meter.moc"

// Н8 "Определите длительность паузы": its bank, each question's rest with the
// two forms of its name that are right, the blocks of the whole and the half
// rest where the staff has them, the give-up under a Latin N, and the chart
// of the explanation.

#include "Lessons.h"
#include "Sessions.h"
#include "exercises/TypedExerciseWindow.h"
#include "notation/LaidDrawing.h"
#include "notation/RecordingCanvas.h"

using namespace exercises;

namespace {
bool judgedRight(const TypedExercise& н8, int number, const QString& typed) {
    SessionRun run;
    run.fakes.random.script = {drawFor(number, 4, 1)};
    TypedSession s(run.services(), н8);
    s.begin();
    s.answer(typed);
    return run.logged() == QStringList{" Н8 - да,"};
}
} // namespace

class RestDurationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    void bank_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("duration");
        QTest::addColumn<QStringList>("accepted");
        QTest::newRow("1") << 1 << int(notation::Duration::Quarter)
                           << QStringList{"Четвертная", "четвертная"};
        QTest::newRow("2") << 2 << int(notation::Duration::Half)
                           << QStringList{"Половинная", "половинная"};
        QTest::newRow("3") << 3 << int(notation::Duration::Eighth)
                           << QStringList{"Восьмая", "восьмая"};
        QTest::newRow("4") << 4 << int(notation::Duration::Whole) << QStringList{"Целая", "целая"};
    }
    // Question n shows one rest on a treble staff in picture n + 1; either
    // form of its name is right at the first attempt, and nothing else.
    void bank() {
        QFETCH(int, number);
        QFETCH(int, duration);
        QFETCH(QStringList, accepted);
        const TypedExercise н8 = exerciseData<TypedExercise>("C7");
        QCOMPARE(н8.bank.size(), 4);
        const auto q = std::find_if(н8.bank.begin(), н8.bank.end(),
                                    [&](const auto& q) { return q.number == number; });
        QVERIFY(q != н8.bank.end());
        QCOMPARE(q->picture.name, QStringLiteral("Picture%1").arg(number + 1));
        const auto& staff = std::get<notation::StaffModel>(q->picture.drawing);
        QCOMPARE(staff.clef, notation::Clef::Treble);
        QCOMPARE(staff.elements.size(), 1);
        QVERIFY(staff.elements.first().rest());
        QCOMPARE(int(staff.elements.first().rest()->duration), duration);
        QCOMPARE(q->accepted, accepted);
        for (const QString& typed : accepted)
            QVERIFY2(judgedRight(н8, number, typed), qPrintable(typed));
        const QString word = accepted.last();
        QStringList wrong{word.toUpper(), word + " ", " " + word, "шестнадцатая"};
        if (const QString yo = QString(word).replace("е", "ё"); yo != word)
            wrong << yo; // "четвёртная"
        for (const QString& typed : wrong)
            QVERIFY2(!judgedRight(н8, number, typed), qPrintable(typed));
    }

    // The whole rest hangs from the fourth line, the half rest sits on the
    // third (the top line is at 0, a staff space is 1).
    void blocksOfTheWholeAndHalfRests() {
        const TypedExercise н8 = exerciseData<TypedExercise>("C7");
        const auto block = [&](int number) {
            const notation::LaidDrawing laid(н8.bank.at(number - 1).picture.drawing);
            const auto rects = laid.recording().of(notation::RecordingCanvas::Kind::Rect);
            return rects.size() == 1 ? rects.first().rect : QRectF();
        };
        QCOMPARE(block(4).top(), 1.0);
        QVERIFY(block(4).bottom() < 2.0);
        QCOMPARE(block(2).bottom(), 2.0);
        QVERIFY(block(2).top() > 1.0);
    }

    // Giving up writes its wrong entry with a Latin N; leaving a question any
    // other way, with the Cyrillic code.
    void giveUpUnderALatinN() {
        SessionRun run;
        TypedSession s(run.services(), exerciseData<TypedExercise>("C7"));
        s.begin();
        s.answer("?");
        s.next();
        s.begin();
        s.answer("?");
        s.answer("?");
        s.giveUp();
        QCOMPARE(run.state.WrongList, QString(QChar(0x041D)) + "8/1 N8/2/0 ");
        QCOMPARE(run.logged().last(), QStringLiteral(" Н8 - пропуск, "));
    }

    // The example under the box, and after a wrong answer the chart of five
    // bars: each rest named above and measured below.
    void exampleAndChart() {
        LessonRun run;
        run.open("C7", {drawFor(1, 4, 1)});
        QCOMPARE(run.get<QLabel>("Label1")->text(),
                 QStringLiteral("Н8. Определите длительность паузы"));
        QCOMPARE(run.get<QLabel>("Label3")->text(), QStringLiteral("Пример ответа: шестнадцатая"));
        QVERIFY(visible(run.get("Picture2")));
        run.answer("шестнадцатая");
        QVERIFY(visible(run.get("Пояснение1")));
        QCOMPARE(run.get<QLabel>("Label4")->text(),
                 QStringLiteral("Обозначение пауз дано на рисунке:"));
        const auto& chart = std::get<notation::StaffModel>(
            run.exercise()->desc().explanations.first().pictures.first().drawing);
        QStringList above, below;
        int bars = 0;
        for (const notation::Element& e : chart.elements) {
            if (std::holds_alternative<notation::BarLine>(e.item))
                ++bars;
            if (!e.rest())
                continue;
            QCOMPARE(int(e.rest()->duration), int(above.size()));
            for (const notation::Label& l : e.labels)
                (l.side == notation::Side::Above ? above : below) << l.text;
        }
        QCOMPARE(bars, 5);
        QCOMPARE(above,
                 (QStringList{"целая", "половинная", "четвертная", "восьмая", "шестнадцатая"}));
        QCOMPARE(below, (QStringList{"4/4", "2/4", "1/4", "1/8", "1/16"}));
        // The chart stays clear of the navigation panel.
        QVERIFY(twips::bottom(run.get("Пояснение1")) <= twips::top(run.get("Frame9")));
    }
};

QTEST_MAIN(RestDurationsTest)
#include "test_rest_durations.moc"

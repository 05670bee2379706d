// Н4 "Укажите ноту" (2), worded in English: its bank against every target,
// with the names written exactly (trailing spaces, "Fsharp "), the texts of
// Н2 under its own code, and the explanation with the signs laid into the
// gaps of its text.

#include "Answers.h"
#include "Sessions.h"

using namespace exercises;

namespace {
const QStringList allTargets{"D", "B", "E", "A1", "G", "C", "F1", "D1", "F", "G1", "A", "C1", "E1"};

// Whether the label, as it paints itself, has ink in the rectangle.
bool inked(const QImage& label, const QRect& area) {
    const QRect r = area.intersected(label.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(label.pixel(x, y)) < 128)
                return true;
    return false;
}
} // namespace

class PointToTheSharpOrFlatTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    // Every question against every target: right exactly for the targets of
    // its note; the window writes Н2's texts.
    void bankAgainstEveryTarget_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QStringList>("right");
        const struct {
            int number;
            const char* asked;
            QStringList right;
        } rows[] = {{1, "C sharp", {"C", "C1"}},  {2, "D flat", {"D"}},
                    {3, "E flat", {"E", "E1"}},   {4, "F sharp", {"F", "F1"}},
                    {5, "G sharp", {"G", "G1"}},  {6, "A flat", {"A", "A1"}},
                    {7, "B flat ", {"B"}},        {8, "C sharp", {"C", "C1"}},
                    {9, "D sharp", {"D1"}},       {10, "E flat ", {"E", "E1"}},
                    {11, "Fsharp ", {"F", "F1"}}, {12, "G sharp", {"G", "G1"}},
                    {13, "A flat", {"A", "A1"}}};
        for (const auto& r : rows)
            QTest::addRow("%d %s", r.number, r.asked) << r.number << r.asked << r.right;
    }
    void bankAgainstEveryTarget() {
        QFETCH(int, number);
        QFETCH(QString, asked);
        QFETCH(QStringList, right);
        const PointingExercise н4 = exerciseData<PointingExercise>("CC3");
        QCOMPARE(н4.bank.size(), 13);
        QStringList names;
        for (const TargetData& t : н4.targets)
            names << t.name;
        QCOMPARE(names, allTargets);
        answerAtEveryTarget(н4, number, asked, right, " N2 - yes,", " N2 - no,");
    }

    // The English heading, the name asked written exactly as the bank has it,
    // and the explanation frame's English caption.
    void headingAndAskedName() {
        LessonRun run;
        run.open("CC3", {drawFor(11, 13, 1)});
        QCOMPARE(run.get<QLabel>("Label1")->text(), QStringLiteral("N2. Specify the note"));
        QCOMPARE(run.get<QLabel>("Label2")->text(), QStringLiteral("Fsharp "));
        QCOMPARE(twips::left(run.get("Label2")), 4230.0);
        QCOMPARE(run.get<QLabel>("Заголовок")->text(), QStringLiteral("Нотный стан"));
        QCOMPARE(run.get<widgets::Frame>("Пояснение1")->caption(), QStringLiteral("Explanation"));
    }

    // After a wrong click the explanation shows its text with a sharp, a flat
    // and a natural, each picture lying on the blanks its sign stands in:
    // no letter of the text under its middle, the words of the sentence
    // close by on both sides.
    void signsLieInTheGapsOfTheText() {
        LessonRun run;
        auto* w = run.open<PointingExerciseWindow>("CC3");
        answer(run, false);
        QVERIFY(visible(run.get("Пояснение1")));
        auto* label = run.get<QLabel>("Label3");
        QVERIFY(label->text().startsWith("The sharp (     ) raise the pitch a half-step"));
        const QImage text = label->grab().toImage();
        int previousLine = -1, previousX = -1;
        for (const char* name : {"Picture15", "Picture14", "Picture16"}) {
            QWidget* sign = run.get(name);
            QVERIFY2(visible(sign), name);
            const QRect r(label->mapFrom(sign->parentWidget(), sign->geometry().topLeft()),
                          sign->size());
            const QPoint c = r.center();
            QVERIFY2(!inked(text, QRect(c.x() - 2, r.top(), 5, r.height())), name);
            QVERIFY2(inked(text, QRect(c.x() - 20, c.y() - 4, 14, 11)), name);
            QVERIFY2(inked(text, QRect(c.x() + 7, c.y() - 4, 14, 11)), name);
            // In the order of the text: the natural on the next line.
            QVERIFY2(c.y() > previousLine || (c.y() == previousLine && c.x() > previousX), name);
            previousLine = c.y();
            previousX = c.x();
        }
        QVERIFY(run.get("Picture16")->y() > run.get("Picture15")->y() + 5);
        Q_UNUSED(w);
    }
};

QTEST_MAIN(PointToTheSharpOrFlatTest)
#include "test_point_to_the_sharp_or_flat.moc"

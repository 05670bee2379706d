// The pure rules every exercise window shares: drawing a question number, the
// "no repeat until all asked" draw, the right position's draw, and the grammar
// of the summary lists.

#include "Fakes.h"
#include "exercises/Draws.h"
#include "exercises/Summary.h"

#include <QtTest>

using namespace exercises;

// Checks the draw and summary functions directly against a scripted fake generator, so every
// expected number below follows from the scripted fractions.
class RulesTest : public QObject {
    Q_OBJECT

private slots:
    void questionDraw_data() {
        QTest::addColumn<QList<float>>("script");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("draws");
        // The drawn number is lo plus the fraction times count, rounded down: 0.5 × 12 = 6, so 2 +
        // 6 = 8; 0.99999994 × 12 stays under 12, giving 2 + 11 = 13.
        QTest::newRow("lowest") << QList<float>{0.0f} << 12 << 2 << 0 << 2 << 1;
        QTest::newRow("highest") << QList<float>{0.99999994f} << 12 << 2 << 0 << 13 << 1;
        QTest::newRow("middle") << QList<float>{0.5f} << 12 << 2 << 0 << 8 << 1;
        QTest::newRow("from one") << QList<float>{0.99f} << 4 << 1 << 0 << 4 << 1;
        // With previous 8, both 0.5 draws land on 8 and are drawn again; 0.1 × 12 = 1.2 gives 2 +
        // 1 = 3 after three draws.
        QTest::newRow("repeat drawn again")
            << QList<float>{0.5f, 0.5f, 0.1f} << 12 << 2 << 8 << 3 << 3;
        QTest::newRow("the other end of a short bank")
            << QList<float>{0.0f, 0.9f} << 4 << 1 << 1 << 4 << 2;
    }
    void questionDraw() {
        QFETCH(QList<float>, script);
        QFETCH(int, count);
        QFETCH(int, lo);
        QFETCH(int, previous);
        QFETCH(int, expected);
        QFETCH(int, draws);
        fakes::Random random;
        random.script = script;
        QCOMPARE(drawQuestion(random, count, lo, previous), expected);
        // Each call reseeds the generator exactly once, however many values it draws.
        QCOMPARE(random.reseeds, 1);
        // The number of draws is counted as the number of script values consumed.
        QCOMPARE(script.size() - random.script.size(), draws);
    }

    // The default fake keeps returning 0.5, so the previous number comes up on every draw; the
    // call must still return, here with 9, and a one-question bank may return its only number even
    // though it repeats.
    void generatorStuckOnThePreviousNumberDoesNotHang() {
        fakes::Random random; // 0.5 forever: always 8 with 2..13
        QCOMPARE(drawQuestion(random, 12, 2, 8), 9);
        QCOMPARE(drawQuestion(random, 1, 5, 5), 5);
    }

    // Eight draws ask each question once, whatever the generator repeats; the
    // ninth starts a new cycle and is taken at once, even if it repeats the eighth.
    void noRepeatUntilAllAsked() {
        fakes::Random random;
        // Maps question n of 1..8 to the middle of its slot: (n − 0.5) / 8 × 8 rounds down to n −
        // 1, then lo 1 is added.
        auto r = [](int n) { return (n - 1 + 0.5f) / 8; };
        random.script = {r(3), r(3), r(5), r(3), r(5), r(1), r(8), r(2),
                         r(2), r(1), r(7), r(6), r(6), r(7), r(4)};
        // Slot n − 1 holds n once question n has been asked, and 0 otherwise.
        AskedFlags asked;
        QList<int> order;
        for (int i = 0; i < 8; ++i)
            order << drawUnasked(random, asked, 8, 1);
        QCOMPARE(order, (QList<int>{3, 5, 1, 8, 2, 7, 6, 4}));
        QCOMPARE(asked, (AskedFlags{1, 2, 3, 4, 5, 6, 7, 8}));
        QVERIFY(random.script.isEmpty());
        // With all eight asked, the flags are cleared and the first value is taken, leaving one
        // value unused.
        random.script = {r(4), r(4)};
        QCOMPARE(drawUnasked(random, asked, 8, 1), 4);
        QCOMPARE(asked, (AskedFlags{0, 0, 0, 4, 0, 0, 0, 0}));
        QCOMPARE(random.script.size(), 1);
        QCOMPARE(random.reseeds, 9);
    }

    void stuckGeneratorsDoNotHang() {
        fakes::Random random; // 0.5 forever: question 5, position 3
        // Question 5 is already marked, so the stuck 0.5 is skipped and 6 comes back.
        AskedFlags asked{1, 0, 0, 0, 5, 0, 0, 0};
        QCOMPARE(drawUnasked(random, asked, 8, 1), 6);
        asked = {1, 2, 3, 4, 5, 6, 7, 0};
        QCOMPARE(drawUnasked(random, asked, 8, 1), 8);
        // Position 3 (0.5 × 4 = 2, plus 1) equals last, so with differs set the result moves to 4;
        // without it, 3 repeats.
        QCOMPARE(drawRightPosition(random, true, 3), 4);
        QCOMPARE(drawRightPosition(random, false, 3), 3);
    }

    void rightPosition_data() {
        QTest::addColumn<QList<float>>("script");
        QTest::addColumn<bool>("differs");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("draws");
        QTest::newRow("first") << QList<float>{0.0f} << true << 0 << 1 << 1;
        QTest::newRow("highest") << QList<float>{0.99999994f} << true << 0 << 4 << 1;
        // 0.3 × 4 = 1.2 gives position 2, the same as last, twice; 0.8 then gives 4.
        QTest::newRow("same drawn again") << QList<float>{0.3f, 0.3f, 0.8f} << true << 2 << 4 << 3;
        QTest::newRow("Н7 may repeat") << QList<float>{0.3f} << false << 2 << 2 << 1;
    }
    void rightPosition() {
        QFETCH(QList<float>, script);
        QFETCH(bool, differs);
        QFETCH(int, last);
        QFETCH(int, draws);
        fakes::Random random;
        random.script = script;
        QTEST(drawRightPosition(random, differs, last), "expected");
        QCOMPARE(script.size() - random.script.size(), draws);
    }

    void summaryEntries_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<bool>("givingUp");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("wrongText");
        // A correct entry is empty for zero, " Н1" for one, and puts the count before the code
        // above one. A wrong entry is empty for zero tries and appends "/0" when giving up.
        QTest::newRow("nothing") << 0 << 0 << false << ""
                                 << "";
        QTest::newRow("one right") << 1 << 0 << false << " Н1"
                                   << "";
        QTest::newRow("three right") << 3 << 0 << false << " 3Н1"
                                     << "";
        QTest::newRow("twelve right, two wrong") << 12 << 2 << false << " 12Н1"
                                                 << "Н1/2 ";
        QTest::newRow("gave up") << 0 << 2 << true << ""
                                 << "Н1/2/0 ";
        QTest::newRow("gave up after three") << 1 << 3 << true << " Н1"
                                             << "Н1/3/0 ";
    }
    void summaryEntries() {
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(bool, givingUp);
        QFETCH(QString, correct);
        QFETCH(QString, wrongText);
        QCOMPARE(correctEntry(QStringLiteral("Н1"), right), correct);
        QCOMPARE(wrongEntry(QStringLiteral("Н1/"), wrong, givingUp), wrongText);
    }
};

QTEST_MAIN(RulesTest)
#include "test_rules.moc"

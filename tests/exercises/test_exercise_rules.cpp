// The pure rules every exercise window shares: drawing a question number and
// the grammar of the summary lists.

#include "Fakes.h"
#include "exercises/QuestionChoice.h"
#include "exercises/Summary.h"

#include <QtTest>

using exercises::correctEntry;
using exercises::drawQuestion;
using exercises::wrongEntry;

class ExerciseRulesTest : public QObject {
    Q_OBJECT

private slots:
    // The expected numbers follow truncation of value * count, plus lo. For example, 0.5 * 12 = 6,
    // plus 2 = 8, and 0.99 * 4 = 3.96, which truncates to 3, plus 1 = 4. 0.99999994, the largest
    // float below 1, gives the top number, 13 = lo + count - 1.
    void questionDraw_data() {
        QTest::addColumn<QList<float>>("script");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("draws");
        QTest::newRow("lowest") << QList<float>{0.0f} << 12 << 2 << 0 << 2 << 1;
        QTest::newRow("highest") << QList<float>{0.99999994f} << 12 << 2 << 0 << 13 << 1;
        QTest::newRow("middle") << QList<float>{0.5f} << 12 << 2 << 0 << 8 << 1;
        QTest::newRow("from one") << QList<float>{0.99f} << 4 << 1 << 0 << 4 << 1;
        // With previous 8, both 0.5s draw 8 again and are rejected. Then 0.1 * 12 = 1.2 gives 1 +
        // 2 = 3, so three values are used.
        QTest::newRow("repeat drawn again")
            << QList<float>{0.5f, 0.5f, 0.1f} << 12 << 2 << 8 << 3 << 3;
        // With previous 1, 0.0 draws 1 and is rejected. Then 0.9 * 4 = 3.6 gives 3 + 1 = 4, after
        // two draws.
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
        // The generator is reseeded exactly once per call, however many draws the call needs.
        QCOMPARE(random.reseeds, 1);
        QCOMPARE(script.size() - random.script.size(), draws);
    }

    // With an empty script the fake keeps returning 0.5, which always means 8. The draw must still
    // end, here on 9. A one-question bank returns its only number even when it equals the previous
    // one.
    void generatorStuckOnThePreviousNumberDoesNotHang() {
        fakes::Random random; // 0.5 forever: always 8 with 2..13
        QCOMPARE(drawQuestion(random, 12, 2, 8), 9);
        QCOMPARE(drawQuestion(random, 1, 5, 5), 5);
    }

    void summaryEntries_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<bool>("givingUp");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("wrongText");
        QTest::newRow("nothing") << 0 << 0 << false << ""
                                 << "";
        // One right answer gives the bare code after a space; from two on, the count is put before
        // the code, as in " 3Н1".
        QTest::newRow("one right") << 1 << 0 << false << " Н1"
                                   << "";
        QTest::newRow("three right") << 3 << 0 << false << " 3Н1"
                                     << "";
        QTest::newRow("twelve right, two wrong") << 12 << 2 << false << " 12Н1"
                                                 << "Н1/2 ";
        // Giving up appends /0 after the wrong count. With no wrong answers and no giving up, both
        // entries are empty.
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
        // The prefix passed already ends in "/", so the wrong count follows it directly.
        QCOMPARE(wrongEntry(QStringLiteral("Н1/"), wrong, givingUp), wrongText);
    }
};

QTEST_MAIN(ExerciseRulesTest)
#include "test_exercise_rules.moc"

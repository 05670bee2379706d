// The rules of the multiple-choice exercises as pure functions: the options of
// every question of the four banks for every right position, the log texts,
// the "no repeat until all asked" draw and the right position's draw.

#include "Fakes.h"
#include "exercises/ChoiceBanks.h"

#include <QtTest>

using namespace exercises;

namespace {
ChoiceBank bankNamed(const QString& code) {
    for (const ChoiceBank& b : {noteDurationsBank(), meterBank(), intervalsBank(), keysBank()})
        if (b.texts.code == code)
            return b;
    qFatal("no bank %s", qPrintable(code));
}

// One row of a bank's table: the question, its answer and its three
// distractors with the questions they come from.
struct Row {
    int n;
    const char* right;
    const char* d2;
    int from2;
    const char* d3;
    int from3;
    const char* d1;
    int from1;
};
} // namespace

class ChoiceRulesTest : public QObject {
    Q_OBJECT

private slots:
    void optionsOfEveryQuestion_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("rightPosition");
        QTest::addColumn<QStringList>("captions"); // o1 to o4
        QTest::addColumn<QList<int>>("from");      // questions of D2, D3, D1
        const struct {
            const char* code;
            QList<Row> rows;
        } banks[] = {
            {"Н7",
             {{1, "целая", "три четверти", 3, "восьмая", 4, "половинная", 2},
              {2, "половинная", "восьмая", 4, "четвертная", 5, "три четверти", 3},
              {3, "три четверти", "четвертная", 5, "три восьмых", 6, "восьмая", 4},
              {4, "восьмая", "три восьмых", 6, "шестнадцатая", 7, "четвертная", 5},
              {5, "четвертная", "шестнадцатая", 7, "половинная", 2, "три восьмых", 6},
              {6, "три восьмых", "восьмая", 4, "три четверти", 3, "шестнадцатая", 7},
              {7, "шестнадцатая", "четвертная", 5, "восьмая", 4, "три восьмых", 6},
              {8, "3/16", "три восьмых", 6, "четвертная", 5, "шестнадцатая", 7}}},
            {"M1",
             {{2, "3/8", "3/4", 4, "2/8", 5, "2/4", 3},
              {3, "2/4", "2/8", 5, "6/8", 6, "3/4", 4},
              {4, "3/4", "6/8", 6, "4/4", 7, "2/8", 5},
              {5, "2/8", "4/4", 7, "3/8", 2, "6/8", 6},
              {6, "6/8", "3/4", 4, "2/4", 3, "4/4", 7},
              {7, "4/4", "2/8", 5, "3/4", 4, "6/8", 6}}},
            {"И1",
             {{2, "м. септима", "квинта", 4, "б. секунда", 5, "октава", 3},
              {3, "октава", "б. секунда", 5, "б. секста", 6, "квинта", 4},
              {4, "квинта", "б. секста", 6, "кварта", 7, "б. секунда", 5},
              {5, "б. секунда", "кварта", 7, "м. септима", 2, "б. секста", 6},
              {6, "б. секста", "б. терция", 8, "октава", 3, "кварта", 7},
              {7, "кварта", "м. секунда", 9, "квинта", 4, "б. терция", 8},
              {8, "б. терция", "б. секста", 6, "б. секунда", 5, "м. секунда", 9},
              {9, "м. секунда", "кварта", 7, "б. секста", 6, "м. терция", 10},
              {10, "м. терция", "б. терция", 8, "кварта", 7, "м. секунда", 9}}},
            {"Тн1",
             {{1, "ля минор", "си минор", 3, "ля мажор", 4, "соль мажор", 2},
              {2, "соль мажор", "ля мажор", 4, "ми мажор", 5, "си минор", 3},
              {3, "си минор", "ми мажор", 5, "си мажор", 6, "ля мажор", 4},
              {4, "ля мажор", "си мажор", 6, "соль минор", 7, "ми мажор", 5},
              {5, "ми мажор", "соль минор", 7, "соль мажор", 2, "си мажор", 6},
              {6, "си мажор", "фа мажор", 8, "си минор", 3, "соль минор", 7},
              {7, "соль минор", "до минор", 9, "ля мажор", 4, "фа мажор", 8},
              {8, "фа мажор", "си мажор", 6, "ми мажор", 5, "до минор", 9},
              {9, "до минор", "соль минор", 7, "си мажор", 6, "фа минор", 10},
              {10, "фа минор", "фа мажор", 8, "соль минор", 7, "до минор", 9}}},
        };
        for (const auto& bank : banks) {
            for (const Row& r : bank.rows) {
                const QString right = QString::fromUtf8(r.right), d2 = QString::fromUtf8(r.d2),
                              d3 = QString::fromUtf8(r.d3), d1 = QString::fromUtf8(r.d1);
                const QStringList arranged[] = {{right, d2, d3, d1},
                                                {d2, right, d3, d1},
                                                {d3, d2, right, d1},
                                                {d1, d2, d3, right}};
                for (int k = 1; k <= 4; ++k) {
                    // The meter exercise takes D1 from question 5 for question 6 under o2.
                    if (QByteArray(bank.code) == "M1" && r.n == 6 && k == 2)
                        continue;
                    QTest::addRow("%s %d at %d", bank.code, r.n, k)
                        << QString::fromUtf8(bank.code) << r.n << k << arranged[k - 1]
                        << QList<int>{r.from2, r.from3, r.from1};
                }
            }
        }
        QTest::newRow("M1 6 at 2: D1 from below")
            << "M1" << 6 << 2 << QStringList{"3/4", "6/8", "2/4", "2/8"} << QList<int>{4, 3, 5};
    }
    void optionsOfEveryQuestion() {
        QFETCH(QString, code);
        QFETCH(int, n);
        QFETCH(int, rightPosition);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, from);
        const ChoiceBank bank = bankNamed(code);
        const auto o = options(bank, n, rightPosition);
        const QStringList shown{o[0], o[1], o[2], o[3]};
        QCOMPARE(shown, captions);
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), 4);
        QCOMPARE(shown.count(bank.answer(n)), 1);
        QCOMPARE(shown.indexOf(bank.answer(n)), rightPosition - 1);
        const Distractors d = distractors(bank, n, rightPosition);
        QCOMPARE((QList<int>{d.d2, d.d3, d.d1}), from);
    }

    // Ranges, draw rules and what each exercise writes: the right text of o4
    // has one more leading space except in Н7.
    void banksAndTheirTexts_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("unasked");
        QTest::addColumn<QStringList>("texts"); // right, right on o4, wrong, wrong prefix
        QTest::newRow("Н7") << "Н7" << 1 << 8 << true
                            << QStringList{" Н7 - да, ", " Н7 - да, ", " Н7 - нет, ", "Н7/"};
        QTest::newRow("M1") << "M1" << 2 << 7 << false
                            << QStringList{" M1 - yes, ", "  M1 - yes, ", " M1 - no, ", "M1/"};
        QTest::newRow("И1") << "И1" << 2 << 10 << false
                            << QStringList{" И1 - да, ", "  И1 - да, ", " И1 - нет, ", "И1/"};
        QTest::newRow("Тн1") << "Тн1" << 1 << 10 << false
                             << QStringList{" Тн1 - да, ", "  Тн1 - да, ", " Тн1 - нет, ", "Тн1/"};
    }
    void banksAndTheirTexts() {
        QFETCH(QString, code);
        const ChoiceBank b = bankNamed(code);
        QTEST(b.lo, "lo");
        QTEST(b.last(), "last");
        QTEST(b.rule == DrawRule::NoRepeatUntilAllAsked, "unasked");
        QCOMPARE(b.rightPositionDiffers, b.rule == DrawRule::DiffersFromLast);
        QTEST((QStringList{b.texts.right, b.rightOnLast, b.texts.wrong, b.texts.wrongPrefix}),
              "texts");
        QCOMPARE(b.texts.wrongMessage,
                 QStringLiteral("Ответ неверный! Посмотрите пояснение и попробуйте ещё раз"));
        // The Latin M of M1, the Cyrillic letters of the others.
        QCOMPARE(b.texts.code.at(0).unicode() < 128, code == QLatin1String("M1"));
    }

    // Eight draws ask each question once, whatever the generator repeats; the
    // ninth starts a new cycle and is taken at once, even if it repeats the eighth.
    void noRepeatUntilAllAsked() {
        fakes::Random random;
        auto r = [](int n) { return (n - 1 + 0.5f) / 8; };
        random.script = {r(3), r(3), r(5), r(3), r(5), r(1), r(8), r(2),
                         r(2), r(1), r(7), r(6), r(6), r(7), r(4)};
        AskedFlags asked;
        QList<int> order;
        for (int i = 0; i < 8; ++i)
            order << drawUnasked(random, asked, 8, 1);
        QCOMPARE(order, (QList<int>{3, 5, 1, 8, 2, 7, 6, 4}));
        QCOMPARE(asked, (AskedFlags{1, 2, 3, 4, 5, 6, 7, 8}));
        QVERIFY(random.script.isEmpty());
        random.script = {r(4), r(4)};
        QCOMPARE(drawUnasked(random, asked, 8, 1), 4);
        QCOMPARE(asked, (AskedFlags{0, 0, 0, 4, 0, 0, 0, 0}));
        QCOMPARE(random.script.size(), 1);
        QCOMPARE(random.reseeds, 9);
    }

    void stuckGeneratorsDoNotHang() {
        fakes::Random random; // 0.5 forever: question 5, position 3
        AskedFlags asked{1, 0, 0, 0, 5, 0, 0, 0};
        QCOMPARE(drawUnasked(random, asked, 8, 1), 6);
        asked = {1, 2, 3, 4, 5, 6, 7, 0};
        QCOMPARE(drawUnasked(random, asked, 8, 1), 8);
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
};

QTEST_MAIN(ChoiceRulesTest)
#include "test_choice_rules.moc"

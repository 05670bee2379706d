// The banks of the multiple-choice exercises: the options of every question for
// every right position, and the ranges and draw rules of the banks.

#include "exercises/ChoiceBanks.h"

#include <QtTest>

using namespace exercises;

namespace {
// Maps a bank code to its factory and returns a freshly built bank. An unknown code ends the run
// through qFatal.
ChoiceBank bankNamed(const QString& code) {
    const QMap<QString, ChoiceBank (*)()> banks{
        {"Н7", noteDurationsBank}, {"M1", meterBank}, {"И1", intervalsBank}, {"Тн1", keysBank}};
    if (!banks.contains(code))
        qFatal("no bank %s", qPrintable(code));
    return banks.value(code)();
}

// One row of a bank's table: the question, its answer and its three
// distractors with the questions they come from.
struct Row {
    // n is the question number and right its answer text. Each distractor text is paired with the
    // number of the question whose answer it is.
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
    // Adds four rows for each table row, one for each right position. The "from" numbers are the
    // same at every position except in the M1 case that is handled separately below.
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
                // The right answer moves into slot k, and the distractor that normally sits there
                // moves to o1. For k = 3 the order is D3, D2, right, D1.
                const QStringList arranged[] = {{right, d2, d3, d1},
                                                {d2, right, d3, d1},
                                                {d3, d2, right, d1},
                                                {d1, d2, d3, right}};
                for (int k = 1; k <= 4; ++k) {
                    // The meter exercise takes D1 from question 5 for question 6 under o2.
                    if (QByteArray(bank.code) == "M1" && r.n == 6 && k == 2)
                        continue;
                    // Rows are named like "M1 3 at 2": the bank, the question and the right
                    // position.
                    QTest::addRow("%s %d at %d", bank.code, r.n, k)
                        << QString::fromUtf8(bank.code) << r.n << k << arranged[k - 1]
                        << QList<int>{r.from2, r.from3, r.from1};
                }
            }
        }
        // With the right answer 6/8 in o2, D1 is 2/8, the answer to question 5, instead of 4/4
        // from question 7. The sources for D2, D3 and D1 are therefore 4, 3 and 5.
        QTest::newRow("M1 6 at 2: D1 from below")
            << "M1" << 6 << 2 << QStringList{"3/4", "6/8", "2/4", "2/8"} << QList<int>{4, 3, 5};
    }
    // Checks the texts options() returns against the expected captions. It also checks that
    // distractors() reports the source questions in the order D2, D3, D1.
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
        // All four texts must differ, and the answer must appear exactly once, at index
        // rightPosition - 1.
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), 4);
        QCOMPARE(shown.count(bank.answer(n)), 1);
        QCOMPARE(shown.indexOf(bank.answer(n)), rightPosition - 1);
        const Distractors d = distractors(bank, n, rightPosition);
        QCOMPARE((QList<int>{d.d2, d.d3, d.d1}), from);
    }

    // Ranges and draw rules.
    void banks_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("unasked");
        // last is the highest question number, so M1 covers 2 to 7, which is six questions. Н7 is
        // the only bank drawn with NoRepeatUntilAllAsked.
        QTest::newRow("Н7") << "Н7" << 1 << 8 << true;
        QTest::newRow("M1") << "M1" << 2 << 7 << false;
        QTest::newRow("И1") << "И1" << 2 << 10 << false;
        QTest::newRow("Тн1") << "Тн1" << 1 << 10 << false;
    }
    void banks() {
        QFETCH(QString, code);
        const ChoiceBank b = bankNamed(code);
        QTEST(b.lo, "lo");
        QTEST(b.last(), "last");
        QTEST(b.rule == DrawRule::NoRepeatUntilAllAsked, "unasked");
        // The flag must be set exactly when the rule is DiffersFromLast, so the two can never
        // disagree.
        QCOMPARE(b.rightPositionDiffers, b.rule == DrawRule::DiffersFromLast);
    }
};

QTEST_MAIN(ChoiceRulesTest)
#include "test_choice_rules.moc"

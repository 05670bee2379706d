// К2 "Укажите клавишу": every key of its keyboard against every question,
// clicked through the window as a pupil clicks (a black key over a white key's
// column, the edges of the keys, the frame beside them); the English texts of
// the last key; the hover that clears a key's neighbours; the asked syllable
// after the heading and in the gap of the hint.

#include "KeyboardOnScreen.h"
#include "Sessions.h"

using namespace exercises;

namespace {
// The white keys from left to right, фа to си three and a half octaves higher.
const QStringList whiteKeys{"F",  "G",  "A",  "B",  "C",  "D",  "E",  "F1", "G1",
                            "A1", "B1", "C1", "D1", "E1", "F2", "G2", "A2", "B2",
                            "C2", "D2", "E2", "F3", "G3", "A3", "B3"};

PointingExerciseWindow* openWith(LessonRun& run, int number) {
    return run.open<PointingExerciseWindow>("P1", {drawFor(number, 7, 1)});
}

QString wrongText(const QString& key) {
    return key == "B3" ? " K2 - no," : " K2 - нет,";
}

QStringList bordered(LessonRun& run) {
    QStringList names;
    for (const QString& k : whiteKeys)
        if (run.get<widgets::Picture>(k)->singleBorder())
            names << k;
    return names;
}
} // namespace

class PointToTheKeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    void everyKeyAgainstEveryQuestion_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QStringList>("right");
        QTest::newRow("1 фа") << 1 << "фа" << QStringList{"F", "F1", "F2", "F3"};
        QTest::newRow("2 соль") << 2 << "соль" << QStringList{"G", "G1", "G2", "G3"};
        QTest::newRow("3 ля") << 3 << "ля" << QStringList{"A", "A1", "A2", "A3"};
        QTest::newRow("4 си") << 4 << "си" << QStringList{"B", "B1", "B2", "B3"};
        QTest::newRow("5 до") << 5 << "до" << QStringList{"C", "C1", "C2"};
        QTest::newRow("6 ре") << 6 << "ре" << QStringList{"D", "D1", "D2"};
        QTest::newRow("7 ми") << 7 << "ми" << QStringList{"E", "E1", "E2"};
    }
    // The syllable stands after the heading and in the hint. Clicks on the
    // black keys (each over the columns of the white keys beside it), on the
    // frame beside and under the keys, are nothing; a click anywhere on a
    // white key, up to its edges, is that key: wrong for every key of another
    // name, right at once for every key of the name asked.
    void everyKeyAgainstEveryQuestion() {
        QFETCH(int, number);
        QFETCH(QString, asked);
        QFETCH(QStringList, right);
        LessonRun run;
        PointingExerciseWindow* w = openWith(run, number);
        QCOMPARE(run.get<QLabel>("Label3")->text(), asked);
        QCOMPARE(run.get<QLabel>("Label5")->text(), asked);
        const KeyboardOnScreen keyboard(run, w);
        const QList<int> whites = keyboard.keys(false);
        QCOMPARE(whites.size(), whiteKeys.size());

        const QRect picture = keyboard.picture();
        QList<QPoint> nothing{picture.topLeft() - QPoint(4, 0), picture.bottomLeft() + QPoint(0, 6),
                              picture.bottomRight() + QPoint(-30, 6),
                              picture.topRight() + QPoint(4, 10)};
        for (int black : keyboard.keys(true))
            nothing << keyboard.at(black, 0.5, 0.5) << keyboard.at(black, 0.5, 0.96)
                    << keyboard.at(black, 0.15, 0.1) << keyboard.at(black, 0.85, 0.1);
        for (const QPoint& p : nothing)
            pointer::clickAt(w, p);
        QCOMPARE(run.logged(), QStringList{});
        QCOMPARE(run.verdict(), QString());

        QStringList expected;
        for (int i = 0; i < whites.size(); ++i) {
            if (right.contains(whiteKeys[i]))
                continue;
            const int key = whites[i];
            for (const QPoint& p : {keyboard.nearTop(key), keyboard.at(key, 0.5, 0.96),
                                    keyboard.insideLeft(key), keyboard.insideRight(key)}) {
                pointer::clickAt(w, p);
                expected << wrongText(whiteKeys[i]);
            }
        }
        QCOMPARE(run.logged(), expected);
        QVERIFY(run.get("зад2")->isEnabled());

        for (const QString& name : right) {
            LessonRun fresh;
            PointingExerciseWindow* again = openWith(fresh, number);
            const KeyboardOnScreen keys(fresh, again);
            const int key = keys.keys(false).at(whiteKeys.indexOf(name));
            pointer::clickAt(again, keys.insideRight(key));
            pointer::clickAt(again, keys.nearTop(key));
            QCOMPARE(fresh.logged(), QStringList{name == "B3" ? " K2 - yes," : " K2 - да,"});
            QCOMPARE(fresh.verdict(), QStringLiteral("Ответ правильный"));
        }
    }

    // The pointer on a key borders it and clears its neighbours' borders in
    // the row of keys; on a black key or on the frame every border goes.
    void hoverClearsTheNeighbours() {
        LessonRun run;
        PointingExerciseWindow* w = openWith(run, 1);
        const KeyboardOnScreen keyboard(run, w);
        const QList<int> whites = keyboard.keys(false);
        const auto rest = [&](const QString& key) {
            pointer::restAt(w, keyboard.at(whites[whiteKeys.indexOf(key)], 0.5, 0.9));
        };
        rest("F");
        QCOMPARE(bordered(run), QStringList{"F"});
        rest("G");
        QCOMPARE(bordered(run), QStringList{"G"});
        rest("B"); // not a neighbour of G: G keeps its border
        QCOMPARE(bordered(run), (QStringList{"G", "B"}));
        rest("A");
        QCOMPARE(bordered(run), QStringList{"A"});
        rest("B3");
        rest("A3");
        QCOMPARE(bordered(run), (QStringList{"A", "A3"}));
        pointer::restAt(w, keyboard.at(keyboard.keys(true).first(), 0.5, 0.5));
        QCOMPARE(bordered(run), QStringList{});
        rest("C1");
        pointer::rest(run.get("зад2"), QPoint(3, 3));
        QCOMPARE(bordered(run), QStringList{});
    }

    // The heading (a Latin K) stands in зад2 with the syllable after it; the
    // syllable in the hint fills the gap the hint leaves for it.
    void headingAndHint() {
        LessonRun run;
        openWith(run, 2);
        auto* heading = run.get<QLabel>("Label1");
        QCOMPARE(heading->parentWidget(), run.get("зад2"));
        QCOMPARE(heading->text(), QStringLiteral("K2. Укажите клавишу"));
        QCOMPARE(heading->text().at(0), QLatin1Char('K'));
        QVERIFY(!visible(run.get("Задание")));
        auto* hint = run.get<QLabel>("Label4");
        QVERIFY(hint->text().contains("Клавишей         тут"));
        QVERIFY(hint->width() >= hint->sizeHint().width());
        const QFontMetricsF m(hint->font());
        const QString text = hint->text();
        const double gapLeft = hint->x() + m.horizontalAdvance(text.left(text.indexOf("  ")));
        const double gapRight = hint->x() + m.horizontalAdvance(text.left(text.indexOf("тут")));
        auto* asked = run.get<QLabel>("Label5");
        QCOMPARE(asked->text(), QStringLiteral("соль"));
        const double middle = asked->x() + asked->width() / 2.0;
        QVERIFY(qAbs(middle - (gapLeft + gapRight) / 2) <= 1);
        QVERIFY(asked->fontMetrics().horizontalAdvance(asked->text()) < gapRight - gapLeft);
    }
};

QTEST_MAIN(PointToTheKeyTest)
#include "test_point_to_the_key.moc"

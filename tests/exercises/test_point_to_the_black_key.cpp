// К4 "Укажите клавишу (2)": every key of its keyboard against every question,
// clicked through the window (the black keys over the white keys' columns,
// the white keys between and under them), and the borders the first keys
// clear.

#include "KeyboardOnScreen.h"
#include "Sessions.h"

using namespace exercises;

namespace {
// The black keys from left to right, each named after the white key on its right.
const QStringList blackKeys{"E",  "G",  "A",  "B",  "D",  "E1", "G1", "A1", "B1", "D1",
                            "E2", "G2", "A2", "B2", "D2", "E3", "G3", "A3", "B3", "D3"};

PointingExerciseWindow* openWith(LessonRun& run, int number) {
    return run.open<PointingExerciseWindow>("P3", {drawFor(number, 10, 1)});
}

QStringList bordered(LessonRun& run) {
    QStringList names;
    for (const QString& k : blackKeys)
        if (run.get<widgets::Picture>(k)->singleBorder())
            names << k;
    return names;
}
} // namespace

class PointToTheBlackKeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    void everyKeyAgainstEveryQuestion_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("letter"); // of the keys that are right
        const struct {
            int number;
            const char* asked;
            const char* letter;
        } rows[] = {{1, "ми бемоль", "E"}, {2, "ре диез", "E"},   {3, "соль бемоль", "G"},
                    {4, "фа диез", "G"},   {5, "ля бемоль", "A"}, {6, "соль диез", "A"},
                    {7, "си бемоль", "B"}, {8, "ля диез", "B"},   {9, "ре бемоль", "D"},
                    {10, "до диез", "D"}};
        for (const auto& r : rows)
            QTest::addRow("%d %s", r.number, r.asked)
                << r.number << QString::fromUtf8(r.asked) << QString::fromLatin1(r.letter);
    }
    // The white keys, between the black keys and under them, and the frame
    // are nothing; a click anywhere on a black key, where it lies over a
    // white key's column, is that key: wrong for the other names, right at
    // once for each of the four keys of the name asked.
    void everyKeyAgainstEveryQuestion() {
        QFETCH(int, number);
        QFETCH(QString, asked);
        QFETCH(QString, letter);
        LessonRun run;
        PointingExerciseWindow* w = openWith(run, number);
        QCOMPARE(run.get<QLabel>("Label3")->text(), asked);
        const KeyboardOnScreen keyboard(run, w);
        const QList<int> blacks = keyboard.keys(true);
        QCOMPARE(blacks.size(), blackKeys.size());
        QCOMPARE(keyboard.keys(false).size(), 29); // 27 whole and a half at each end

        QList<QPoint> nothing{keyboard.picture().bottomLeft() + QPoint(5, 4),
                              keyboard.picture().topRight() + QPoint(5, 5)};
        for (int white : keyboard.keys(false))
            nothing << keyboard.nearTop(white) << keyboard.at(white, 0.5, 0.95)
                    << keyboard.insideLeft(white) << keyboard.insideRight(white);
        for (const QPoint& p : nothing)
            pointer::clickAt(w, p);
        QCOMPARE(run.logged(), QStringList{});
        QCOMPARE(run.verdict(), QString());

        QStringList right, expected;
        for (int i = 0; i < blacks.size(); ++i) {
            if (blackKeys[i].startsWith(letter)) {
                right << blackKeys[i];
                continue;
            }
            for (const QPoint& p :
                 {keyboard.at(blacks[i], 0.5, 0.5), keyboard.at(blacks[i], 0.2, 0.05),
                  keyboard.at(blacks[i], 0.8, 0.95)}) {
                pointer::clickAt(w, p);
                expected << " K4 - нет,";
            }
        }
        QCOMPARE(run.logged(), expected);
        QCOMPARE(right.size(), 4);

        for (const QString& name : right) {
            LessonRun fresh;
            PointingExerciseWindow* again = openWith(fresh, number);
            const KeyboardOnScreen keys(fresh, again);
            const int key = keys.keys(true).at(blackKeys.indexOf(name));
            pointer::clickAt(again, keys.at(key, 0.8, 0.95));
            pointer::clickAt(again, keys.at(key, 0.5, 0.5));
            QCOMPARE(fresh.logged(), QStringList{" K4 - да,"});
        }
    }

    // The pointer on a black key borders it; the first four keys also clear
    // the borders of the keys given (E clears G, G clears A, A clears B and G,
    // B clears A), the others clear nothing; on a white key every border goes.
    void hoverAndTheKeysItClears_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("bordered");
        QTest::newRow("G, E") << QStringList{"G", "E"} << QStringList{"E"};
        QTest::newRow("E, G") << QStringList{"E", "G"} << QStringList{"E", "G"};
        QTest::newRow("A, G") << QStringList{"A", "G"} << QStringList{"G"};
        QTest::newRow("B, G, A") << QStringList{"B", "G", "A"} << QStringList{"A"};
        QTest::newRow("A, B") << QStringList{"A", "B"} << QStringList{"B"};
        QTest::newRow("B, D") << QStringList{"B", "D"} << QStringList{"B", "D"};
        QTest::newRow("G1, E1") << QStringList{"G1", "E1"} << QStringList{"E1", "G1"};
        QTest::newRow("A3, B3, A3") << QStringList{"A3", "B3", "A3"} << QStringList{"A3", "B3"};
    }
    void hoverAndTheKeysItClears() {
        QFETCH(QStringList, path);
        LessonRun run;
        PointingExerciseWindow* w = openWith(run, 1);
        const KeyboardOnScreen keyboard(run, w);
        const QList<int> blacks = keyboard.keys(true);
        for (const QString& key : path)
            pointer::restAt(w, keyboard.at(blacks[blackKeys.indexOf(key)], 0.5, 0.5));
        QTEST(bordered(run), "bordered");
        pointer::restAt(w, keyboard.at(keyboard.keys(false).at(5), 0.5, 0.9));
        QCOMPARE(bordered(run), QStringList{});
    }

    // The heading (a Latin K) and the asked name read as one line, a space
    // apart; the hint is there whole.
    void headingAndHint() {
        LessonRun run;
        openWith(run, 3);
        auto* heading = run.get<QLabel>("Label1");
        QCOMPARE(heading->text(), QStringLiteral("K4. Укажите клавишу"));
        QCOMPARE(heading->text().at(0), QLatin1Char('K'));
        QCOMPARE(heading->parentWidget(), run.get("зад2"));
        auto* asked = run.get<QLabel>("Label3");
        QCOMPARE(asked->text(), QStringLiteral("соль бемоль"));
        const int gap = asked->x() - heading->geometry().right();
        QVERIFY(gap >= asked->fontMetrics().horizontalAdvance(' '));
        QVERIFY(heading->width() >= heading->sizeHint().width());
        auto* hint = run.get<QLabel>("Label4");
        QCOMPARE(hint->text(),
                 QStringLiteral("Здесь представлена часть клавиатуры фортепиано. Заданных клавишей "
                                "тут несколько. Укажите любую из них"));
        QVERIFY(hint->width() >= hint->sizeHint().width());
        QVERIFY(hint->geometry().right() < run.get("зад2")->width());
    }

    // The explanation names the five black keys of one octave both ways, one
    // of them outlined in red, and says under them what a sharp and a flat
    // do, "на полтона" written right in the picture itself.
    void explanation() {
        const PointingExercise к4 = exerciseData<PointingExercise>("P3");
        const auto& keys = std::get<notation::KeyboardModel>(
            к4.frame.explanations.first().pictures.first().drawing);
        QSet<int> named;
        for (const notation::KeyLabel& l : keys.labels) {
            QVERIFY2(l.text.contains(" диез или\n") && l.text.endsWith(" бемоль"),
                     qPrintable(l.text));
            named << l.key;
        }
        QCOMPARE(named.size(), 5);
        QVERIFY(*std::max_element(named.begin(), named.end()) -
                    *std::min_element(named.begin(), named.end()) <
                12);
        QCOMPARE(keys.outlines.size(), 1);
        QVERIFY(named.contains(keys.outlines.first().key));
        QCOMPARE(keys.captions.size(), 1);
        QCOMPARE(keys.captions.first().text.count("на полтона"), 2);
        QCOMPARE(keys.captions.first().text.count('\n'), 1);
    }
};

QTEST_MAIN(PointToTheBlackKeyTest)
#include "test_point_to_the_black_key.moc"

// К3 "Назовите клавишу (2)": its bank, each question's red black keys with the
// two names that answer it, as a sharp and as a flat, and the explanation's
// names over the black keys.

#include "Lessons.h"
#include "Sessions.h"
#include "exercises/TypedExerciseWindow.h"

using namespace exercises;

namespace {
// Every name the bank asks for, to be tried on every question.
const QStringList allNames{"ля диез",   "си бемоль", "ре диез",     "ми бемоль", "соль диез",
                           "ля бемоль", "фа диез",   "соль бемоль", "до диез",   "ре бемоль"};
} // namespace

class NameTheBlackKeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    void bank_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QList<int>>("red"); // MIDI numbers: до диез of the first octave is 61
        QTest::addColumn<QString>("sharp");
        QTest::addColumn<QString>("flat");
        QTest::newRow("1") << 1 << "A" << QList<int>{58, 70, 82} << "ля диез"
                           << "си бемоль";
        QTest::newRow("2") << 2 << "D" << QList<int>{63, 75} << "ре диез"
                           << "ми бемоль";
        QTest::newRow("3") << 3 << "G" << QList<int>{56, 68, 80} << "соль диез"
                           << "ля бемоль";
        QTest::newRow("4") << 4 << "F" << QList<int>{54, 66, 78} << "фа диез"
                           << "соль бемоль";
        QTest::newRow("5") << 5 << "C" << QList<int>{61, 73} << "до диез"
                           << "ре бемоль";
    }
    // The question's picture, named after the white key left of the asked
    // black key: every key of that note red and no other. Both names are
    // right at the first attempt; every other name of the bank, and either
    // name written otherwise, is wrong.
    void bank() {
        QFETCH(int, number);
        QFETCH(QString, picture);
        QFETCH(QList<int>, red);
        QFETCH(QString, sharp);
        QFETCH(QString, flat);
        const TypedExercise к3 = exerciseData<TypedExercise>("P2");
        QCOMPARE(к3.bank.size(), 5);
        const TypedQuestion& q = к3.bank.at(number - 1);
        QCOMPARE(q.number, number);
        QCOMPARE(q.picture.name, picture);
        const auto& keys = std::get<notation::KeyboardModel>(q.picture.drawing);
        QList<int> coloured = keys.fills.keys();
        std::sort(coloured.begin(), coloured.end());
        QCOMPARE(coloured, red);
        QCOMPARE(q.accepted, (QStringList{sharp, flat}));

        QStringList typed = allNames;
        typed << sharp.toUpper() << sharp + " " << QString(sharp).replace(" ", "  ")
              << sharp.split(' ').first() << flat + ",";
        for (const QString& answer : typed) {
            SessionRun run;
            run.fakes.random.script = {drawFor(number, 5, 1)};
            TypedSession s(run.services(), к3);
            s.begin();
            s.answer(answer);
            const bool right = answer == sharp || answer == flat;
            QCOMPARE(run.logged(), QStringList{right ? " K3 - да," : " K3 - нет,"});
        }
    }

    // The task reads K3 with a Latin K; the example of an answer.
    void theWindow() {
        LessonRun run;
        run.open("P2", {drawFor(5, 5, 1)});
        auto* task = run.get<QLabel>("Label1");
        QCOMPARE(task->text(), QStringLiteral("K3. Назовите клавишу"));
        QCOMPARE(task->text().at(0), QLatin1Char('K'));
        QVERIFY(task->width() >= task->sizeHint().width());
        QCOMPARE(run.get<QLabel>("Label3")->text(),
                 QStringLiteral("Примеры ответа: до диез или си бемоль"));
        QVERIFY(visible(run.get("C")) && !visible(run.get("A")));
        run.answer("ре бемоль");
        QCOMPARE(run.logged(), QStringList{" K3 - да,"});
    }

    // Over five black keys, one of each note, both their names.
    void explanationNamesTheBlackKeys() {
        const TypedExercise к3 = exerciseData<TypedExercise>("P2");
        const auto& keys = std::get<notation::KeyboardModel>(
            к3.frame.explanations.first().pictures.first().drawing);
        QStringList names;
        QSet<int> notes;
        for (const notation::KeyLabel& l : keys.labels) {
            names << QString(l.text).replace('\n', ' ');
            notes << l.key % 12;
        }
        QCOMPARE(names, (QStringList{"ре диез или ми бемоль", "соль диез или ля бемоль",
                                     "до диез или ре бемоль", "фа диез или соль бемоль",
                                     "ля диез или си бемоль"}));
        QCOMPARE(notes, (QSet<int>{1, 3, 6, 8, 10}));
        QCOMPARE(keys.captions.size(), 1);
        QVERIFY(keys.captions.first().text.contains("на полтона"));
    }
};

QTEST_MAIN(NameTheBlackKeyTest)
#include "test_name_the_black_key.moc"

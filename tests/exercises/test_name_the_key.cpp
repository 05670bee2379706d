// К1 "Назовите клавишу": its bank, each question's red keys on a keyboard of
// three octaves from ми with the one syllable that answers it, the task with a
// Cyrillic К while the log says K1, and the explanation's named keys.

#include "Lessons.h"
#include "Sessions.h"
#include "exercises/TypedExerciseWindow.h"

using namespace exercises;

namespace {
// The keys a picture shows in colour.
QList<int> colouredKeys(const notation::KeyboardModel& m) {
    QList<int> keys = m.fills.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}
} // namespace

class NameTheKeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    void bank_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QList<int>>("red"); // MIDI numbers: до of the first octave is 60
        QTest::addColumn<QString>("syllable");
        QTest::addColumn<QStringList>("wrong");
        QTest::newRow("1 ля") << 1 << "A" << QList<int>{57, 69, 81} << "ля"
                              << QStringList{"A", "Ля", "соль"};
        QTest::newRow("2 си") << 2 << "B" << QList<int>{59, 71, 83} << "си"
                              << QStringList{"B", "H", "си бемоль"};
        QTest::newRow("3 до") << 3 << "C" << QList<int>{60, 72} << "до"
                              << QStringList{"C", "до ", "ре"};
        QTest::newRow("4 ре") << 4 << "D" << QList<int>{62, 74} << "ре"
                              << QStringList{"D", " ре", "ре диез"};
        QTest::newRow("5 ми") << 5 << "E" << QList<int>{52, 64, 76} << "ми"
                              << QStringList{"E", "МИ", "фа"};
        QTest::newRow("6 фа") << 6 << "F" << QList<int>{53, 65, 77} << "фа"
                              << QStringList{"F", "Фа", "ми"};
        QTest::newRow("7 соль") << 7 << "G" << QList<int>{55, 67, 79} << "соль"
                                << QStringList{"G", "соль ", "сол"};
    }
    // The question's picture: nineteen white keys from ми to си, every key
    // of the asked note red and no other; only its syllable in lower case
    // is right.
    void bank() {
        QFETCH(int, number);
        QFETCH(QString, picture);
        QFETCH(QList<int>, red);
        QFETCH(QString, syllable);
        QFETCH(QStringList, wrong);
        const TypedExercise к1 = exerciseData<TypedExercise>("P0");
        QCOMPARE(к1.bank.size(), 7);
        const TypedQuestion& q = к1.bank.at(number - 1);
        QCOMPARE(q.number, number);
        QCOMPARE(q.picture.name, picture);
        const auto& keys = std::get<notation::KeyboardModel>(q.picture.drawing);
        QCOMPARE(keys.first, notation::pitch(notation::Letter::E, 3));
        QCOMPARE(keys.last, notation::pitch(notation::Letter::B, 5));
        QCOMPARE(colouredKeys(keys), red);
        const QColor colour = keys.fills.value(red.first());
        for (int key : red)
            QCOMPARE(keys.fills.value(key), colour);
        QVERIFY(colour.red() > 180 && colour.green() < 80 && colour.blue() < 80);
        QCOMPARE(q.accepted, QStringList{syllable});

        for (const QString& typed : wrong + QStringList{syllable}) {
            SessionRun run;
            run.fakes.random.script = {drawFor(number, 7, 1)};
            TypedSession s(run.services(), к1);
            s.begin();
            s.answer(typed);
            QCOMPARE(run.logged(), QStringList{typed == syllable ? " K1 - да," : " K1 - нет,"});
        }
    }

    // The task reads К1 with a Cyrillic К and is seen whole; the example of
    // an answer; only the question's keyboard on view, centred in the task
    // panel; no way back to the section but Меню.
    void theWindow() {
        LessonRun run;
        run.open("P0", {drawFor(3, 7, 1)});
        auto* task = run.get<QLabel>("Label1");
        QCOMPARE(task->text(), QStringLiteral("К1. Назовите клавишу"));
        QCOMPARE(task->text().at(0), QChar(0x041A));
        QVERIFY(task->width() >= task->sizeHint().width());
        QCOMPARE(run.get<QLabel>("Label3")->text(), QStringLiteral("Пример ответа: ре"));
        QCOMPARE(run.get<QLabel>("Заголовок")->text(), QStringLiteral("Клавиатура фортепиано"));
        for (const QString name : {"A", "B", "C", "D", "E", "F", "G"}) {
            QWidget* picture = run.get(name);
            QCOMPARE(visible(picture), name == "C");
            QCOMPARE(twips::left(picture), (9465 - twips::width(picture)) / 2);
            QVERIFY(twips::top(picture) >= 450 && twips::bottom(picture) <= 2595);
        }
        QVERIFY(!widgets::control<QWidget>(run.current, "Вопросы"));
        run.answer("до");
        QCOMPARE(run.logged(), QStringList{" K1 - да,"});
    }

    // The explanation names every white key of the keyboard with its
    // syllable and its letter (H for си), ми to си three times.
    void explanationNamesEveryWhiteKey() {
        const TypedExercise к1 = exerciseData<TypedExercise>("P0");
        const auto& keys = std::get<notation::KeyboardModel>(
            к1.frame.explanations.first().pictures.first().drawing);
        QStringList texts;
        for (const notation::KeyLabel& l : keys.labels)
            texts << l.text;
        const QStringList octave{"ми\nE", "фа\nF", "соль\nG", "ля\nA", "си\nH", "до\nC", "ре\nD"};
        QStringList expected = octave + octave + octave;
        expected = expected.mid(0, 19);
        QCOMPARE(texts, expected);
        QVERIFY(keys.fills.isEmpty());
    }
};

QTEST_MAIN(NameTheKeyTest)
#include "test_name_the_key.moc"

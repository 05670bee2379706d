// Н3 "Назовите ноту" (2): its bank, each question's note with its sign on the
// treble staff and the one name that answers it, the example under the box,
// and the explanation that names every sign and draws the natural as a sign.

#include "Lessons.h"
#include "Sessions.h"
#include "TypedBanks.h"
#include "exercises/TypedExerciseWindow.h"
#include "notation/Glyphs.h"
#include "notation/LaidDrawing.h"
#include "notation/RecordingCanvas.h"

using namespace exercises;

namespace {
const QString tryAgain = "Ответ неверный! Посмотрите пояснение и попробуйте ещё раз";

// Whether only this text is right for question `number` of the bank.
bool judgedRight(const TypedExercise& н3, int number, const QString& typed) {
    SessionRun run;
    run.fakes.random.script = {drawFor(number, 12, 2)};
    TypedSession s(run.services(), н3);
    s.begin();
    s.answer(typed);
    return run.logged() == QStringList{" Н3 - да,"};
}
} // namespace

class NameTheSharpOrFlatTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    void bank_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("step"); // 0 the first line, 1 the first space, ...
        QTest::addColumn<int>("sign"); // +1 sharp, -1 flat
        QTest::addColumn<QString>("answer");
        const struct {
            int number, step, sign;
            const char* answer;
        } rows[] = {{2, 4, -1, "си бемоль"},  {3, 10, -1, "ля бемоль"}, {4, 7, -1, "ми бемоль"},
                    {5, -1, -1, "ре бемоль"}, {6, -2, 1, "до диез"},    {7, 3, -1, "ля бемоль"},
                    {8, 6, 1, "ре диез"},     {9, 8, 1, "фа диез"},     {10, 2, 1, "соль диез"},
                    {11, 1, 1, "фа диез"},    {12, 5, 1, "до диез"},    {13, 0, -1, "ми бемоль"}};
        for (const auto& r : rows)
            QTest::addRow("%d", r.number)
                << r.number << r.step << r.sign << QString::fromUtf8(r.answer);
    }
    // The question's picture is one whole note with its sign at its place on
    // a treble staff; only its name, a syllable, one space and the word, all
    // in lower case, is right.
    void bank() {
        QFETCH(int, number);
        QFETCH(int, step);
        QFETCH(int, sign);
        QFETCH(QString, answer);
        const TypedExercise н3 = exerciseData<TypedExercise>("C211");
        QCOMPARE(н3.bank.size(), 12);
        const OneNote one = oneWholeNote(н3, number, notation::Clef::Treble);
        QVERIFY2(one.problem.isEmpty(), qPrintable(one.problem));
        const exercises::TypedQuestion* q = one.question;
        const notation::Head& head = one.head;
        QCOMPARE(notation::staffStep(head.pitch, notation::Clef::Treble), step);
        QCOMPARE(head.pitch.alteration, sign);
        QCOMPARE(head.accidental,
                 sign > 0 ? notation::Accidental::Sharp : notation::Accidental::Flat);
        QCOMPARE(q->accepted, QStringList{answer});

        QVERIFY(judgedRight(н3, number, answer));
        const QString word = answer.section(' ', 0, 0), sign_ = answer.section(' ', 1);
        const QStringList wrongForms{word + "-" + sign_,  word + sign_,
                                     word + "  " + sign_, word.at(0).toUpper() + answer.mid(1),
                                     answer + " ",        word};
        for (const QString& typed : wrongForms)
            QVERIFY2(!judgedRight(н3, number, typed), qPrintable(typed));
    }

    // The example stands under the box; a wrong answer shows the longer
    // message and the explanation.
    void exampleAndExplanationInTheWindow() {
        LessonRun run;
        run.open("C211", {drawFor(2, 12, 2)});
        QCOMPARE(run.get<QLabel>("Label4")->text(),
                 QStringLiteral("Примеры: ля бемоль или фа диез"));
        QCOMPARE(run.get<QLabel>("Label1")->text(), QStringLiteral("Н3. Назовите ноту"));
        QCOMPARE(run.get<QLabel>("Label2")->text(), QStringLiteral("Нотный стан"));
        QVERIFY(visible(run.get("Picture2")));
        run.answer("си-бемоль");
        QCOMPARE(run.verdict(), tryAgain);
        QVERIFY(visible(run.get("Пояснение1")) && visible(run.get("Picture1")));
    }

    // The explanation names every sign of the questions in two lines under
    // its note, and its text says what the signs do, the natural drawn as the
    // music sign in the text's dark blue.
    void explanationNamesEverySign() {
        const TypedExercise н3 = exerciseData<TypedExercise>("C211");
        const PictureData& picture = н3.frame.explanations.first().pictures.first();
        QCOMPARE(picture.name, QStringLiteral("Picture1"));
        const auto& staff = std::get<notation::StaffModel>(picture.drawing);
        QStringList names;
        for (const notation::Element& e : staff.elements)
            if (const notation::Chord* c = e.chord()) {
                const notation::Head& h = c->heads.first();
                QCOMPARE(h.accidental, h.pitch.alteration > 0 ? notation::Accidental::Sharp
                                                              : notation::Accidental::Flat);
                names << e.labels.first().text;
            }
        QCOMPARE(names, (QStringList{"до\nдиез", "ре\nбемоль", "ми\nбемоль", "фа\nдиез",
                                     "соль\nдиез", "ля\nбемоль", "си\nбемоль", "до\nдиез",
                                     "ре\nдиез", "ми\nбемоль", "фа\nдиез", "ля\nбемоль"}));
        const notation::LaidDrawing laid(picture.drawing);
        QString text;
        for (const auto& c : laid.recording().of(notation::RecordingCanvas::Kind::Text))
            if (c.style.colour == QColor(0, 0, 192))
                text += c.text;
        QVERIFY(text.startsWith("Диез повышает ноты на полтона"));
        QVERIFY(text.endsWith("знак бекар ()."));
        const auto naturals = laid.recording().glyphs(notation::glyph::natural);
        QCOMPARE(naturals.size(), 1);
        QCOMPARE(naturals.first().colour, QColor(0, 0, 192));
    }
};

QTEST_MAIN(NameTheSharpOrFlatTest)
#include "test_name_the_sharp_or_flat.moc"

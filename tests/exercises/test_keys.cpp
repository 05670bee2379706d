// Тн1 "Тональности": each question's key signature with the key that answers
// it, the chart of the second explanation (each signature captioned with the
// two keys it belongs to), and the window's texts.

#include "Answers.h"
#include "Harmony.h"
#include "Sessions.h"

using namespace exercises;

namespace {
float question(int n) {
    return drawFor(n, 10, 1);
}
} // namespace

class KeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    void bank_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("fifths"); // sharps, or flats below 0
        QTest::addColumn<QString>("answer");
        const struct {
            int n, fifths;
            const char* answer;
        } rows[] = {{1, 0, "ля минор"},    {2, 1, "соль мажор"}, {3, 2, "си минор"},
                    {4, 3, "ля мажор"},    {5, 4, "ми мажор"},   {6, 5, "си мажор"},
                    {7, -2, "соль минор"}, {8, -1, "фа мажор"},  {9, -3, "до минор"},
                    {10, -4, "фа минор"}};
        for (const auto& r : rows)
            QTest::addRow("%d", r.n) << r.n << r.fifths << QString::fromUtf8(r.answer);
    }
    // A treble staff with the signature and no notes, every signature on a
    // staff of one length; the window shows it alone.
    void bank() {
        QFETCH(int, n);
        QFETCH(int, fifths);
        QFETCH(QString, answer);
        const ChoiceExercise тн1 = exerciseData<ChoiceExercise>("K1");
        QCOMPARE(тн1.bank.answer(n), answer);
        const auto& staff = std::get<notation::StaffModel>(тн1.questionPictures.value(n).drawing);
        QCOMPARE(staff.clef, notation::Clef::Treble);
        QCOMPARE(staff.keyFifths, fifths);
        QVERIFY(staff.elements.isEmpty());
        const auto& first = std::get<notation::StaffModel>(тн1.questionPictures.value(1).drawing);
        QCOMPARE(staff.staffWidth, first.staffWidth);
        QCOMPARE(staff.frame, first.frame);

        LessonRun run;
        run.open("K1", {question(n), positionFor(3)});
        for (int m = 1; m <= 10; ++m)
            QCOMPARE(visible(run.get(QStringLiteral("Picture%1").arg(m))), m == n);
        QCOMPARE(run.get<QLabel>("o3")->text(), answer);
    }

    // Sharps from none to five in the first row, flats from one to four in
    // the second; each caption names the major key and the minor key of its
    // signature, joined by "или".
    void chartOfSignatures() {
        const ChoiceExercise тн1 = exerciseData<ChoiceExercise>("K1");
        const auto& chart =
            std::get<notation::StaffChart>(тн1.frame.explanations.at(1).pictures.first().drawing);
        QCOMPARE(chart.rows.size(), 2);
        QList<int> fifths;
        for (const auto& row : chart.rows)
            for (const notation::ChartStaff& s : row) {
                fifths << s.staff.keyFifths;
                const QStringList keys = s.caption.simplified().split(" или ");
                QCOMPARE(keys.size(), 2);
                QVERIFY2(keys[0].endsWith(" мажор") && keys[1].endsWith(" минор"),
                         qPrintable(s.caption));
                for (const QString& key : keys)
                    QCOMPARE(harmony::keyFifths(key), std::optional<int>(s.staff.keyFifths));
            }
        QCOMPARE(fifths, (QList<int>{0, 1, 2, 3, 4, 5, -1, -2, -3, -4}));
        QCOMPARE(chart.captionStyle.colour, QColor(0, 0, 192));
    }

    void windowTexts() {
        LessonRun run;
        run.open("K1");
        QCOMPARE(run.get<QLabel>("Label2")->text(), QStringLiteral("Тональности"));
        QCOMPARE(run.get<QLabel>("Label1")->text(), QStringLiteral("Тн1. Определите тональность:"));
        QCOMPARE(run.get<widgets::Frame>("Ответы")->caption(), QStringLiteral("Ответ"));
        QCOMPARE(run.get<widgets::Frame>("Пояснение1")->caption(), QStringLiteral("Пояснение1"));
        QCOMPARE(run.get<widgets::Frame>("Пояснение2")->caption(), QStringLiteral("Пояснение2"));
        QCOMPARE(run.get<QLabel>("Вопросы")->text(), QStringLiteral("Тональности"));
        auto* text = run.get<QLabel>("Label3");
        QVERIFY(text->text().startsWith("    Каждое музыкальное произведение"));
        QVERIFY(text->text().contains("Существуют \"обратимые\" тональности (мажор и минор)"));
        QVERIFY(text->heightForWidth(text->width()) <= text->height());
    }
};

QTEST_MAIN(KeysTest)
#include "test_keys.moc"

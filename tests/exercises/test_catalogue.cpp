// Every row of the exercise catalogue, checked alike: the window and its main
// menu button belong to each other, the bank runs without gaps, pointing
// targets lie on note heads or keys the engine really draws, the four options
// of a choice question differ, and wherever the answer follows from the
// picture (a note's name from its pitch and clef, a key's name from the keys
// in colour or under a target, a duration from the note asked, a chord's or an
// interval's name from its notes, a time signature from the length of a bar, a
// key from its signature) the answer is checked against the picture's data. A
// new exercise gets these checks by adding its row.

#include "Harmony.h"
#include "PictureReading.h"
#include "exercises/Catalogue.h"
#include "lesson/MenuSections.h"
#include "notation/GlyphShapes.h"
#include "notation/Glyphs.h"
#include "notation/KeySignature.h"
#include "notation/KeyboardLayout.h"
#include "notation/LaidDrawing.h"
#include "notation/Pitch.h"
#include "notation/StaffLayout.h"

#include <QtTest>
#include <set>

using namespace exercises;
using namespace picturereading;

namespace {
QString utf8(const char* s) {
    return QString::fromUtf8(s);
}

// The menu buttons that do not lead to an exercise yet.
const QStringList notYetBuilt{};

// Every picture of an exercise: its questions', its task panel's and its
// explanations'.
QList<PictureData> picturesOf(const Exercise& e) {
    QList<PictureData> all;
    if (const auto* t = std::get_if<TypedExercise>(&e))
        for (const TypedQuestion& q : t->bank)
            all << q.picture;
    if (const auto* p = std::get_if<PointingExercise>(&e))
        all << p->background << p->overlays;
    if (const auto* c = std::get_if<ChoiceExercise>(&e))
        all << c->taskPictures << c->questionPictures.values();
    const FrameData& frame =
        std::visit([](const auto& x) -> const FrameData& { return x.frame; }, e);
    for (const ExplanationData& x : frame.explanations)
        all << x.pictures;
    return all;
}

QList<int> numbersOf(const Exercise& e) {
    QList<int> numbers;
    if (const auto* t = std::get_if<TypedExercise>(&e))
        for (const TypedQuestion& q : t->bank)
            numbers << q.number;
    if (const auto* p = std::get_if<PointingExercise>(&e))
        for (const PointingQuestion& q : p->bank)
            numbers << q.number;
    if (const auto* c = std::get_if<ChoiceExercise>(&e))
        for (int n = c->bank.lo; n <= c->bank.last(); ++n)
            numbers << n;
    return numbers;
}

const ExerciseTexts& textsOf(const Exercise& e) {
    return std::visit([](const auto& x) -> const ExerciseTexts& { return x.frame.texts; }, e);
}
} // namespace

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() {
        QTest::addColumn<QString>("window");
        for (const CatalogueRow& r : catalogue())
            QTest::newRow(qPrintable(r.id.window)) << r.id.window;
    }

    // The row's button is on the main menu exactly once, in the row's panel,
    // which the row's bar item drops.
    void windowAndMenuButtonBelongToEachOther() {
        QFETCH_GLOBAL(QString, window);
        const CatalogueRow* row = catalogueRow(window);
        QVERIFY(row);
        int found = 0;
        for (const menu::SectionData& s : menu::sections())
            for (const menu::ExerciseButtonData& b : s.buttons)
                if (utf8(b.name) == row->id.button) {
                    ++found;
                    QCOMPARE(utf8(s.panel), row->id.panel);
                }
        QCOMPARE(found, 1);
        int items = 0;
        for (const menu::BarItemData& item : menu::barItems())
            if (utf8(item.normal) == row->id.barItem) {
                ++items;
                QCOMPARE(utf8(item.panel), row->id.panel);
            }
        QCOMPARE(items, 1);
        QCOMPARE(windowsByButton().value(row->id.button), window);
    }

    // The data agrees with its row, the bank's numbers run from the lowest
    // without gaps, and the texts the window writes are there.
    void dataOfTheRow() {
        QFETCH_GLOBAL(QString, window);
        const CatalogueRow* row = catalogueRow(window);
        const Exercise e = row->make();
        QCOMPARE(int(e.index()), int(row->family));
        const QList<int> numbers = numbersOf(e);
        QVERIFY(!numbers.isEmpty());
        const int lo = *std::min_element(numbers.begin(), numbers.end());
        for (int i = 0; i < numbers.size(); ++i)
            QVERIFY2(numbers.contains(lo + i), qPrintable(QString("no question %1").arg(lo + i)));
        QCOMPARE(std::set<int>(numbers.begin(), numbers.end()).size(), size_t(numbers.size()));
        const ExerciseTexts& t = textsOf(e);
        QVERIFY(!t.code.isEmpty() && !t.right.isEmpty() && !t.wrong.isEmpty());
        QVERIFY(t.right.startsWith(' ') && t.wrong.startsWith(' '));
        QCOMPARE(t.giveUp.isEmpty(), row->family != Family::Typed);
        QCOMPARE(t.wrongMessage.isEmpty(), row->family == Family::Pointing);
    }

    // A typed answer that follows from a one-note picture is the name of the
    // note drawn; from a one-rest picture, the duration of the rest drawn,
    // written with a capital or a small first letter.
    void typedAnswersFollowFromThePictures() {
        QFETCH_GLOBAL(QString, window);
        const Exercise e = catalogueRow(window)->make();
        const auto* typed = std::get_if<TypedExercise>(&e);
        if (!typed)
            QSKIP("not a typed-answer exercise");
        for (const TypedQuestion& q : typed->bank) {
            QVERIFY(!q.accepted.isEmpty());
            // On a keyboard the keys in colour are exactly the keys of the
            // answer's name, each accepted form alike.
            if (const auto* keys = std::get_if<notation::KeyboardModel>(&q.picture.drawing)) {
                QVERIFY(!keys->fills.isEmpty());
                for (int key : keysOnView(*keys))
                    for (const QString& a : q.accepted)
                        QVERIFY2(
                            keyNames(key).contains(a) == keys->fills.contains(key),
                            qPrintable(QString("%1: %2 on key %3").arg(q.number).arg(a).arg(key)));
                continue;
            }
            const QString where = QString("question %1").arg(q.number);
            // A note's name as drawn, or the name of the chord the notes spell.
            if (const QStringList names = answersOf(q.picture.drawing); !names.isEmpty()) {
                for (const QString& a : q.accepted)
                    QVERIFY2(names.contains(a), qPrintable(where + ": " + a));
                continue;
            }
            // A rest's duration as drawn, with a capital or a small first letter.
            const std::optional<notation::Duration> d =
                drawnRest(notation::LaidDrawing(q.picture.drawing));
            QVERIFY2(d, qPrintable(where + ": no check for its picture"));
            const QString name = durationName(*d, 0);
            QCOMPARE(q.accepted, (QStringList{name.at(0).toUpper() + name.mid(1), name}));
        }
    }

    // Every target stands for a note head or key that the engine draws, inside
    // the target's design rectangle; a click on it is right exactly for the
    // questions that name its note.
    void pointingTargetsLieOnTheDrawing() {
        QFETCH_GLOBAL(QString, window);
        const Exercise e = catalogueRow(window)->make();
        const auto* pointing = std::get_if<PointingExercise>(&e);
        if (!pointing)
            QSKIP("not a pointing exercise");
        const notation::LaidDrawing laid(pointing->background.drawing);
        const QRectF area = pointing->background.rect; // twips in зад2
        QSet<QString> names;
        for (const TargetData& t : pointing->targets) {
            QVERIFY2(!names.contains(t.name), qPrintable(t.name));
            names.insert(t.name);
            const QRectF head = laid.rectOf(t.covers, area);
            QVERIFY2(!head.isEmpty(), qPrintable(t.name));
            QCOMPARE(laid.elementAt(head.center(), area), t.covers);
            QVERIFY2(t.rect.contains(head.center()), qPrintable(t.name));
            if (laid.keyboard()) {
                for (const PointingQuestion& q : pointing->bank)
                    QVERIFY2(t.answerSet.contains(q.number) == keyNames(t.covers).contains(q.text),
                             qPrintable(QString("%1 for \"%2\"").arg(t.name, q.text)));
                continue;
            }
            if (!laid.staff())
                continue;
            const std::optional<notation::Pitch> p = drawnPitch(laid, t.covers);
            QVERIFY2(p, qPrintable(t.name));
            QStringList names = namesOf(*p);
            std::transform(names.begin(), names.end(), names.begin(), asRead);
            for (const PointingQuestion& q : pointing->bank)
                QVERIFY2(t.answerSet.contains(q.number) == names.contains(asRead(q.text)),
                         qPrintable(QString("%1 for \"%2\"").arg(t.name, q.text)));
        }
        for (const PointingQuestion& q : pointing->bank)
            QVERIFY(
                std::any_of(pointing->targets.begin(), pointing->targets.end(),
                            [&](const TargetData& t) { return t.answerSet.contains(q.number); }));
        // Every key of an asked name is a target: none of them is left out.
        const auto* keys = std::get_if<notation::KeyboardModel>(&pointing->background.drawing);
        if (!keys)
            return;
        for (int key : keysOnView(*keys)) {
            const bool asked =
                std::any_of(pointing->bank.begin(), pointing->bank.end(),
                            [&](const auto& q) { return keyNames(key).contains(q.text); });
            const bool target = std::any_of(pointing->targets.begin(), pointing->targets.end(),
                                            [&](const TargetData& t) { return t.covers == key; });
            QVERIFY2(asked == target, qPrintable(QString("key %1").arg(key)));
        }
    }

    // For every question and every right position the four options differ and
    // exactly one is the answer; a duration asked of a note of the picture is
    // that note's duration.
    void choiceOptionsAndAnswers() {
        QFETCH_GLOBAL(QString, window);
        const Exercise e = catalogueRow(window)->make();
        const auto* choice = std::get_if<ChoiceExercise>(&e);
        if (!choice)
            QSKIP("not a multiple-choice exercise");
        const ChoiceBank& bank = choice->bank;
        for (int n = bank.lo; n <= bank.last(); ++n)
            for (int k = 1; k <= 4; ++k) {
                const auto o = options(bank, n, k);
                const QStringList shown{o[0], o[1], o[2], o[3]};
                QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), 4);
                QCOMPARE(shown.indexOf(bank.answer(n)), k - 1);
            }
        if (!choice->askedLabel)
            return;
        // The note named after the task is written once in the picture, with
        // the duration of the answer.
        QCOMPARE(choice->askedNames.size(), bank.count());
        const auto& melody = std::get<notation::StaffModel>(choice->taskPictures.first().drawing);
        for (int n = bank.lo; n <= bank.last(); ++n) {
            const QString asked = choice->askedNames.at(n - bank.lo);
            QStringList durations;
            for (const notation::Element& el : melody.elements)
                if (const notation::Chord* c = el.chord())
                    if (notation::russianName(c->heads.first().pitch) == asked)
                        durations << durationName(c->duration, el.dots);
            QCOMPARE(durations, QStringList{bank.answer(n)});
        }
    }

    // Each question's own picture shows its answer: the bar's length, the
    // key's signature, the interval of its two notes.
    void choicePicturesShowTheirAnswers() {
        QFETCH_GLOBAL(QString, window);
        const Exercise e = catalogueRow(window)->make();
        const auto* choice = std::get_if<ChoiceExercise>(&e);
        if (!choice || choice->questionPictures.isEmpty())
            QSKIP("no picture per question");
        const ChoiceBank& bank = choice->bank;
        QCOMPARE(choice->questionPictures.keys().size(), bank.count());
        for (int n = bank.lo; n <= bank.last(); ++n) {
            const PictureData picture = choice->questionPictures.value(n);
            const auto* staff = std::get_if<notation::StaffModel>(&picture.drawing);
            QVERIFY2(staff, qPrintable(QString("question %1").arg(n)));
            const QString why = choiceAnswerMismatch(bank.answer(n), *staff);
            QVERIFY2(why.isEmpty(), qPrintable(QString("question %1: %2").arg(n).arg(why)));
            // A key's options never hold another key of the same signature.
            if (!harmony::keyFifths(bank.answer(n)))
                continue;
            for (int k = 1; k <= 4; ++k)
                for (const QString& o : options(bank, n, k))
                    QVERIFY(o == bank.answer(n) || harmony::keyFifths(o) != staff->keyFifths);
        }
    }

    // A staff shown within a fixed extent shows everything it draws.
    void picturesShowAllTheyDraw() {
        QFETCH_GLOBAL(QString, window);
        for (const PictureData& p : picturesOf(catalogueRow(window)->make())) {
            const auto* staff = std::get_if<notation::StaffModel>(&p.drawing);
            if (!staff || !staff->frame)
                continue;
            notation::StaffModel free = *staff;
            free.frame.reset();
            // The extent the engine finds by itself, without its margins.
            const QRectF drawn = notation::StaffLayout(free).frame().adjusted(0.5, 0.6, -0.5, -0.6);
            QVERIFY2(staff->frame->contains(drawn), qPrintable(QString("%1: %2,%3 %4x%5")
                                                                   .arg(p.name)
                                                                   .arg(drawn.left())
                                                                   .arg(drawn.top())
                                                                   .arg(drawn.width())
                                                                   .arg(drawn.height())));
        }
    }

    // Every button of the main menu leads to a row, but those still to come.
    void everyMenuButtonHasAnExercise() {
        for (const menu::SectionData& s : menu::sections())
            for (const menu::ExerciseButtonData& b : s.buttons)
                QVERIFY2(windowsByButton().contains(utf8(b.name)) !=
                             notYetBuilt.contains(utf8(b.name)),
                         b.name);
    }
};

QTEST_MAIN(CatalogueTest)
#include "test_catalogue.moc"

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

namespace {
QString utf8(const char* s) {
    return QString::fromUtf8(s);
}

// The menu buttons that do not lead to an exercise yet.
// The menu buttons that do not lead to an exercise yet.
const QStringList notYetBuilt{};

// The English name of a written pitch: "C sharp", "D flat", "B".
QString englishName(const notation::Pitch& p) {
    static const char letters[] = "CDEFGAB";
    const QString letter(QLatin1Char(letters[static_cast<int>(p.letter)]));
    return p.alteration > 0 ? letter + " sharp" : p.alteration < 0 ? letter + " flat" : letter;
}

// Every name under which a written pitch may be asked or answered: its Russian
// name ("си бемоль"), its letter as Russian schools write it (B for B flat,
// H for B) and its English name.
QStringList namesOf(const notation::Pitch& p) {
    return {notation::russianName(p), notation::letterName(p), englishName(p)};
}

// A name as the pupil reads it on screen: spaces do not tell names apart
// there ("Fsharp " is F sharp).
QString asRead(QString name) {
    return name.remove(' ');
}

// The clef a staff picture draws, read off its drawing.
std::optional<notation::Clef> drawnClef(const notation::LaidDrawing& laid) {
    using namespace notation;
    const bool treble = !laid.recording().glyphs(glyph::gClef).isEmpty();
    const bool bass = !laid.recording().glyphs(glyph::fClef).isEmpty();
    if (treble == bass)
        return std::nullopt;
    return treble ? Clef::Treble : Clef::Bass;
}

// The pitch a staff picture shows at one of its notes, read off the drawing:
// the head's height on the staff of the clef drawn, and the sign drawn just
// before the head at its height.
std::optional<notation::Pitch> drawnPitch(const notation::LaidDrawing& laid, int element) {
    using namespace notation;
    const std::optional<Clef> clef = drawnClef(laid);
    const QRectF head = laid.staff()->headRect(element);
    if (!clef || head.isEmpty())
        return std::nullopt;
    Pitch p = pitchAtStep(qRound((4 - head.center().y()) * 2), *clef);
    const QList<QPair<char32_t, int>> signs{{glyph::sharp, 1}, {glyph::flat, -1}};
    for (const auto& [sign, alteration] : signs)
        for (const RecordingCanvas::Call& c : laid.recording().glyphs(sign)) {
            const QRectF b = GlyphShapes::bounds(sign);
            const QRectF drawn(c.a + b.topLeft() * c.size, b.size() * c.size);
            if (drawn.right() <= head.left() && head.left() - drawn.right() < 0.6 &&
                drawn.top() < head.center().y() && drawn.bottom() > head.center().y())
                p.alteration = alteration;
        }
    return p;
}

// The duration of the one rest of a staff picture, read off its drawing: a
// block hanging from the fourth line is a whole rest, one sitting on the
// third a half rest; the shorter rests are the font's signs.
std::optional<notation::Duration> drawnRest(const notation::LaidDrawing& laid) {
    using namespace notation;
    QList<Duration> found;
    for (const RecordingCanvas::Call& c : laid.recording().of(RecordingCanvas::Kind::Rect)) {
        if (qFuzzyCompare(c.rect.top(), 1.0) && c.rect.height() < 1)
            found << Duration::Whole;
        else if (qFuzzyCompare(c.rect.bottom(), 2.0) && c.rect.height() < 1)
            found << Duration::Half;
    }
    const QList<QPair<char32_t, Duration>> signs{{glyph::restQuarter, Duration::Quarter},
                                                 {glyph::rest8th, Duration::Eighth},
                                                 {glyph::rest16th, Duration::Sixteenth}};
    for (const auto& [sign, d] : signs)
        for (int k = 0; k < laid.recording().glyphs(sign).size(); ++k)
            found << d;
    return found.size() == 1 ? std::optional(found.first()) : std::nullopt;
}

// Every name of a piano key: each natural, sharp or flat note that sounds on
// it ("до" and "си диез"; "до диез" and "ре бемоль").
QStringList keyNames(int midi) {
    QStringList names;
    for (int letter = 0; letter < 7; ++letter)
        for (int alteration = -1; alteration <= 1; ++alteration)
            for (int octave = 0; octave <= 9; ++octave) {
                const notation::Pitch p{static_cast<notation::Letter>(letter), octave, alteration};
                if (p.midi() == midi)
                    names << notation::russianName(p);
            }
    return names;
}

// The keys a keyboard picture shows.
QList<int> keysOnView(const notation::KeyboardModel& model) {
    QList<int> keys;
    const notation::KeyboardLayout layout(model);
    for (const auto& k : layout.keys())
        if (!k.rect.isEmpty())
            keys << k.midi;
    return keys;
}

// The duration of a note as the choice exercises name it.
QString durationName(notation::Duration d, int dots) {
    using D = notation::Duration;
    static const QMap<QPair<D, int>, QString> names{
        {{D::Whole, 0}, "целая"},         {{D::Half, 0}, "половинная"},
        {{D::Half, 1}, "три четверти"},   {{D::Quarter, 0}, "четвертная"},
        {{D::Quarter, 1}, "три восьмых"}, {{D::Eighth, 0}, "восьмая"},
        {{D::Eighth, 1}, "3/16"},         {{D::Sixteenth, 0}, "шестнадцатая"}};
    return names.value({d, dots});
}

// The single written note of a question picture as it is drawn, if that is
// what it shows.
std::optional<notation::Pitch> singleNote(const Drawing& drawing) {
    const auto* staff = std::get_if<notation::StaffModel>(&drawing);
    if (!staff)
        return std::nullopt;
    int found = -1;
    for (int i = 0; i < staff->elements.size(); ++i) {
        const notation::Chord* c = staff->elements.at(i).chord();
        if (!c)
            continue;
        if (found >= 0 || c->heads.size() != 1)
            return std::nullopt;
        found = i;
    }
    if (found < 0)
        return std::nullopt;
    return drawnPitch(notation::LaidDrawing(drawing), found);
}

// The names a typed answer may give a picture: a single note's names, or the
// name of the one chord it shows.
QStringList answersOf(const Drawing& drawing) {
    if (const std::optional<notation::Pitch> p = singleNote(drawing))
        return namesOf(*p);
    const auto* staff = std::get_if<notation::StaffModel>(&drawing);
    if (!staff || staff->elements.size() != 1 || !staff->elements.first().chord())
        return {};
    const QString chord = harmony::chordName(harmony::pitchesOf(*staff));
    return chord.isEmpty() ? QStringList() : QStringList{chord};
}

// Why a question picture does not show its choice answer; empty when it does.
// The answer says what to check: a time signature is the length of the bar
// (which must not show one), a key its signature (and no notes), an interval
// the two notes.
QString choiceAnswerMismatch(const QString& answer, const notation::StaffModel& staff) {
    if (const std::optional<int> length = harmony::meterLength(answer)) {
        if (staff.time.present() || staff.clef != notation::Clef::None)
            return "the bar shows a clef or a time signature";
        if (harmony::barLength(staff) != *length)
            return QString("the bar is %1/64 long").arg(harmony::barLength(staff));
        return {};
    }
    if (const std::optional<int> fifths = harmony::keyFifths(answer)) {
        if (staff.keyFifths != *fifths || staff.clef != notation::Clef::Treble ||
            !harmony::pitchesOf(staff).isEmpty())
            return QString("the staff shows %1 fifths").arg(staff.keyFifths);
        QList<notation::Pitch> signs;
        for (int step : notation::keySignatureSteps(staff.clef, staff.keyFifths)) {
            notation::Pitch p = notation::pitchAtStep(step, staff.clef);
            p.alteration = *fifths > 0 ? 1 : -1;
            signs.append(p);
        }
        if (signs != harmony::signatureNotes(*fifths))
            return "the signs stand in other places";
        const auto drawn = notation::StaffLayout(staff).drawing().glyphs(
            *fifths > 0 ? notation::glyph::sharp : notation::glyph::flat);
        return drawn.size() == std::abs(*fifths) ? QString() : "other signs are drawn";
    }
    const QList<notation::Pitch> notes = harmony::pitchesOf(staff);
    if (notes.size() != 2)
        return "no check for its picture";
    const QString interval = harmony::intervalName(notes[0], notes[1]);
    return interval == answer ? QString() : "the notes make " + interval;
}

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

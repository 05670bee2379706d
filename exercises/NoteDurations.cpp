// Н7 "Длительность нот": one melody of eight notes; the pupil names the
// duration of the note asked after the task text.

#include "exercises/ChoiceBanks.h"
#include "exercises/ChoiceData.h"
#include "exercises/Drawings.h"

namespace exercises {

namespace {
using notation::Accidental;
using notation::Duration;
using notation::Letter;
using notation::pitch;
using notation::Side;
using notation::StaffModel;
using notation::StemDirection;

StaffModel onPaper(StaffModel m) {
    m.background = paper;
    return m;
}

// The question picture: every duration of the bank once, the asked notes with
// their accidentals.
StaffModel melody() {
    StaffModel m;
    m.spacing = 1.6;
    m.add(notation::note(pitch(Letter::A, 4, -1), Duration::Whole, Accidental::Flat))
        .add(notation::note(pitch(Letter::A, 4), Duration::Half))
        .add(notation::note(pitch(Letter::B, 4), Duration::Half).dotted())
        .add(notation::note(pitch(Letter::C, 4), Duration::Eighth))
        .add(notation::note(pitch(Letter::G, 4), Duration::Eighth).dotted())
        .add(notation::note(pitch(Letter::E, 5, -1), Duration::Quarter, Accidental::Flat)
                 .stem(StemDirection::Down))
        .add(notation::note(pitch(Letter::F, 4, 1), Duration::Quarter, Accidental::Sharp).dotted())
        .add(notation::note(pitch(Letter::D, 5, 1), Duration::Sixteenth, Accidental::Sharp)
                 .stem(StemDirection::Down)
                 .beam(1))
        .add(notation::note(pitch(Letter::F, 5), Duration::Sixteenth)
                 .stem(StemDirection::Down)
                 .beam(1));
    return onPaper(m);
}

// The first explanation: one bar for each duration, named above and measured
// below.
StaffModel durationChart() {
    StaffModel m;
    m.spacing = 1.5;
    const auto b4 = pitch(Letter::B, 4);
    const auto g4 = pitch(Letter::G, 4);
    auto named = [](notation::Element e, const char* name, const char* part) {
        return e.label(QString::fromUtf8(name), Side::Above).label(QString::fromUtf8(part));
    };
    m.add(named(notation::note(g4, Duration::Whole), "целая", "4/4"))
        .add(notation::bar())
        .add(named(notation::note(g4, Duration::Half), "половинная", "2/4"))
        .add(notation::bar())
        .add(named(notation::note(g4, Duration::Quarter), "четвертная", "1/4"))
        .add(notation::bar())
        .add(notation::note(g4, Duration::Eighth))
        .add(named(notation::note(b4, Duration::Eighth).beam(1), "восьмые", "3/8"))
        .add(notation::note(g4, Duration::Eighth).beam(1))
        .add(notation::bar())
        .add(notation::note(g4, Duration::Sixteenth))
        .add(named(notation::note(b4, Duration::Sixteenth).beam(2), "шестнадцатые", "3/16"))
        .add(notation::note(g4, Duration::Sixteenth).beam(2))
        .add(notation::bar(notation::BarKind::Final));
    return onPaper(m);
}

// The dotted half written out: a dotted half = a half + a quarter.
StaffModel dottedHalfEquation() {
    StaffModel m;
    m.clef = notation::Clef::None;
    m.staffLines = false;
    const auto a4 = pitch(Letter::A, 4);
    m.add(notation::note(a4, Duration::Half).dotted())
        .add(notation::symbol(QStringLiteral("=")))
        .add(notation::note(a4, Duration::Half))
        .add(notation::symbol(QStringLiteral("+")))
        .add(notation::note(a4, Duration::Quarter));
    return onPaper(m);
}

// A tie: B4 sounds on over the bar line for a whole and a quarter.
StaffModel tieExample() {
    StaffModel m;
    const auto b4 = pitch(Letter::B, 4);
    m.spacing = 1.8;
    m.add(notation::note(b4, Duration::Whole).tie())
        .add(notation::bar())
        .add(notation::note(b4, Duration::Quarter))
        .add(notation::bar(notation::BarKind::Double));
    return onPaper(m);
}

LabelData label(const char* name, const char* text, const QRectF& rect) {
    return {QString::fromUtf8(name), QString::fromUtf8(text), rect};
}
} // namespace

ChoiceExercise noteDurations() {
    ChoiceExercise e;
    e.bank = noteDurationsBank();
    FrameData& f = e.frame;
    f.titleName = QStringLiteral("Заголовок");
    f.title = QStringLiteral("Нотный стан");
    f.task = QStringLiteral("Н7. Определите длительность ноты");
    f.taskLabelName = QStringLiteral("Label100");
    f.taskRect = {1800, 420, 8355, 1815};
    f.taskLabelRect = {870, 210, 3195, 240};
    f.height = 8500;
    f.texts.code = QStringLiteral("Н7");
    f.texts.right = QStringLiteral(" Н7 - да, ");
    f.texts.wrong = QStringLiteral(" Н7 - нет, ");
    f.texts.wrongMessage =
        QStringLiteral("Ответ неверный! Посмотрите пояснение и попробуйте ещё раз");
    f.loadsRussianLayout = false;
    f.questionsButton = true;
    f.stacking = choiceStacking(false);

    // The chart spans the frame: five bars with their names legible.
    ExplanationData first{QStringLiteral("Пояснение1"), {780, 2970, 9645, 2175}, {}, {}};
    first.caption = QStringLiteral("Пояснение 1");
    first.labels.append(label(
        "Label2", "Обозначение длительности нот показано на рисунке:", {930, 270, 6600, 240}));
    first.pictures.append({QStringLiteral("Picture1"), {420, 560, 8805, 1560}, durationChart()});
    f.explanations.append(first);

    // The second frame ends above Frame9 (0.93 of the window's height), which
    // would otherwise cover its lowest 216 twips; the pictures are larger than
    // the first design's and sit in the part left on view. Label5 is narrow
    // enough that the spaces before "В данном" start a line of its own.
    ExplanationData second{QStringLiteral("Пояснение2"), {720, 5460, 9615, 2025}, {}, {}};
    second.caption = QStringLiteral("Пояснение 2");
    second.labels.append(
        label("Label3",
              "Точка около ноты увеличивает её длительность в полтора раза. Например, если точка "
              "стоит у половинной ноты, то длительность ноты равна: 1/2 * 1,5 = 3/4:",
              {120, 240, 4215, 1005}));
    second.labels.append(
        label("Label5",
              "Лига, связывающая две одинаковые ноты, показывает, что нота продолжает звучать. "
              "           В данном примере длительность ноты си составляет 5/4 (4/4 + 1/4)",
              {4740, 240, 4400, 1035}));
    second.pictures.append(
        {QStringLiteral("Picture2"), {450, 1290, 3300, 690}, dottedHalfEquation()});
    second.pictures.append({QStringLiteral("Picture3"), {4860, 1170, 4200, 780}, tieExample()});
    f.explanations.append(second);

    // Larger than the 6045 x 915 of the first design, so that dots, flags and
    // beams read at a glance; it still fits under the task text.
    e.taskPictures.append({QStringLiteral("Picture4"), {300, 520, 7755, 1215}, melody()});
    e.askedLabel = label("Label1", "G", {4110, 210, 150, 240});
    e.askedNames = {QStringLiteral("ля бемоль"), QStringLiteral("ля"),
                    QStringLiteral("си"),        QStringLiteral("до"),
                    QStringLiteral("ми бемоль"), QStringLiteral("фа диез"),
                    QStringLiteral("ре диез"),   QStringLiteral("соль")};
    e.answersRect = {1830, 2280, 8325, 825};
    e.answersCaption = QStringLiteral("Ответы");
    e.optionRects = {QRectF(240, 360, 1635, 270), QRectF(2310, 360, 1605, 270),
                     QRectF(4380, 360, 1605, 270), QRectF(6360, 360, 1665, 270)};
    return e;
}

} // namespace exercises

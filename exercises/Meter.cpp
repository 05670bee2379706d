// M1 "Determine duration of the meter" (Т1 on the menu): one bar of notes and
// rests without clef or time signature; the pupil picks its time signature.

#include "exercises/ChoiceBanks.h"
#include "exercises/ChoiceData.h"
#include "exercises/Drawings.h"
#include "exercises/TheoryDrawings.h"

namespace exercises {

namespace {
using notation::chord;
using notation::Duration;
using notation::Element;
using notation::Head;
using notation::rest;
using notation::StaffModel;
using L = notation::Letter;

// The bars stand about the middle of their design places, all with one staff
// size.
constexpr double pictureTop = 420;
constexpr double pictureHeight = 1000;

// One bar between two bar lines on a short staff without clef.
StaffModel oneBar(const QList<Element>& elements) {
    StaffModel m;
    m.clef = notation::Clef::None;
    m.add(notation::bar().at(0.1));
    for (const Element& e : elements)
        m.add(e);
    m.add(notation::bar());
    return m;
}

// A bar and the design place of its picture (left and width in the task
// panel).
struct Bar {
    int n;
    double designLeft, designWidth;
    StaffModel staff;
};

QMap<int, PictureData> bars() {
    using D = Duration;
    const Duration e = D::Eighth;
    // Stems up where the notes leave them free, so that none reaches far
    // beyond the staff and the staff can be drawn large.
    const auto up = notation::StemDirection::Up;
    QList<Bar> bars{
        {2, 3960, 1395,
         oneBar({chord({head(L::A, 4), head(L::C, 5)}, e).stem(up), rest(e), rest(e)})},
        {3, 4050, 1455,
         oneBar({chord({head(L::F, 4, 1), head(L::A, 4), head(L::D, 5)}, e), rest(e),
                 rest(D::Quarter)})},
        {4, 3930, 1695,
         oneBar({chord({head(L::G, 4)}, D::Quarter), chord({head(L::B, 4)}, D::Quarter),
                 chord({head(L::D, 5)}, D::Quarter)})},
        {5, 4050, 1215, oneBar({chord({head(L::C, 5), head(L::E, 5), head(L::G, 5)}, e), rest(e)})},
        {6, 3630, 2385,
         oneBar({chord({head(L::G, 4), head(L::B, 4), head(L::D, 5)}, e).stem(up), rest(e), rest(e),
                 chord({head(L::F, 4), head(L::A, 4), head(L::C, 5)}, e), rest(e), rest(e)})},
        {7, 4020, 1395,
         oneBar({chord({head(L::D, 4), head(L::F, 4), head(L::B, 4, -1), head(L::D, 5)}, D::Half),
                 chord({head(L::C, 4), head(L::E, 4), head(L::G, 4), head(L::C, 5)}, D::Half)})},
    };
    QList<StaffModel*> staves;
    for (Bar& b : bars)
        staves.append(&b.staff);
    showAlike(staves);
    QMap<int, PictureData> pictures;
    for (const Bar& b : bars)
        pictures.insert(b.n, centredPicture(QStringLiteral("Picture%1").arg(b.n), b.staff,
                                            b.designLeft + b.designWidth / 2, pictureTop,
                                            pictureHeight));
    return pictures;
}

// The second explanation: one bar in each time signature, in G major.
notation::StaffChart examples() {
    using D = Duration;
    const Duration e = D::Eighth;
    const QList<Head> g{inKey(L::G, 4, 0), inKey(L::B, 4, 0), inKey(L::D, 5, 0)};
    const QList<Head> d{inKey(L::F, 4, 1), inKey(L::A, 4, 0), inKey(L::D, 5, 0)};
    const QList<Head> c{inKey(L::E, 4, 0), inKey(L::G, 4, 0), inKey(L::C, 5, 0)};
    const struct {
        notation::TimeSignature time;
        QList<Element> bar;
    } examples[] = {
        {{0, 4, true}, {chord(g, D::Half), chord(c, D::Quarter), rest(D::Quarter)}},
        {{4, 4},
         {chord(g, D::Quarter), chord(d, e).beam(1), chord(d, e).beam(1), rest(D::Quarter),
          chord(g, D::Quarter)}},
        {{2, 4}, {chord(c, e).beam(1), chord(d, e).beam(1), chord(g, D::Quarter)}},
        {{3, 4}, {chord(g, D::Half), rest(D::Quarter)}},
        {{3, 8}, {chord(g, e).beam(1), chord(c, e).beam(1), chord(d, e).beam(1)}},
    };
    notation::StaffChart chart;
    chart.heading = QStringLiteral("Examples");
    chart.headingStyle.bold = true;
    chart.headingStyle.size = 1.9;
    chart.columnGap = 1.2;
    QList<notation::ChartStaff> row;
    for (const auto& x : examples) {
        StaffModel m;
        m.keyFifths = 1;
        m.time = x.time;
        for (const Element& el : x.bar)
            m.add(el);
        m.add(notation::bar(notation::BarKind::Final));
        row.append({m, QString()});
    }
    chart.rows = {row};
    return chart;
}
} // namespace

ChoiceExercise meter() {
    ChoiceExercise e;
    e.bank = meterBank();
    e.rightOnLast = QStringLiteral("  M1 - yes, ");
    FrameData& f = e.frame;
    f.titleName = QStringLiteral("Заголовок");
    f.title = QStringLiteral("Такты");
    f.task = QStringLiteral("M1. Determine duration of the meter");
    f.taskLabelName = QStringLiteral("Label2");
    f.taskRect = {420, 420, 9765, 1455};
    // Wide enough for the task on one line.
    f.taskLabelRect = {3030, 150, 4500, 240};
    f.height = 9200;
    f.texts.code = QStringLiteral("M1");
    f.texts.right = QStringLiteral(" M1 - yes, ");
    f.texts.wrong = QStringLiteral(" M1 - no, ");
    f.texts.wrongMessage =
        QStringLiteral("Ответ неверный! Посмотрите пояснение и попробуйте ещё раз");
    f.loadsRussianLayout = false;
    f.questionsButton = true;
    f.stacking = choiceStacking(true);

    ExplanationData first{QStringLiteral("Пояснение1"), {330, 3120, 10275, 1890}, {}, {}};
    first.caption = QStringLiteral("Explanation 1");
    first.labels.append(
        {QStringLiteral("Label3"),
         QStringLiteral("The  musical piece is divided into meters (or times) of  equal duration. "
                        "The time signature (also known as meter signature) is a denotation to "
                        "specify the total duration of all notes and all rests in every meter."),
         {180, 270, 9915, 510}});
    first.labels.append(
        {QStringLiteral("Label1"),
         QStringLiteral("The time signature appears at the beginning of the piece, as a time "
                        "symbol or stacked numerals (such as C or 3/4) immediately following the "
                        "key signature.  There are various types of time signatures, including: "
                        "simple (such as 3/4 or 4/4), compound (e.g., 9/8 or 12/8), complex "
                        "(e.g., 5/4 or 7/8), mixed (e.g., 5/8 or 3/8 or 6/8),  or other meters."),
         {120, 780, 9915, 1050}});
    f.explanations.append(first);
    ExplanationData second{QStringLiteral("Пояснение2"), {300, 5550, 10425, 1515}, {}, {}};
    second.caption = QStringLiteral("Explanation 2");
    // Under the frame's caption, whose "p" the picture would otherwise cover.
    second.pictures.append({QStringLiteral("Picture1"), {240, 300, 10020, 1170}, examples()});
    f.explanations.append(second);

    e.questionPictures = bars();
    e.answersRect = {900, 1920, 8655, 825};
    e.answersCaption = QStringLiteral("Answers");
    e.optionRects = {QRectF(420, 360, 1545, 270), QRectF(2310, 360, 1905, 270),
                     QRectF(4620, 360, 1635, 270), QRectF(6630, 360, 1695, 270)};
    return e;
}

} // namespace exercises

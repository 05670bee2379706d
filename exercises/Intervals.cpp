// И1 "Укажите интервал": two notes on a treble staff, one above the other or
// one after the other; the pupil picks the interval they make.

#include "exercises/ChoiceBanks.h"
#include "exercises/ChoiceData.h"
#include "exercises/Drawings.h"
#include "exercises/TheoryDrawings.h"

namespace exercises {

namespace {
using notation::Duration;
using notation::Head;
using notation::StaffModel;
using L = notation::Letter;

// The question pictures keep one place in the task panel, under the middle of
// the task text, and one staff size.
constexpr double pictureCentre = 4687.5;
// The top of each question picture in the task panel, in twips, with the height below.
constexpr double pictureTop = 480;
constexpr double pictureHeight = 930;

// The same stretch of staff in every question.
StaffModel onStaff(StaffModel m) {
    // Every staff gets the same width, so each question's picture has the same proportions.
    m.staffWidth = 9.8;
    return m;
}

// Two notes sounding together, on the middle of the staff.
StaffModel together(Head lower, Head upper, Duration d = Duration::Whole) {
    // One chord of two notes at the staff's horizontal position 6.4.
    StaffModel m;
    m.add(notation::chord({lower, upper}, d).at(6.4));
    return onStaff(m);
}

// Two notes one after the other.
StaffModel oneAfterTheOther(Head first, Head second, Duration d) {
    StaffModel m;
    // Two single-note chords, at positions 5.2 and 7.8 on the staff.
    m.add(notation::chord({first}, d).at(5.2)).add(notation::chord({second}, d).at(7.8));
    return onStaff(m);
}

// The question pictures, every staff shown alike.
QMap<int, PictureData> questions(QMap<int, StaffModel> staves) {
    // Pointers into the map's own copy of the staves, so showAlike can change all of them together
    // before any picture is made from them.
    QList<StaffModel*> all;
    for (StaffModel& m : staves)
        all.append(&m);
    showAlike(all);
    QMap<int, PictureData> pictures;
    // Each picture is named after its question number, so key 2 gives "Picture2".
    for (auto it = staves.cbegin(); it != staves.cend(); ++it)
        pictures.insert(it.key(),
                        centredPicture(QStringLiteral("Picture%1").arg(it.key()), it.value(),
                                       pictureCentre, pictureTop, pictureHeight));
    return pictures;
}

// One example of each interval, as two whole notes sounding together, named
// under it, from the smallest to the largest.
StaffModel examples() {
    StaffModel m;
    const struct {
        Head lower, upper;
        const char* name;
    } intervals[] = {
        {head(L::E, 4), head(L::F, 4), "м. секунда"}, {head(L::F, 4), head(L::G, 4), "б. секунда"},
        {head(L::C, 5), head(L::E, 5), "б. терция"},  {head(L::D, 4), head(L::G, 4), "кварта"},
        {head(L::G, 4), head(L::D, 5), "квинта"},     {head(L::E, 4), head(L::C, 5), "м. секста"},
        {head(L::G, 4), head(L::F, 5), "м. септима"}, {head(L::E, 4), head(L::E, 5), "октава"},
    };
    // The eight examples sit 8.4 apart, from x = 6 to 6 + 7 × 8.4 = 64.8, with the final bar added
    // after them.
    double x = 6;
    for (const auto& i : intervals) {
        m.add(notation::chord({i.lower, i.upper}).at(x).label(QString::fromUtf8(i.name)));
        x += 8.4;
    }
    m.add(notation::bar(notation::BarKind::Final));
    m.background = paper;
    return m;
}

// The two tables of intervals and their sizes in tones.
QString intervalTables() {
    // Two tables of six intervals, each with a row of names and a row of tone counts.
    const char* const rows[][2][6] = {
        {{"Малая секунда", "Большая секунда", "Малая терция", "Большая терция", "Кварта",
          "Увеличенная кварта"},
         {"0,5", "1", "1,5", "2", "2,5", "3"}},
        {{"Квинта", "Малая секста", "Большая секста", "Малая септима", "Большая септима", "Октава"},
         {"3,5", "4", "4,5", "5", "5,5", "6"}}};
    QString html;
    for (const auto& table : rows) {
        html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                               "width=\"100%\" style=\"border-collapse: collapse; "
                               "border-color: #0000c0; margin-bottom: 6px\">");
        const char* const heads[] = {"Интервал", "Количество тонов"};
        // Each row is a header cell of 22% and six cells of 13%, adding up to 22 + 6 × 13 = 100%
        // of the width.
        for (int r = 0; r < 2; ++r) {
            html += QStringLiteral("<tr><td width=\"22%\"><b>%1</b></td>")
                        .arg(QString::fromUtf8(heads[r]));
            for (const char* cell : table[r])
                html += QStringLiteral("<td width=\"13%\" align=\"center\">%1</td>")
                            .arg(QString::fromUtf8(cell));
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table>");
    }
    return html;
}

const char* const intervalText =
    "  Интервалом называется количество тонов между двумя нотами. Полтона - это расстояние "
    "между двумя соседними клавишами на клавиатуре ф-но, обычно между белой и чёрной "
    "клавишами, например: ре - ми бемоль, фа - фа диез, соль диез - ля, и т.д. Но есть две "
    "пары белых клавишей, интервал между которыми также равен полтона: это ми - фа и си - до.\n"
    "      Два полутона составляют тон, три - полтора тона, и т.д.";
} // namespace

ChoiceExercise intervals() {
    ChoiceExercise e;
    e.bank = intervalsBank();
    e.rightOnLast = QStringLiteral("  И1 - да, ");
    FrameData& f = e.frame;
    f.title = QStringLiteral("Интервалы");
    f.task = QStringLiteral("И1. Определите интервал");
    f.taskRect = {840, 390, 9765, 1455};
    f.taskLabelRect = {2010, 180, 5355, 375};
    f.height = 9200;
    f.texts.code = QStringLiteral("И1");
    f.texts.right = QStringLiteral(" И1 - да, ");
    f.texts.wrong = QStringLiteral(" И1 - нет, ");
    f.texts.wrongMessage =
        QStringLiteral("Ответ неверный! Посмотрите пояснение и попробуйте ещё раз");
    f.loadsRussianLayout = false;
    // The Повтор rectangle used when there is no Вопросы button; questionsButton keeps its false
    // default here.
    f.repeatRect = {7170, 120, 1005, 255};
    f.stacking = choiceStacking(true);

    // The first explanation holds only the text label; its pictures stay empty.
    ExplanationData first{QStringLiteral("Пояснение1"), {600, 2970, 9795, 1875}, {}, {}};
    first.caption = QStringLiteral("Пояснение 1");
    first.labels.append(
        {QStringLiteral("Picture1"), QString::fromUtf8(intervalText), {360, 330, 9270, 1440}});
    f.explanations.append(first);
    // The frame ends above Frame9 (0.94 of the window's height).
    ExplanationData second{QStringLiteral("Пояснение2"), {630, 4920, 10155, 3690}, {}, {}};
    second.caption = QStringLiteral("Пояснение 2");
    second.labels.append(
        {QStringLiteral("Picture11"), intervalTables(), {270, 200, 9630, 1900}, 8.25});
    second.labels.append(
        {QStringLiteral("Label3"), QStringLiteral("Примеры:"), {270, 2110, 9630, 240}});
    second.pictures.append({QStringLiteral("Picture12"), {270, 2350, 9630, 1280}, examples()});
    f.explanations.append(second);

    // Pictures are made only for questions 2 to 10; every other number has none.
    e.questionPictures = questions({
        {2, together(head(L::G, 4), head(L::F, 5))},
        {3, together(head(L::F, 4), head(L::F, 5))},
        {4, together(head(L::F, 4), head(L::C, 5))},
        {5, oneAfterTheOther(head(L::C, 5), head(L::D, 5), Duration::Quarter)},
        {6, together(head(L::G, 4), head(L::E, 5))},
        {7, together(head(L::F, 4), head(L::B, 4, -1))},
        {8, together(head(L::E, 4), head(L::G, 4, 1))},
        {9, oneAfterTheOther(head(L::E, 4), head(L::F, 4), Duration::Whole)},
        {10, together(head(L::A, 4), head(L::C, 5), Duration::Half)},
    });
    e.answersRect = {1320, 1890, 8655, 825};
    e.answersCaption = QStringLiteral("Ответы");
    // One rectangle per option, left to right in the answer panel; the last ends at 6630 + 1695 =
    // 8325, inside the panel's 8655 width.
    e.optionRects = {QRectF(420, 360, 1545, 270), QRectF(2310, 360, 1905, 270),
                     QRectF(4620, 360, 1635, 270), QRectF(6630, 360, 1695, 270)};
    return e;
}

} // namespace exercises

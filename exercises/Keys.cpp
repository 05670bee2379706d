// Тн1 "Тональности": a key signature on a treble staff; the pupil picks its
// key.

#include "exercises/ChoiceBanks.h"
#include "exercises/ChoiceData.h"
#include "exercises/Drawings.h"
#include "exercises/TheoryDrawings.h"

namespace exercises {

namespace {
using notation::StaffModel;

// Every signature on the same stretch of staff, long enough for five sharps,
// at one place under the middle of the task text.
constexpr double staffLength = 12.4;
constexpr double pictureCentre = 4687.5;
constexpr double pictureTop = 540;
constexpr double pictureHeight = 870;

StaffModel signature(int fifths) {
    StaffModel m;
    m.keyFifths = fifths;
    m.staffWidth = staffLength;
    return m;
}

// The signature of each question: sharps (F C G D A) counted up, flats
// (B E A D) counted down.
const int questionFifths[] = {0, 1, 2, 3, 4, 5, -2, -1, -3, -4};

// The second explanation: each signature with its major key and the minor key
// that shares it, sharps in the first row and flats in the second.
notation::StaffChart keyChart() {
    const struct {
        int fifths;
        const char* keys;
    } keys[] = {
        {0, "до мажор\nили ля минор"},         {1, "соль мажор\nили ми минор"},
        {2, "ре мажор\nили си минор"},         {3, "ля мажор\nили фа-диез минор"},
        {4, "ми мажор\nили до-диез минор"},    {5, "си мажор\nили соль-диез минор"},
        {-1, "фа мажор\nили ре минор"},        {-2, "си-бемоль мажор\nили соль минор"},
        {-3, "ми-бемоль мажор\nили до минор"}, {-4, "ля-бемоль мажор\nили фа минор"},
    };
    notation::StaffChart chart;
    chart.equalColumns = true;
    chart.columnGap = 0.5;
    chart.captionStyle.colour = QColor(0, 0, 192);
    chart.captionStyle.size = 1.7;
    QList<notation::ChartStaff> sharps, flats;
    for (const auto& k : keys)
        (k.fifths >= 0 ? sharps : flats).append({signature(k.fifths), QString::fromUtf8(k.keys)});
    chart.rows = {sharps, flats};
    return chart;
}
} // namespace

ChoiceExercise keys() {
    ChoiceExercise e;
    e.bank = keysBank();
    e.rightOnLast = QStringLiteral("  Тн1 - да, ");
    FrameData& f = e.frame;
    f.title = QStringLiteral("Тональности");
    f.task = QStringLiteral("Тн1. Определите тональность:");
    f.taskRect = {780, 480, 9765, 1455};
    f.taskLabelRect = {2010, 120, 5355, 375};
    f.height = 9200;
    f.texts.code = QStringLiteral("Тн1");
    f.texts.right = QStringLiteral(" Тн1 - да, ");
    f.texts.wrong = QStringLiteral(" Тн1 - нет, ");
    f.texts.wrongMessage =
        QStringLiteral("Ответ неверный! Посмотрите пояснение и попробуйте ещё раз");
    f.loadsRussianLayout = false;
    f.questionsButton = true;
    f.stacking = choiceStacking(true);

    ExplanationData first{QStringLiteral("Пояснение1"), {540, 3240, 10545, 1755}, {}, {}};
    first.caption = QStringLiteral("Пояснение1");
    first.labels.append(
        {QStringLiteral("Label3"),
         QStringLiteral("    Каждое музыкальное произведение написано в определённой тональности, "
                        "например, до мажор или фа-диез минор и т.д. Каждой тональности "
                        "соответствует определённое количество диезов или бемолей, которые "
                        "помещаются около ключа на каждой нотной строке. В произведении "
                        "тональность может изменяться, что находит отражение в количестве "
                        "диезов или бемолей около ключа. Существуют \"обратимые\" тональности "
                        "(мажор и минор), у которых количество диезов или бемолей одинаково, "
                        "например, до мажор и ля минор, фа мажор и ре минор, и т.д."),
         {120, 240, 10155, 1455}});
    f.explanations.append(first);
    ExplanationData second{QStringLiteral("Пояснение2"), {510, 5190, 10605, 3465}, {}, {}};
    second.caption = QStringLiteral("Пояснение2");
    second.pictures.append({QStringLiteral("Picture100"), {480, 180, 9645, 2940}, keyChart()});
    f.explanations.append(second);

    QList<StaffModel> staves;
    for (int fifths : questionFifths)
        staves.append(signature(fifths));
    QList<StaffModel*> all;
    for (StaffModel& m : staves)
        all.append(&m);
    showAlike(all);
    for (int n = 1; n <= staves.size(); ++n)
        e.questionPictures.insert(n,
                                  centredPicture(QStringLiteral("Picture%1").arg(n), staves[n - 1],
                                                 pictureCentre, pictureTop, pictureHeight));
    e.answersRect = {1140, 1980, 8655, 825};
    e.answersCaption = QStringLiteral("Ответ");
    e.optionRects = {QRectF(420, 360, 1545, 270), QRectF(2310, 360, 1905, 270),
                     QRectF(4620, 360, 1635, 270), QRectF(6630, 360, 1695, 270)};
    return e;
}

} // namespace exercises

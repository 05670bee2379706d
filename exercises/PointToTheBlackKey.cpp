// К4 "Укажите клавишу (2)": the pupil is given a black key's name, as a sharp
// or as a flat, and clicks any black key of that name on a keyboard of four
// octaves.

#include "exercises/Keyboards.h"
#include "exercises/PointingData.h"

#include <QHash>

namespace exercises {

namespace {
using notation::Letter;
using notation::pitch;

// The black keys from left to right, each named after the white key on its
// right, with its design place in зад2 and the questions it answers.
struct Key {
    const char* name;
    double left, top;
    QList<int> answerSet;
};
const Key keys[] = {
    {"E", 480, 550, {1, 2}},    {"G", 1080, 570, {3, 4}},   {"A", 1470, 570, {5, 6}},
    {"B", 1860, 570, {7, 8}},   {"D", 2460, 570, {9, 10}},  {"E1", 2850, 570, {1, 2}},
    {"G1", 3510, 570, {3, 4}},  {"A1", 3930, 570, {5, 6}},  {"B1", 4320, 570, {7, 8}},
    {"D1", 4890, 570, {9, 10}}, {"E2", 5280, 570, {1, 2}},  {"G2", 5940, 570, {3, 4}},
    {"A2", 6330, 570, {5, 6}},  {"B2", 6750, 570, {7, 8}},  {"D2", 7320, 570, {9, 10}},
    {"E3", 7740, 570, {1, 2}},  {"G3", 8370, 570, {3, 4}},  {"A3", 8760, 570, {5, 6}},
    {"B3", 9180, 570, {7, 8}},  {"D3", 9750, 570, {9, 10}},
};
constexpr double keyWidth = 195;
constexpr double keyHeight = 915;

// The keyboard picture "Picture2" in зад2.
const QRectF keyboardRect{420, 480, 9615, 1695};

// The first keys clear the borders of some of their neighbours.
const QHash<QString, QStringList> clearing{
    {"E", {"G"}}, {"G", {"A"}}, {"A", {"B", "G"}}, {"B", {"A"}}};

const char* const names[] = {"ми бемоль", "ре диез",   "соль бемоль", "фа диез",   "ля бемоль",
                             "соль диез", "си бемоль", "ля диез",     "ре бемоль", "до диез"};

// Twenty-seven white keys from ми to до four octaves higher, cut through a ре
// at each end, and the twenty black keys between them.
notation::KeyboardModel fourOctaves() {
    notation::KeyboardModel m = keyboard(pitch(Letter::D, 2), pitch(Letter::D, 6));
    m.firstShown = 0.5;
    m.lastShown = 0.5;
    fitKeysTo(m, keyboardRect.width() / keyboardRect.height());
    return m;
}

// The explanation: the black keys of one octave with both their names over
// them, in two rows whose pointer lines pass between the names of the row
// under them; до диез outlined in red; under the keys what a sharp and a flat
// do.
notation::KeyboardModel namedBlackKeys() {
    notation::KeyboardModel m = keyboard(pitch(Letter::A, 3), pitch(Letter::F, 5), 3.8);
    m.labelStyle.size = 0.5;
    const struct {
        Letter left;
        double shift;
    } names[] = {
        {Letter::C, -0.5}, {Letter::D, 0}, {Letter::F, 0}, {Letter::G, 0.5}, {Letter::A, 1}};
    for (const auto& n : names) {
        const int key = pitch(n.left, 4, 1).midi();
        m.labels.append(
            notation::KeyLabel(key, sharpName(key) + QStringLiteral(" или\n") + flatName(key),
                               explanationBlue, askedRed, QPointF(n.shift, 0)));
    }
    m.outlines.append({pitch(Letter::C, 4, 1).midi(), askedRed, 0.12});
    notation::TextStyle style = m.labelStyle;
    style.colour = explanationBlue;
    m.captions.append(
        {QPointF(-3, m.whiteLength + 0.45),
         QStringLiteral("Диез повышает ноту на полтона, т. е. вправо, а бемоль понижает ноту на "
                        "полтона, т. е. влево.\n"
                        "Одна и та же чёрная клавиша — диез белой клавиши слева от неё и бемоль "
                        "белой клавиши справа."),
         style});
    return m;
}
} // namespace

PointingExercise pointToTheBlackKey() {
    PointingExercise e;
    FrameData& f = e.frame;
    f.titleName = QStringLiteral("Заголовок");
    f.title = QStringLiteral("Клавиатура фортепиано");
    f.task = QStringLiteral("K4. Укажите клавишу"); // a Latin K
    f.taskLabelRect = {3570, 180, 1965, 240};
    f.height = 7800;
    f.texts.code = QStringLiteral("K4");
    f.texts.right = QStringLiteral(" K4 - да,");
    f.texts.wrong = QStringLiteral(" K4 - нет,");
    f.repeatRect = {7170, 120, 1005, 255};

    ExplanationData explanation{QStringLiteral("Пояснение1"), {300, 3780, 10395, 3285}, {}, {}};
    explanation.pictures.append(
        {QStringLiteral("Picture1"), {210, 300, 9870, 2910}, namedBlackKeys()});
    f.explanations.append(explanation);

    e.taskPanel = false;
    e.targetsRect = {300, 510, 10485, 2685};
    const notation::KeyboardModel board = fourOctaves();
    e.background = {QStringLiteral("Picture2"), keyboardRect, board};
    e.labels.append({QStringLiteral("Label4"),
                     QStringLiteral("Здесь представлена часть клавиатуры фортепиано. Заданных "
                                    "клавишей тут несколько. Укажите любую из них"),
                     {210, 2280, 10035, 240}});
    AskedNameData asked;
    asked.label = {QStringLiteral("Label3"), QString(), {5550, 180, 165, 240}};
    asked.inTask = false;
    e.askedNames.append(asked);

    const QList<int> blacks = keysOf(board, true);
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) {
        TargetData t;
        t.name = QString::fromLatin1(keys[i].name);
        t.rect = {keys[i].left, keys[i].top, keyWidth, keyHeight};
        t.covers = blacks.value(i, -1);
        t.answerSet = keys[i].answerSet;
        t.clears = clearing.value(t.name);
        e.targets.append(t);
    }
    for (int n = 1; n <= 10; ++n)
        e.bank.append({n, QString::fromUtf8(names[n - 1])});
    return e;
}

} // namespace exercises

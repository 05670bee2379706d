// К2 "Укажите клавишу": the pupil is given a syllable and clicks any white key
// of that name on a keyboard of 25 white keys, from фа to the си three and a
// half octaves higher.

#include "exercises/Keyboards.h"
#include "exercises/PointingData.h"

namespace exercises {

namespace {
using notation::Letter;
using notation::pitch;

// The keys from left to right with their design rectangles in зад2; together
// they make the keyboard picture.
struct Key {
    const char* name;
    QRectF rect;
};
const Key keys[] = {
    {"F", {700, 660, 345, 1620}},   {"G", {1050, 630, 375, 1650}},  {"A", {1420, 630, 375, 1650}},
    {"B", {1800, 640, 345, 1665}},  {"C", {2160, 630, 330, 1680}},  {"D", {2460, 630, 375, 1650}},
    {"E", {2830, 650, 345, 1665}},  {"F1", {3170, 665, 345, 1620}}, {"G1", {3510, 630, 375, 1650}},
    {"A1", {3900, 630, 375, 1650}}, {"B1", {4290, 645, 345, 1665}}, {"C1", {4650, 635, 330, 1680}},
    {"D1", {4950, 630, 375, 1650}}, {"E1", {5325, 645, 345, 1665}}, {"F2", {5670, 665, 345, 1620}},
    {"G2", {6030, 630, 375, 1650}}, {"A2", {6390, 630, 375, 1650}}, {"B2", {6780, 640, 345, 1665}},
    {"C2", {7140, 635, 330, 1680}}, {"D2", {7440, 630, 375, 1650}}, {"E2", {7815, 645, 345, 1665}},
    {"F3", {8145, 660, 345, 1620}}, {"G3", {8490, 635, 375, 1650}}, {"A3", {8880, 635, 375, 1650}},
    {"B3", {9250, 650, 345, 1665}},
};
// Where the keys lie together in зад2.
const QRectF keyboardRect{700, 630, 8895, 1680};

// The questions, one per syllable, from фа on: the first key answers question 1.
const char* const syllables[] = {"фа", "соль", "ля", "си", "до", "ре", "ми"};

notation::KeyboardModel keys25() {
    notation::KeyboardModel m = keyboard(pitch(Letter::F, 2), pitch(Letter::B, 5));
    fitKeysTo(m, keyboardRect.width() / keyboardRect.height());
    return m;
}

// The explanation: nineteen white keys from ми to си with their syllables, a
// line between each си and the до after it, and a word on what is shown.
notation::KeyboardModel namedKeys() {
    notation::KeyboardModel m = keyboard(pitch(Letter::E, 3), pitch(Letter::B, 5), 4.2);
    m.octaveLines = true;
    m.labelStyle.size = 0.48;
    nameWhiteKeys(m, false);
    notation::TextStyle style = m.labelStyle;
    style.size = 0.55;
    style.colour = explanationBlue;
    m.captions.append({QPointF(0, m.whiteLength + 1.15),
                       QStringLiteral("Здесь, как и в упражнении, показана только часть "
                                      "клавиатуры, около трёх октав.\n"
                                      "У настоящего фортепиано семь октав с лишним."),
                       style});
    return m;
}
} // namespace

PointingExercise pointToTheKey() {
    PointingExercise e;
    FrameData& f = e.frame;
    f.titleName = QStringLiteral("Заголовок");
    f.title = QStringLiteral("Клавиатура фортепиано");
    f.task = QStringLiteral("K2. Укажите клавишу"); // a Latin K
    f.taskLabelRect = {3240, 210, 1965, 240};
    f.height = 7800;
    f.texts.code = QStringLiteral("K2");
    f.texts.right = QStringLiteral(" K2 - да,");
    f.texts.wrong = QStringLiteral(" K2 - нет,");
    f.repeatRect = {7170, 120, 1005, 255};

    ExplanationData explanation{QStringLiteral("Пояснение1"), {450, 4140, 10305, 2775}, {}, {}};
    explanation.pictures.append({QStringLiteral("Picture2"), {180, 210, 10065, 2415}, namedKeys()});
    f.explanations.append(explanation);

    e.taskPanel = false;
    e.targetsRect = {540, 540, 10275, 2835};
    const notation::KeyboardModel board = keys25();
    e.background = {QStringLiteral("keyboard"), keyboardRect, board};
    const QString hint = QStringLiteral("Здесь представлена часть клавиатуры фортепиано. "
                                        "Клавишей         тут несколько. Укажите любую из них");
    e.labels.append({QStringLiteral("Label4"), hint, {150, 2430, 9585, 240}});
    AskedNameData heading;
    heading.label = {QStringLiteral("Label3"), QString(), {5280, 210, 165, 240}};
    heading.inTask = false;
    AskedNameData inHint;
    inHint.label = {QStringLiteral("Label5"), QString(), {5880, 2430, 435, 240}};
    inHint.inTask = false;
    inHint.centred = true;
    inHint.inGapOf = QStringLiteral("Label4");
    e.askedNames = {heading, inHint};

    const QList<int> whites = keysOf(board, false);
    const int count = static_cast<int>(std::size(keys));
    for (int i = 0; i < count; ++i) {
        TargetData t;
        t.name = QString::fromLatin1(keys[i].name);
        t.rect = keys[i].rect;
        t.covers = whites.value(i, -1);
        t.answerSet = {i % 7 + 1};
        if (i > 0)
            t.clears << QString::fromLatin1(keys[i - 1].name);
        if (i + 1 < count)
            t.clears << QString::fromLatin1(keys[i + 1].name);
        e.targets.append(t);
    }
    // The last key writes its texts in English.
    e.targets.last().rightText = QStringLiteral(" K2 - yes,");
    e.targets.last().wrongText = QStringLiteral(" K2 - no,");
    for (int n = 1; n <= 7; ++n)
        e.bank.append({n, QString::fromUtf8(syllables[n - 1])});
    return e;
}

} // namespace exercises

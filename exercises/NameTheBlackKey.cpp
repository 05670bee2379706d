// К3 "Назовите клавишу (2)": a keyboard of three octaves with every key of one
// black-key note red; the pupil types its name as a sharp or as a flat.

#include "exercises/Drawings.h"
#include "exercises/Keyboards.h"

namespace exercises {

namespace {
using notation::Letter;
using notation::pitch;

// The question pictures (458 x 120 pixels) and their top in the task panel.
constexpr double pictureHeight = 1800;
constexpr double pictureTop = 480;

// A question: the black key right of a white key; its picture is named after
// that white key.
TypedQuestion question(int number, Letter left) {
    notation::KeyboardModel m = keyboard(pitch(Letter::E, 3), pitch(Letter::B, 5));
    const int key = pitch(left, 4, 1).midi();
    colourEvery(m, pitchClass(key));
    const PictureData picture = questionPicture(
        QString(QLatin1Char("CDEFGAB"[static_cast<int>(left)])), m, pictureTop, pictureHeight);
    return {number, picture, {sharpName(key), flatName(key)}};
}

// The explanation: the black keys of a stretch of keyboard named over it, one
// of each, with a line down to the key; under it what a sharp and a flat do.
notation::KeyboardModel namedBlackKeys() {
    notation::KeyboardModel m = keyboard(pitch(Letter::C, 3), pitch(Letter::E, 5), 4);
    m.labelStyle.size = 0.5;
    const Letter lefts[] = {Letter::D, Letter::G, Letter::C, Letter::F, Letter::A};
    const int octaves[] = {3, 3, 4, 4, 4};
    for (int i = 0; i < 5; ++i) {
        const int key = pitch(lefts[i], octaves[i], 1).midi();
        m.labels.append(
            notation::KeyLabel(key, sharpName(key) + QStringLiteral(" или\n") + flatName(key),
                               explanationBlue, askedRed));
    }
    notation::TextStyle style = m.labelStyle;
    style.colour = explanationBlue;
    m.captions.append(
        {QPointF(-2, m.whiteLength + 0.45),
         QStringLiteral("Диез повышает ноту на полтона, т. е. вправо, а бемоль понижает ноту на "
                        "полтона, т. е. влево.\n"
                        "Одна и та же чёрная клавиша может быть как диезом, так и бемолем, но от "
                        "разных белых клавиш."),
         style});
    return m;
}
} // namespace

TypedExercise nameTheBlackKey() {
    TypedExercise e;
    FrameData& f = e.frame;
    f.titleName = QStringLiteral("Заголовок");
    f.title = QStringLiteral("Клавиатура фортепиано");
    f.task = QStringLiteral("K3. Назовите клавишу"); // a Latin K
    f.taskRect = {690, 420, 9465, 2355};
    f.taskLabelRect = {3615, 180, 2055, 240};
    f.taskPoints = 9.75;
    f.height = 9000;
    f.texts.code = QStringLiteral("K3");
    f.texts.right = QStringLiteral(" K3 - да,");
    f.texts.wrong = QStringLiteral(" K3 - нет,");
    f.texts.giveUp = QStringLiteral(" K3 - пропуск, ");
    f.texts.wrongMessage =
        QStringLiteral("Ответ неверный! Посмотрите пояснение и попробуйте ещё раз");
    f.repeatRect = {7170, 120, 1005, 255};

    ExplanationData explanation{QStringLiteral("Пояснение1"), {450, 3180, 10395, 3615}, {}, {}};
    explanation.pictures.append(
        {QStringLiteral("Picture1"), {210, 300, 9870, 2910}, namedBlackKeys()});
    f.explanations.append(explanation);

    e.answersRect = {2190, 3720, 6585, 885};
    e.answerLabels.append({QStringLiteral("Label3"),
                           QStringLiteral("Примеры ответа: до диез или си бемоль"),
                           {1680, 570, 3645, 240}});
    e.bank = {question(1, Letter::A), question(2, Letter::D), question(3, Letter::G),
              question(4, Letter::F), question(5, Letter::C)};
    return e;
}

} // namespace exercises

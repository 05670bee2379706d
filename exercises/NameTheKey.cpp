// К1 "Назовите клавишу": a keyboard of three octaves from ми with every key of
// one white-key note red; the pupil types the note's syllable.

#include "exercises/Drawings.h"
#include "exercises/Keyboards.h"

namespace exercises {

namespace {
using notation::Letter;
using notation::pitch;

// The question pictures (461 x 120 pixels) and their top in the task panel.
constexpr double pictureHeight = 1800;
constexpr double pictureTop = 600;

// Nineteen white keys, from ми to си three times.
notation::KeyboardModel threeOctaves() {
    return keyboard(pitch(Letter::E, 3), pitch(Letter::B, 5));
}

TypedQuestion question(int number, Letter letter, const char* answer) {
    notation::KeyboardModel m = threeOctaves();
    colourEvery(m, pitchClass(pitch(letter, 4).midi()));
    const PictureData picture = questionPicture(
        QString(QLatin1Char("CDEFGAB"[static_cast<int>(letter)])), m, pictureTop, pictureHeight);
    return {number, picture, {QString::fromUtf8(answer)}};
}

// The explanation: the same keyboard with every white key's syllable and
// letter under it.
notation::KeyboardModel namedKeys() {
    notation::KeyboardModel m = threeOctaves();
    m.labelStyle.size = 0.45;
    nameWhiteKeys(m, true);
    return m;
}
} // namespace

TypedExercise nameTheKey() {
    TypedExercise e;
    FrameData& f = e.frame;
    f.titleName = QStringLiteral("Заголовок");
    f.title = QStringLiteral("Клавиатура фортепиано");
    f.task = QStringLiteral("К1. Назовите клавишу"); // a Cyrillic К here
    f.taskRect = {660, 420, 9465, 2595};
    f.taskLabelRect = {3630, 180, 2025, 240};
    f.taskPoints = 9.75;
    f.height = 8500;
    f.texts.code = QStringLiteral("K1"); // a Latin K in the log and the summary
    f.texts.right = QStringLiteral(" K1 - да,");
    f.texts.wrong = QStringLiteral(" K1 - нет,");
    f.texts.giveUp = QStringLiteral(" K1 - пропуск, ");
    f.texts.wrongMessage =
        QStringLiteral("Ответ неверный! Посмотрите пояснение и попробуйте ещё раз");
    f.repeatRect = {7170, 120, 1005, 255};

    ExplanationData explanation{QStringLiteral("Пояснение1"), {420, 4380, 9675, 3015}, {}, {}};
    explanation.pictures.append({QStringLiteral("Picture1"), {1260, 270, 6900, 2235}, namedKeys()});
    f.explanations.append(explanation);

    e.answersRect = {2220, 3090, 6585, 1065};
    e.answerLabels.append(
        {QStringLiteral("Label3"), QStringLiteral("Пример ответа: ре"), {1560, 600, 1650, 240}});
    e.bank = {
        question(1, Letter::A, "ля"),   question(2, Letter::B, "си"), question(3, Letter::C, "до"),
        question(4, Letter::D, "ре"),   question(5, Letter::E, "ми"), question(6, Letter::F, "фа"),
        question(7, Letter::G, "соль"),
    };
    return e;
}

} // namespace exercises

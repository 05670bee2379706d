// Н3 "Назовите ноту" (2): one whole note with a sharp or a flat on a treble
// staff, named by its syllable and "диез" or "бемоль".

#include "exercises/Drawings.h"

namespace exercises {

namespace {
using notation::Accidental;
using notation::Letter;
using notation::Pitch;
using notation::pitch;

// The question pictures: design height, and top in the task panel.
constexpr double pictureHeight = 1080;
constexpr double pictureTop = 570;

const QColor darkBlue{0, 0, 192};

Accidental signOf(const Pitch& p) {
    return p.alteration > 0 ? Accidental::Sharp : Accidental::Flat;
}

notation::StaffModel oneNote(const Pitch& p) {
    notation::StaffModel m;
    m.clef = notation::Clef::Treble;
    m.staffWidth = 8.6;
    m.add(notation::note(p, notation::Duration::Whole, signOf(p)).at(6.2));
    // The same extent for every question, from above the flat over the
    // highest note to below the clef, so the staff stands still from one
    // question to the next.
    m.frame = QRectF(-0.5, -3.4, 9.6, 9.85);
    m.background = paper;
    return m;
}

// The explanation: every note of the questions, each with its sign and its
// name in two lines, and what the signs do, the natural drawn as a sign.
notation::StaffModel namedSigns() {
    notation::StaffModel m;
    m.spacing = 1.4;
    const Pitch notes[] = {
        pitch(Letter::C, 4, 1),  pitch(Letter::D, 4, -1), pitch(Letter::E, 4, -1),
        pitch(Letter::F, 4, 1),  pitch(Letter::G, 4, 1),  pitch(Letter::A, 4, -1),
        pitch(Letter::B, 4, -1), pitch(Letter::C, 5, 1),  pitch(Letter::D, 5, 1),
        pitch(Letter::E, 5, -1), pitch(Letter::F, 5, 1),  pitch(Letter::A, 5, -1)};
    for (const Pitch& p : notes)
        m.add(notation::note(p, notation::Duration::Whole, signOf(p))
                  .label(notation::russianName(p).replace(QLatin1Char(' '), QLatin1Char('\n'))));
    m.add(notation::bar(notation::BarKind::Final));
    notation::Caption text;
    text.text = QStringLiteral(
        "Диез повышает ноты на полтона (на клавиатуре - вправо), а бемоль понижает на полтона "
        "(влево). Диез и бемоль распространяются на все такие же ноты в пределах одного такта. "
        "Для отмены диеза или бемоля перед нотой ставится знак бекар (♮).");
    text.style.colour = darkBlue;
    text.style.size = 1.45;
    text.topLeft = QPointF(0, 0.5);
    text.underLabels = true;
    text.width = 93;
    m.captions.append(text);
    m.background = paper;
    return m;
}

TypedQuestion question(int number, const Pitch& p, const char* answer) {
    const PictureData picture = questionPicture(QStringLiteral("Picture%1").arg(number), oneNote(p),
                                                pictureTop, pictureHeight);
    return {number, picture, {QString::fromUtf8(answer)}};
}
} // namespace

TypedExercise nameTheSharpOrFlat() {
    TypedExercise e;
    FrameData& f = e.frame;
    f.title = QStringLiteral("Нотный стан");
    f.task = QStringLiteral("Н3. Назовите ноту");
    f.taskRect = {780, 480, 9765, 1695};
    f.taskLabelRect = {2010, 180, 5355, 375};
    f.height = 7800;
    f.texts.code = QStringLiteral("Н3");
    f.texts.right = QStringLiteral(" Н3 - да,");
    f.texts.wrong = QStringLiteral(" Н3 - нет,");
    f.texts.giveUp = QStringLiteral(" Н3 - пропуск, ");
    f.texts.wrongMessage =
        QStringLiteral("Ответ неверный! Посмотрите пояснение и попробуйте ещё раз");
    f.questionsButton = true;

    ExplanationData explanation{QStringLiteral("Пояснение1"), {210, 4290, 10725, 2595}, {}, {}};
    explanation.pictures.append({QStringLiteral("Picture1"), {60, 210, 10590, 2340}, namedSigns()});
    f.explanations.append(explanation);

    e.answersRect = {1980, 2520, 6585, 1125};
    e.answerLabels.append({QStringLiteral("Label4"),
                           QStringLiteral("Примеры: ля бемоль или фа диез"),
                           {1785, 630, 3045, 240}});
    e.bank = {
        question(2, pitch(Letter::B, 4, -1), "си бемоль"),
        question(3, pitch(Letter::A, 5, -1), "ля бемоль"),
        question(4, pitch(Letter::E, 5, -1), "ми бемоль"),
        question(5, pitch(Letter::D, 4, -1), "ре бемоль"),
        question(6, pitch(Letter::C, 4, 1), "до диез"),
        question(7, pitch(Letter::A, 4, -1), "ля бемоль"),
        question(8, pitch(Letter::D, 5, 1), "ре диез"),
        question(9, pitch(Letter::F, 5, 1), "фа диез"),
        question(10, pitch(Letter::G, 4, 1), "соль диез"),
        question(11, pitch(Letter::F, 4, 1), "фа диез"),
        question(12, pitch(Letter::C, 5, 1), "до диез"),
        question(13, pitch(Letter::E, 4, -1), "ми бемоль"),
    };
    return e;
}

} // namespace exercises

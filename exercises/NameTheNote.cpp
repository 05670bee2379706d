// Н1 "Назовите ноту": one whole note on a treble staff, named by its syllable.

#include "exercises/Drawings.h"
#include "exercises/TrebleScale.h"

namespace exercises {

namespace {
using notation::Letter;
using notation::Pitch;
using notation::pitch;

// The question pictures: design height, and top in the task panel.
constexpr double pictureHeight = 1215;
constexpr double pictureTop = 450;

// Draws a treble staff holding only the asked note, always at 5.6 along a staff 8 wide, so the
// questions' pictures differ only in the note's height.
notation::StaffModel oneNote(const Pitch& p) {
    notation::StaffModel m;
    m.clef = notation::Clef::Treble;
    m.staffWidth = 8;
    m.add(notation::note(p).at(5.6));
    // The same extent for every question, from above the clef to below it, so
    // the staff stands still from one question to the next.
    m.frame = QRectF(-0.5, -2.15, 9, 8.45);
    m.background = paper;
    return m;
}

// The explanation: every note of the questions and си flat, named.
notation::StaffModel labelledScale() {
    // Lists the thirteen pitches from до of octave 4 up to ля of octave 5 in rising order; си flat
    // is in the explanation but no question asks it.
    return labelledTrebleScale({pitch(Letter::C, 4), pitch(Letter::D, 4), pitch(Letter::E, 4),
                                pitch(Letter::F, 4), pitch(Letter::G, 4), pitch(Letter::A, 4),
                                pitch(Letter::B, 4, -1), pitch(Letter::B, 4), pitch(Letter::C, 5),
                                pitch(Letter::D, 5), pitch(Letter::E, 5), pitch(Letter::F, 5),
                                pitch(Letter::A, 5)},
                               0.9);
}

// Builds one question: the picture is named after the question number, e.g. question 5 gives
// "Picture5", and the pupil's typed syllable is checked against the single accepted string decoded
// from UTF-8.
TypedQuestion question(int number, const Pitch& p, const char* answer) {
    const PictureData picture = questionPicture(QStringLiteral("Picture%1").arg(number), oneNote(p),
                                                pictureTop, pictureHeight);
    return {number, picture, {QString::fromUtf8(answer)}};
}
} // namespace

TypedExercise nameTheNote() {
    TypedExercise e;
    FrameData& f = e.frame;
    f.title = QStringLiteral("Нотный стан");
    f.task = QStringLiteral("Н1. Назовите ноту");
    f.taskRect = {690, 480, 9765, 1695};
    f.taskLabelRect = {2010, 180, 5355, 375};
    // The frame's height, in the same twip units as the rectangles.
    f.height = 7800;
    f.texts.code = QStringLiteral("Н1");
    f.texts.right = QStringLiteral(" Н1 - да,");
    f.texts.wrong = QStringLiteral(" Н1 - нет,");
    f.texts.giveUp = QStringLiteral(" Н1 - пропуск, ");
    f.texts.wrongMessage = QStringLiteral("Ответ неверный! Посмотрите пояснение");
    // The questions button is turned on here and placed by questionsRect on the next line.
    f.questionsButton = true;
    f.questionsRect = {3870, 120, 1245, 240};

    // The explanation starts with empty picture and label lists, which the two appends below fill.
    ExplanationData explanation{QStringLiteral("Пояснение1"), {300, 3360, 10605, 2715}, {}, {}};
    explanation.pictures.append(
        {QStringLiteral("Picture1"), {150, 330, 10305, 1695}, labelledScale()});
    explanation.labels.append(
        {QStringLiteral("Label3"),
         QStringLiteral("   Здесь ноты записаны в ключе \"соль\", который используется для записи "
                        "партий правой руки ф-но, аккордеона и баяна, гитары, скрипки, трубы, "
                        "флейты, высоких голосов солистов (тенор, сопрано) и др."),
         {240, 2070, 10185, 555}});
    f.explanations.append(explanation);

    e.answersRect = {1890, 2520, 6585, 645};
    // Numbers run from 2 to 13, so the question pictures are Picture2 to Picture13 and none shares
    // the name Picture1 with the explanation's picture. Each of the twelve pitches is asked once,
    // so ми, фа, ре, ля and до each come twice, in two octaves.
    e.bank = {
        question(2, pitch(Letter::G, 4), "соль"), question(3, pitch(Letter::D, 5), "ре"),
        question(4, pitch(Letter::A, 5), "ля"),   question(5, pitch(Letter::C, 5), "до"),
        question(6, pitch(Letter::E, 5), "ми"),   question(7, pitch(Letter::F, 4), "фа"),
        question(8, pitch(Letter::B, 4), "си"),   question(9, pitch(Letter::E, 4), "ми"),
        question(10, pitch(Letter::F, 5), "фа"),  question(11, pitch(Letter::D, 4), "ре"),
        question(12, pitch(Letter::A, 4), "ля"),  question(13, pitch(Letter::C, 4), "до"),
    };
    return e;
}

} // namespace exercises

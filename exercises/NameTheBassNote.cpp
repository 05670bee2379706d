// Н5 "Назовите ноту" (3): one whole note on a bass staff, named by its
// syllable.

#include "exercises/BassScale.h"
#include "exercises/Drawings.h"

namespace exercises {

namespace {
using notation::Letter;
using notation::Pitch;
using notation::pitch;

// The question pictures: design height, and top in the task panel.
constexpr double pictureHeight = 1020;
constexpr double pictureTop = 630;

notation::StaffModel oneNote(const Pitch& p) {
    notation::StaffModel m;
    m.clef = notation::Clef::Bass;
    m.staffWidth = 8;
    m.add(notation::note(p).at(5.6));
    // The same extent for every question, from the ledger line above to the
    // one below, so the staff stands still from one question to the next.
    m.frame = QRectF(-0.5, -2.15, 9, 8.45);
    m.background = paper;
    return m;
}

TypedQuestion question(int number, const Pitch& p, const char* answer) {
    const PictureData picture = questionPicture(QStringLiteral("Picture%1").arg(number), oneNote(p),
                                                pictureTop, pictureHeight);
    return {number, picture, {QString::fromUtf8(answer)}};
}
} // namespace

TypedExercise nameTheBassNote() {
    TypedExercise e;
    FrameData& f = e.frame;
    f.title = QStringLiteral("Нотный стан");
    f.task = QStringLiteral("Н5. Назовите ноту");
    f.taskRect = {780, 480, 9765, 1695};
    f.taskLabelRect = {2010, 180, 5355, 375};
    f.height = 7800;
    // The right text starts with a Latin N, the other two with a Cyrillic Н;
    // the summary lists use the Cyrillic code.
    f.texts.code = QStringLiteral("Н5");
    f.texts.right = QStringLiteral(" N5 - yes,");
    f.texts.wrong = QStringLiteral(" Н5 - no,");
    f.texts.giveUp = QStringLiteral(" Н5 - cancel, ");
    f.texts.wrongMessage =
        QStringLiteral("Ответ неверный! Посмотрите пояснение и попробуйте ещё раз");
    f.questionsButton = true;

    ExplanationData explanation{QStringLiteral("Пояснение1"), {210, 4470, 10605, 2475}, {}, {}};
    explanation.pictures.append(
        {QStringLiteral("Picture1"), {660, 300, 9075, 1845}, labelledBassScale()});
    f.explanations.append(explanation);

    e.answersRect = {1980, 2520, 6585, 645};
    e.bank = {
        question(2, pitch(Letter::C, 4), "до"),    question(3, pitch(Letter::E, 3), "ми"),
        question(4, pitch(Letter::A, 2), "ля"),    question(5, pitch(Letter::G, 2), "соль"),
        question(6, pitch(Letter::D, 3), "ре"),    question(7, pitch(Letter::A, 3), "ля"),
        question(8, pitch(Letter::F, 3), "фа"),    question(9, pitch(Letter::E, 2), "ми"),
        question(10, pitch(Letter::B, 2), "си"),   question(11, pitch(Letter::C, 3), "до"),
        question(12, pitch(Letter::G, 3), "соль"), question(13, pitch(Letter::F, 2), "фа"),
    };
    return e;
}

} // namespace exercises

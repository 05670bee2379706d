// Н2 "Укажите ноту": the pupil is given a note's syllable or letter and
// clicks that note among thirteen whole notes on a treble staff.

#include "exercises/Drawings.h"
#include "exercises/PointingData.h"
#include "exercises/StaffTargets.h"
#include "exercises/TrebleScale.h"

namespace exercises {

namespace {
using notation::Letter;
using notation::pitch;

// The staff picture "Picture1" in зад2: the staff's top line lies 265 twips
// under the picture's top edge, 107 twips from line to line.
const TargetStaff staffPlace{{90, 240, 10215, 1155}, 107, 265};

// The thirteen notes from left to right: the target over each, its design
// rectangle in зад2 (its centre is where the note is engraved) and the
// questions it answers.
const QList<NotePlace> places = {
    {"D", pitch(Letter::D, 4), {1440, 870, 240, 195}, {2, 9}},
    {"B", pitch(Letter::B, 4), {2130, 650, 285, 150}, {7}},
    {"E", pitch(Letter::E, 4), {2820, 860, 285, 150}, {3, 10}},
    {"A1", pitch(Letter::A, 5), {3150, 330, 345, 180}, {6, 13}},
    {"G", pitch(Letter::G, 4), {4080, 750, 285, 150}, {5, 12}},
    {"C", pitch(Letter::C, 4), {4920, 960, 345, 180}, {1, 8}},
    {"F1", pitch(Letter::F, 5), {5490, 430, 285, 150}, {4, 11}},
    {"D1", pitch(Letter::D, 5), {6090, 540, 285, 150}, {2, 9}},
    {"F", pitch(Letter::F, 4), {6930, 800, 255, 180}, {4, 11}},
    {"G1", pitch(Letter::G, 5), {7200, 360, 240, 195}, {5, 12}},
    {"A", pitch(Letter::A, 4), {7860, 690, 255, 180}, {6, 13}},
    {"C1", pitch(Letter::C, 5), {8730, 590, 255, 180}, {1, 8}},
    {"E1", pitch(Letter::E, 5), {9570, 480, 255, 180}, {3, 10}},
};

// The explanation: the notes from до of the first octave to ля of the second
// as a rising scale, each with its syllable and letter, си flat and си
// natural side by side, and an arrow at the clef.
notation::StaffModel labelledScale() {
    notation::StaffModel m = labelledTrebleScale(
        {pitch(Letter::C, 4), pitch(Letter::D, 4), pitch(Letter::E, 4), pitch(Letter::F, 4),
         pitch(Letter::G, 4), pitch(Letter::A, 4), pitch(Letter::B, 4, -1), pitch(Letter::B, 4),
         pitch(Letter::C, 5), pitch(Letter::D, 5), pitch(Letter::E, 5), pitch(Letter::F, 5),
         pitch(Letter::G, 5), pitch(Letter::A, 5)},
        0.85);
    m.arrows.append({QPointF(-2.6, -1.6), QPointF(0.4, 0.6), QColor(192, 0, 0)});
    return m;
}

PointingQuestion question(int number, const char* text) {
    return {number, QString::fromUtf8(text)};
}
} // namespace

PointingExercise pointToTheNote() {
    PointingExercise e;
    FrameData& f = e.frame;
    f.titleName = QStringLiteral("Заголовок");
    f.title = QStringLiteral("Нотный стан");
    f.task = QStringLiteral("Н2. Укажите ноту");
    f.taskRect = {2610, 600, 6585, 585};
    f.taskLabelRect = {2580, 210, 1575, 240};
    f.height = 7800;
    f.texts.code = QStringLiteral("N2");
    f.texts.right = QStringLiteral(" N2 - yes,");
    f.texts.wrong = QStringLiteral(" N2 - no,");
    f.questionsButton = true;

    ExplanationData explanation{QStringLiteral("Пояснение1"), {180, 3930, 10605, 2715}, {}, {}};
    explanation.pictures.append(
        {QStringLiteral("Picture2"), {150, 330, 10305, 1695}, labelledScale()});
    explanation.labels.append(
        {QStringLiteral("Label3"),
         QStringLiteral("   Здесь ноты записаны в ключе \"соль\", который используется для записи "
                        "партий правой руки ф-но, аккордеона и баяна, гитары, скрипки, трубы, "
                        "флейты, высоких голосов солистов (тенор, сопрано) и др."),
         {240, 2070, 10185, 555}});
    f.explanations.append(explanation);

    e.targetsRect = {360, 1260, 10515, 1785};
    e.background = {QStringLiteral("Picture1"), staffPlace.rect,
                    staffUnderTargets(staffPlace, places)};
    AskedNameData asked;
    asked.label = {QStringLiteral("Label2"), QString(), {4230, 210, 165, 240}};
    e.askedNames.append(asked);
    e.targets = targetsOver(places);
    e.bank = {question(1, "до"),   question(2, "ре"), question(3, "ми"), question(4, "фа"),
              question(5, "соль"), question(6, "ля"), question(7, "си"), question(8, "C"),
              question(9, "D"),    question(10, "E"), question(11, "F"), question(12, "G"),
              question(13, "A")};
    return e;
}

} // namespace exercises

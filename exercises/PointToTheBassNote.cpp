// Н6 "Укажите ноту" (3): Н2 on a bass staff. The pupil is given a note's
// syllable or letter and clicks that note among thirteen whole notes, which
// stand at the places of Н2's notes and so are other notes.

#include "exercises/BassScale.h"
#include "exercises/Drawings.h"
#include "exercises/PointingData.h"
#include "exercises/StaffTargets.h"

namespace exercises {

namespace {
using notation::Letter;
using notation::pitch;

// The staff picture "Picture1" in зад2, placed and spaced as Н2's: the
// staff's top line lies 265 twips under the picture's top edge, 107 twips
// from line to line. It is a bass staff with its own clef. It ends 55 twips
// above the frame's lower edge (Н2's picture is 1155 high, which here would
// cover that edge), still below the lowest note.
const TargetStaff staffPlace{{90, 240, 10215, 1100}, 107, 265, notation::Clef::Bass};

// The thirteen notes from left to right, at the places of Н2's notes.
const QList<NotePlace> places = {
    {"F", pitch(Letter::F, 2), {1440, 870, 240, 195}, {4, 11}},
    {"D", pitch(Letter::D, 3), {2130, 650, 285, 150}, {2, 9}},
    {"G", pitch(Letter::G, 2), {2820, 860, 285, 150}, {5, 12}},
    {"C1", pitch(Letter::C, 4), {3150, 330, 345, 180}, {1, 8}},
    {"B", pitch(Letter::B, 2), {4080, 750, 285, 150}, {7}},
    {"E", pitch(Letter::E, 2), {4920, 960, 345, 180}, {3, 10}},
    {"A1", pitch(Letter::A, 3), {5490, 430, 285, 150}, {6, 13}},
    {"F1", pitch(Letter::F, 3), {6090, 540, 285, 150}, {4, 11}},
    {"A", pitch(Letter::A, 2), {6930, 800, 255, 180}, {6, 13}},
    {"B1", pitch(Letter::B, 3), {7200, 360, 240, 195}, {7}},
    {"C", pitch(Letter::C, 3), {7860, 690, 255, 180}, {1, 8}},
    {"E1", pitch(Letter::E, 3), {8730, 590, 255, 180}, {3, 10}},
    {"G1", pitch(Letter::G, 3), {9570, 480, 255, 180}, {5, 12}},
};

PointingQuestion question(int number, const char* text) {
    return {number, QString::fromUtf8(text)};
}
} // namespace

PointingExercise pointToTheBassNote() {
    PointingExercise e;
    FrameData& f = e.frame;
    f.titleName = QStringLiteral("Заголовок");
    f.title = QStringLiteral("Нотный стан");
    f.task = QStringLiteral("Н6. Укажите ноту");
    f.taskRect = {2610, 690, 6585, 585};
    f.taskLabelRect = {2475, 210, 1575, 240};
    f.height = 7800;
    f.texts.code = QStringLiteral("Н6");
    f.texts.right = QStringLiteral(" Н6 - да,");
    f.texts.wrong = QStringLiteral(" Н6 - нет,");
    f.questionsButton = true;

    ExplanationData explanation{QStringLiteral("Пояснение1"), {210, 4380, 10605, 2475}, {}, {}};
    explanation.pictures.append(
        {QStringLiteral("Picture2"), {660, 300, 9075, 1845}, labelledBassScale()});
    f.explanations.append(explanation);

    e.targetsRect = {360, 1350, 10515, 1395};
    e.background = {QStringLiteral("Picture1"), staffPlace.rect,
                    staffUnderTargets(staffPlace, places)};
    AskedNameData asked;
    asked.label = {QStringLiteral("Label2"), QString(), {4140, 210, 165, 240}};
    e.askedNames.append(asked);
    e.targets = targetsOver(places);
    e.bank = {question(1, "до"),   question(2, "ре"), question(3, "ми"), question(4, "фа"),
              question(5, "соль"), question(6, "ля"), question(7, "си"), question(8, "C"),
              question(9, "D"),    question(10, "E"), question(11, "F"), question(12, "G"),
              question(13, "A")};
    return e;
}

} // namespace exercises

// Н4 "Укажите ноту" (2), worded in English: the pupil is given the name of a
// sharpened or flattened note and clicks that note among thirteen whole
// notes with sharps and flats on a treble staff.

#include "exercises/Drawings.h"
#include "exercises/PointingData.h"
#include "exercises/StaffTargets.h"

namespace exercises {

namespace {
using notation::Accidental;
using notation::Letter;
using notation::Pitch;
using notation::pitch;

constexpr Accidental sharp = Accidental::Sharp;
constexpr Accidental flat = Accidental::Flat;

// The staff picture "Picture1" in зад2: the staff's top line lies 315 twips
// under the picture's top edge, 105 twips from line to line.
const TargetStaff staffPlace{{130, 210, 10215, 1155}, 105, 315};

// The thirteen notes from left to right, at the places of Н2's notes; a
// target is named after the letter of its staff position, and the sign
// stands in the staff picture to the left of it.
const QList<NotePlace> places = {
    {"D", pitch(Letter::D, 4, -1), {1500, 880, 240, 195}, {2}, flat},
    {"B", pitch(Letter::B, 4, -1), {2130, 660, 285, 150}, {7}, flat},
    {"E", pitch(Letter::E, 4, -1), {2820, 870, 285, 150}, {3, 10}, flat},
    {"A1", pitch(Letter::A, 5, -1), {3150, 330, 345, 180}, {6, 13}, flat},
    {"G", pitch(Letter::G, 4, 1), {4080, 760, 285, 150}, {5, 12}, sharp},
    {"C", pitch(Letter::C, 4, 1), {4920, 960, 345, 180}, {1, 8}, sharp},
    {"F1", pitch(Letter::F, 5, 1), {5490, 450, 285, 150}, {4, 11}, sharp},
    {"D1", pitch(Letter::D, 5, 1), {6090, 550, 285, 150}, {9}, sharp},
    {"F", pitch(Letter::F, 4, 1), {6930, 810, 255, 180}, {4, 11}, sharp},
    {"G1", pitch(Letter::G, 5, 1), {7230, 380, 240, 195}, {5, 12}, sharp},
    {"A", pitch(Letter::A, 4, -1), {7860, 700, 255, 180}, {6, 13}, flat},
    {"C1", pitch(Letter::C, 5, 1), {8730, 600, 255, 180}, {1, 8}, sharp},
    {"E1", pitch(Letter::E, 5, -1), {9570, 500, 255, 180}, {3, 10}, flat},
};

// The explanation: twelve notes with their signs as a rising line, each
// named under the staff in English, the name written upwards.
notation::StaffModel namedSigns() {
    struct Named {
        Pitch pitch;
        const char* name;
    };
    const Named notes[] = {
        {pitch(Letter::C, 4, 1), "C sharp"}, {pitch(Letter::D, 4, -1), "D flat"},
        {pitch(Letter::E, 4, -1), "E flat"}, {pitch(Letter::F, 4, 1), "F sharp"},
        {pitch(Letter::G, 4, 1), "G sharp"}, {pitch(Letter::A, 4, -1), "A flat"},
        {pitch(Letter::B, 4, -1), "B flat"}, {pitch(Letter::C, 5, 1), "C sharp"},
        {pitch(Letter::D, 5, 1), "D sharp"}, {pitch(Letter::E, 5, -1), "E flat"},
        {pitch(Letter::F, 5, 1), "F sharp"}, {pitch(Letter::A, 5, -1), "A flat"}};
    notation::StaffModel m;
    m.spacing = 1.3;
    for (const Named& n : notes)
        m.add(notation::note(n.pitch, notation::Duration::Whole,
                             n.pitch.alteration > 0 ? sharp : flat)
                  .label(QString::fromLatin1(n.name), notation::Side::Below, true));
    m.add(notation::bar(notation::BarKind::Final));
    m.background = paper;
    return m;
}

// A sign alone, for a gap of the explanation's text.
notation::StaffModel sign(const char* symbol) {
    notation::StaffModel m;
    m.clef = notation::Clef::None;
    m.staffLines = false;
    notation::Element e = notation::symbol(QString::fromUtf8(symbol));
    std::get<notation::Symbol>(e.item).style.size = 4.8;
    m.add(e.at(0));
    // The sign fills the height of a line of the text.
    m.frame = QRectF(-2, -0.1, 4, 4.8);
    m.background = paper;
    return m;
}

GapPictureData inGap(int gap, const char* name, const QRectF& rect, const char* symbol) {
    return {QStringLiteral("Label3"), gap, {QString::fromLatin1(name), rect, sign(symbol)}};
}

PointingQuestion question(int number, const char* text) {
    return {number, QString::fromLatin1(text)};
}
} // namespace

PointingExercise pointToTheSharpOrFlat() {
    PointingExercise e;
    FrameData& f = e.frame;
    f.titleName = QStringLiteral("Заголовок");
    f.title = QStringLiteral("Нотный стан");
    f.task = QStringLiteral("N2. Specify the note");
    f.taskRect = {2610, 690, 6585, 585};
    f.taskLabelRect = {2370, 210, 1785, 240};
    f.height = 7800;
    // The window writes the texts of Н2 and keeps its counts under "N4".
    f.texts.code = QStringLiteral("N4");
    f.texts.right = QStringLiteral(" N2 - yes,");
    f.texts.wrong = QStringLiteral(" N2 - no,");
    f.questionsButton = true;

    ExplanationData explanation{QStringLiteral("Пояснение1"), {210, 4320, 10605, 2985}, {}, {}};
    explanation.caption = QStringLiteral("Explanation");
    // Taller than the first design's 1710, down to just above the text, so
    // that the names under the notes are legible.
    explanation.pictures.append(
        {QStringLiteral("Picture2"), {120, 210, 10305, 1950}, namedSigns()});
    explanation.labels.append(
        {QStringLiteral("Label3"),
         QStringLiteral("The sharp (     ) raise the pitch a half-step, and the flat (    ) lower "
                        "the pitch a half-step.  To un-flat or un-sharp a note, the natural "
                        "symbol,     , is written before the note."),
         {450, 2220, 9975, 585}});
    // The signs are as high as a line of the text and no wider than their
    // gaps, so that their paper covers no letter of the lines above and
    // below (the first design's were 345 to 375 twips high).
    explanation.gapPictures = {inGap(0, "Picture15", {1500, 2190, 240, 225}, "♯"),
                               inGap(1, "Picture14", {5280, 2190, 195, 225}, "♭"),
                               inGap(2, "Picture16", {2670, 2430, 240, 225}, "♮")};
    f.explanations.append(explanation);

    e.targetsRect = {150, 1860, 10515, 1785};
    e.background = {QStringLiteral("Picture1"), staffPlace.rect,
                    staffUnderTargets(staffPlace, places)};
    AskedNameData asked;
    asked.label = {QStringLiteral("Label2"), QString(), {4230, 210, 165, 240}};
    e.askedNames.append(asked);
    e.targets = targetsOver(places);
    // Written exactly so: three names end with a space, and "Fsharp " has
    // none inside.
    e.bank = {question(1, "C sharp"),  question(2, "D flat"),   question(3, "E flat"),
              question(4, "F sharp"),  question(5, "G sharp"),  question(6, "A flat"),
              question(7, "B flat "),  question(8, "C sharp"),  question(9, "D sharp"),
              question(10, "E flat "), question(11, "Fsharp "), question(12, "G sharp"),
              question(13, "A flat")};
    return e;
}

} // namespace exercises

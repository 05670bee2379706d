// А1 "Назовите аккорд": one chord on a treble staff, named by its tonic and
// "мажор", "минор" or "септаккорд".

#include "exercises/Drawings.h"
#include "exercises/TheoryDrawings.h"

namespace exercises {

namespace {
using notation::Duration;
using notation::Head;
using L = notation::Letter;

// The question pictures: design top in the task panel and height, under the
// task text and clear of the panel's border.
constexpr double pictureTop = 510;
constexpr double pictureHeight = 915;
constexpr double taskWidth = 9765;

// One chord on one stem at the same place of the same stretch of staff in
// every question, so that the staff stands still from one question to the
// next.
notation::StaffModel oneChord(const QList<Head>& heads, notation::StemDirection stem) {
    notation::StaffModel m;
    m.staffWidth = 9.2;
    m.add(notation::chord(heads, Duration::Half).at(6.6).stem(stem));
    return m;
}

// A question's chord: its notes, the answer, and where its stem goes where
// the notes leave it free (as far above the middle line as below it); so
// that no stem reaches far beyond the clef and the staff can be drawn large.
struct Chord {
    int number;
    QList<Head> heads;
    const char* answer;
    notation::StemDirection stem = notation::StemDirection::Auto;
};

// The questions, every staff shown alike and centred in the task panel.
QList<TypedQuestion> questions(const QList<Chord>& chords) {
    QList<notation::StaffModel> staves;
    for (const Chord& c : chords)
        staves.append(oneChord(c.heads, c.stem));
    QList<notation::StaffModel*> all;
    for (notation::StaffModel& m : staves)
        all.append(&m);
    showAlike(all);
    QList<TypedQuestion> bank;
    for (int i = 0; i < chords.size(); ++i)
        bank.append({chords[i].number,
                     centredPicture(QStringLiteral("Picture%1").arg(chords[i].number), staves[i],
                                    taskWidth / 2, pictureTop, pictureHeight),
                     {QString::fromUtf8(chords[i].answer)}});
    return bank;
}

// The second explanation: nineteen chords named under them, written upwards
// in italics in two lines (the tonic, then the kind), so that the names take
// little height and the chords can be drawn large; two voicings of one chord
// share a bracket and its name.
notation::StaffModel exampleChords() {
    notation::StaffModel m;
    m.spacing = 0.55;
    const auto name = [](const char* text) {
        notation::Label l;
        l.text = QString::fromUtf8(text);
        l.upwards = true;
        l.style.italic = true;
        l.style.size = 1.6;
        return l;
    };
    const auto add = [&](const QList<Head>& heads, const char* text = nullptr) {
        notation::Element e = notation::chord(heads);
        if (text)
            e.label(name(text));
        m.add(e);
    };
    add({head(L::C, 4), head(L::E, 4), head(L::G, 4), head(L::C, 5)});
    add({head(L::E, 4), head(L::G, 4), head(L::C, 5)});
    m.brackets.append({0, 1, notation::Side::Below, name("до\nмажор")});
    add({head(L::C, 4), head(L::E, 4, -1), head(L::G, 4)}, "до\nминор");
    add({head(L::A, 4), head(L::C, 5), head(L::E, 5)});
    add({head(L::E, 4), head(L::A, 4), head(L::C, 5)});
    m.brackets.append({3, 4, notation::Side::Below, name("ля\nминор")});
    add({head(L::A, 4), head(L::C, 5, 1), head(L::E, 5)}, "ля\nмажор");
    add({head(L::G, 4), head(L::B, 4), head(L::D, 5)}, "соль\nмажор");
    add({head(L::G, 4), head(L::B, 4, -1), head(L::D, 5)}, "соль\nминор");
    add({head(L::E, 4), head(L::G, 4), head(L::B, 4)}, "ми\nминор");
    add({head(L::E, 4), head(L::G, 4, 1), head(L::B, 4)}, "ми\nмажор");
    add({head(L::F, 4), head(L::A, 4), head(L::C, 5)}, "фа\nмажор");
    add({head(L::F, 4), head(L::A, 4, -1), head(L::C, 5)}, "фа\nминор");
    add({head(L::D, 4), head(L::F, 4), head(L::A, 4)}, "ре\nминор");
    add({head(L::D, 4), head(L::F, 4, 1), head(L::A, 4)}, "ре\nмажор");
    add({head(L::B, 4, -1), head(L::D, 5), head(L::F, 5)}, "си бемоль\nмажор");
    add({head(L::B, 4), head(L::D, 5), head(L::F, 5, 1)}, "си\nминор");
    add({head(L::D, 4), head(L::F, 4, 1), head(L::A, 4), head(L::C, 5)}, "ре\nсептаккорд");
    add({head(L::E, 4), head(L::G, 4, 1), head(L::B, 4), head(L::D, 5)}, "ми\nсептаккорд");
    add({head(L::F, 4), head(L::A, 4), head(L::C, 5), head(L::E, 5, -1)}, "фа\nсептаккорд");
    m.add(notation::bar(notation::BarKind::Final));
    m.background = paper;
    return m;
}

// The first explanation: what a chord is and how the three chords are built.
// The seventh chord's seventh is named as it sounds in the bank's chords (a
// minor seventh above the tonic: E flat in F).
const char* const chordText =
    "Аккордом называется несколько нот, исполняемых одновременно. На нотном стане ноты "
    "аккорда располагаются вертикально одна под другой. В музыкальных произведениях "
    "применяется много различных аккордов. Мы рассмотрим только три простейших аккорда - "
    "мажорный, минорный и септаккорд.\n"
    "Мажорный аккорд строится так: тоника (основная нота: для до мажора или до минора - это "
    "до, для фа мажора или фа минора - это фа и т.д.), затем 3-я ступень - вверх через большую "
    "терцию. Затем 5-я ступень (доминанта) - ещё через малую терцию вверх. Получили 3 ноты "
    "аккорда - трезвучие. Они могут быть в аккорде в любой комбинации и в любом количестве, "
    "например, 3, 4 или даже 5 нот.\n"
    "Минорный аккорд отличается от одноимённого мажорного только тем, что интервал между "
    "тоникой и 3-ю ступенью равен не большой, а малой терции.\n"
    "Септаккорд содержит все звуки одноимённого мажорного аккорда, но к ним добавлена ещё "
    "7-я ступень, пониженная на полтона (малая септима от тоники).";
} // namespace

TypedExercise nameTheChord() {
    TypedExercise e;
    FrameData& f = e.frame;
    f.title = QStringLiteral("Аккорды");
    f.task = QStringLiteral("А1. Назовите аккорд");
    f.taskRect = {780, 480, 9765, 1455};
    f.taskLabelRect = {2010, 180, 5355, 375};
    f.height = 9000;
    f.texts.code = QStringLiteral("А1");
    f.texts.right = QStringLiteral(" А1 - да,");
    f.texts.wrong = QStringLiteral(" А1 - нет,");
    f.texts.giveUp = QStringLiteral(" А1 - пропуск, ");
    f.texts.wrongMessage =
        QStringLiteral("Ответ неверный! Посмотрите пояснение и попробуйте ещё раз");
    f.repeatRect = {7170, 120, 1005, 255};

    ExplanationData first{QStringLiteral("Пояснение1"), {720, 3270, 10125, 2625}, {}, {}};
    // The four paragraphs fill the frame in a smaller type.
    first.labels.append(
        {QStringLiteral("Picture13"), QString::fromUtf8(chordText), {240, 300, 9700, 2280}, 8.25});
    f.explanations.append(first);
    // The frame ends above Frame9 (0.93 of the window's height), which would
    // otherwise cover its lowest line.
    ExplanationData second{QStringLiteral("Пояснение2"), {360, 5880, 10605, 2265}, {}, {}};
    second.pictures.append({QStringLiteral("Picture1"), {300, 240, 10000, 1980}, exampleChords()});
    f.explanations.append(second);

    e.answersRect = {2010, 1980, 6585, 915};
    // Wide enough for the whole example in the program's font.
    e.answerLabels.append({QStringLiteral("Label4"),
                           QStringLiteral("Примеры ответа: ре минор  или  фа септаккорд"),
                           {750, 630, 4800, 240}});
    const auto up = notation::StemDirection::Up;
    e.bank = questions({
        {2, {head(L::F, 4), head(L::A, 4), head(L::C, 5), head(L::E, 5, -1)}, "фа септаккорд", up},
        {3, {head(L::G, 4), head(L::B, 4, -1), head(L::D, 5)}, "соль минор", up},
        {4, {head(L::E, 4), head(L::G, 4), head(L::B, 4), head(L::E, 5)}, "ми минор"},
        {5, {head(L::F, 4), head(L::A, 4), head(L::C, 5)}, "фа мажор"},
        {6, {head(L::A, 4), head(L::C, 5), head(L::E, 5)}, "ля минор"},
        {7, {head(L::D, 4), head(L::F, 4, 1), head(L::A, 4), head(L::C, 5)}, "ре септаккорд"},
        {8, {head(L::E, 4), head(L::G, 4, 1), head(L::B, 4), head(L::E, 5)}, "ми мажор"},
        {9, {head(L::C, 4), head(L::E, 4, -1), head(L::G, 4), head(L::C, 5)}, "до минор"},
        {10, {head(L::D, 4), head(L::F, 4), head(L::A, 4), head(L::D, 5)}, "ре минор"},
        {11, {head(L::A, 4), head(L::C, 5, 1), head(L::E, 5)}, "ля мажор"},
        {12, {head(L::B, 4), head(L::D, 5), head(L::F, 5, 1)}, "си минор"},
    });
    return e;
}

} // namespace exercises

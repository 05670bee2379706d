// Н8 "Определите длительность паузы": one rest on a treble staff, named by
// its duration; the word is right with a capital or a small first letter.

#include "exercises/Drawings.h"

namespace exercises {

namespace {
using notation::Duration;
using notation::Side;

// The question pictures: design height, and top in the task panel.
constexpr double pictureHeight = 1080;
constexpr double pictureTop = 570;

notation::StaffModel oneRest(Duration d) {
    notation::StaffModel m;
    m.clef = notation::Clef::Treble;
    m.staffWidth = 8;
    m.add(notation::rest(d).at(5.6));
    m.frame = QRectF(-0.5, -2.15, 9, 8.45);
    m.background = paper;
    return m;
}

// The explanation: five bars, a whole, a half, a quarter, an eighth and a
// sixteenth rest, each named above and measured below.
notation::StaffModel restChart() {
    notation::StaffModel m;
    m.spacing = 2.6;
    const char* names[] = {"целая", "половинная", "четвертная", "восьмая", "шестнадцатая"};
    const char* parts[] = {"4/4", "2/4", "1/4", "1/8", "1/16"};
    // Words a little smaller than the engine's labels, so that the bars, not
    // the words, set the distances.
    auto label = [](const char* text, Side side) {
        notation::Label l;
        l.text = QString::fromUtf8(text);
        l.side = side;
        l.style.size = 1.25;
        return l;
    };
    for (int d = 0; d < 5; ++d) {
        m.add(notation::rest(static_cast<Duration>(d))
                  .label(label(names[d], Side::Above))
                  .label(label(parts[d], Side::Below)));
        m.add(notation::bar(d == 4 ? notation::BarKind::Final : notation::BarKind::Single));
    }
    m.background = paper;
    return m;
}

TypedQuestion question(int number, Duration d, const char* word) {
    // Question n shows picture n + 1.
    const PictureData picture = questionPicture(QStringLiteral("Picture%1").arg(number + 1),
                                                oneRest(d), pictureTop, pictureHeight);
    const QString lower = QString::fromUtf8(word);
    return {number, picture, {lower.at(0).toUpper() + lower.mid(1), lower}};
}
} // namespace

TypedExercise restDurations() {
    TypedExercise e;
    FrameData& f = e.frame;
    f.title = QStringLiteral("Нотный стан");
    f.task = QStringLiteral("Н8. Определите длительность паузы");
    f.taskRect = {780, 480, 9765, 1695};
    f.taskLabelRect = {3015, 180, 3345, 240};
    f.taskPoints = 9.75; // a line of the panel's own type, as the label's height says
    f.height = 7800;
    f.texts.code = QStringLiteral("Н8");
    f.texts.right = QStringLiteral(" Н8 - да,");
    f.texts.wrong = QStringLiteral(" Н8 - нет,");
    f.texts.giveUp = QStringLiteral(" Н8 - пропуск, ");
    f.texts.wrongMessage =
        QStringLiteral("Ответ неверный! Посмотрите пояснение и попробуйте ещё раз");
    // Giving up writes its wrong entry with a Latin N; every other way out
    // with the Cyrillic code.
    f.texts.giveUpPrefix = QStringLiteral("N8/");
    f.questionsButton = true;

    // The chart is larger than the 6300 x 990 of the first design, so that
    // its words and fractions are legible; the frame grows down with it and
    // still ends above Frame9.
    ExplanationData explanation{QStringLiteral("Пояснение1"), {1110, 4650, 9525, 2460}, {}, {}};
    explanation.labels.append({QStringLiteral("Label4"),
                               QStringLiteral("Обозначение пауз дано на рисунке:"),
                               {3090, 330, 3285, 240}});
    explanation.pictures.append({QStringLiteral("Picture1"), {1010, 640, 7500, 1640}, restChart()});
    f.explanations.append(explanation);

    e.answersRect = {2160, 2700, 6585, 1065};
    e.answerLabels.append({QStringLiteral("Label3"),
                           QStringLiteral("Пример ответа: шестнадцатая"),
                           {1785, 660, 2745, 240}});
    e.bank = {
        question(1, Duration::Quarter, "четвертная"),
        question(2, Duration::Half, "половинная"),
        question(3, Duration::Eighth, "восьмая"),
        question(4, Duration::Whole, "целая"),
    };
    return e;
}

} // namespace exercises

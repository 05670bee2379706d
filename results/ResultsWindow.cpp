/*
 * Builds the results window from frames, labels and pictures placed in twips, and on each
 * activation fills it from the lesson state and lays it out below the menu window's bar. The
 * constructor makes the widgets, then the hidden print dialogue, then wires the handlers; activate
 * resets the dialogue buttons, places every control and then shows the verdict. placeControls must
 * run before showVerdict: it centres the verdict label on the design caption, and showVerdict
 * starts the verdict from that place.
 */
#include "results/ResultsWindow.h"

#include "lesson/Lesson.h"
#include "lesson/state/WindowNames.h"
#include "results/verdict/Verdict.h"
#include "widgets/Frame.h"
#include "widgets/Label.h"
#include "widgets/Look.h"
#include "widgets/Picture.h"
#include "widgets/Shape.h"
#include "widgets/Twips.h"

using widgets::Frame;
using widgets::Label;
using widgets::LabelButton;

namespace {
Frame* panel(QWidget* parent, const QString& name, const QRectF& r) {
    auto* frame = new Frame(parent, name);
    twips::setRect(frame, r);
    return frame;
}

Label* label(QWidget* parent, const QString& name, const QString& text, const QRectF& r) {
    auto* l = new Label(parent, name, text);
    twips::setRect(l, r);
    return l;
}

Label* wrapping(QWidget* parent, const QString& name, const QRectF& r) {
    // Text comes later, from activate.
    Label* l = label(parent, name, QString(), r);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

widgets::Picture* boy(QWidget* parent, const QString& name, const QString& svg, const QRectF& r) {
    auto* picture = new widgets::Picture(parent, name);
    picture->setSvg(svg);
    twips::setRect(picture, r);
    // Hidden until showVerdict picks one of the two boys.
    picture->hide();
    return picture;
}

// A label whose width follows its text, keeping its top and height.
void fitWidth(Label* l) {
    const double height = twips::height(l);
    l->fitToText();
    // Keeps the taller of the design height and the fitted one: a 240-twip label fitted to 210
    // stays 240.
    twips::setHeight(l, std::max(height, twips::height(l)));
}
} // namespace

ResultsWindow::ResultsWindow(Lesson& lesson) : Form(name, look::lightYellow), lesson_(lesson) {
    build();
    buildDialogue();
    // After both builds, since the handlers reach Image3, Frame2 and the four buttons.
    connectHandlers();
    trackPointer();
}

ResultsWindow::~ResultsWindow() = default;

void ResultsWindow::build() {
    Shape1 = new widgets::Shape(this, QStringLiteral("Shape1"));
    Shape1->setFill(look::titleBand);
    // placeControls later widens it to the window's width and keeps this height.
    twips::setRect(Shape1, 0, 0, 11000, 375);
    Line1 = new widgets::Line(this, QStringLiteral("Line1"), look::darkBlue);
    Line2 = new widgets::Line(this, QStringLiteral("Line2"), look::darkBlue);
    Line3 = new widgets::Line(this, QStringLiteral("Line3"), look::darkBlue);

    Задание = panel(this, QStringLiteral("Задание"), {1680, 510, 5625, 615});
    Уважаемый = label(Задание, QStringLiteral("Уважаемый"), QStringLiteral("Результаты работы"),
                      {2010, 240, 1755, 240});
    Уважаемый->setFont(look::arial(9.75, true));
    // After the font is set, so the width is measured in that font.
    fitWidth(Уважаемый);
    Оц = panel(this, QStringLiteral("Оц"), {1740, 1260, 6735, 555});
    Оценка = label(Оц, QStringLiteral("Оценка"), QStringLiteral("Оценка"), {2400, 180, 675, 240});
    fitWidth(Оценка);
    Рез = panel(this, QStringLiteral("Рез"), {1170, 1890, 6735, 2745});
    КвоОтветов = label(Рез, QStringLiteral("КвоОтветов"), QString(), {495, 150, 2625, 240});
    КвоПравОтв = label(Рез, QStringLiteral("КвоПравОтв"), QString(), {570, 390, 2925, 240});
    ПравОтветы = wrapping(Рез, QStringLiteral("ПравОтветы"), {600, 690, 5955, 930});
    НепрОтветы = wrapping(Рез, QStringLiteral("НепрОтветы"), {510, 1680, 5955, 930});

    Image1 = boy(this, QStringLiteral("Image1"), QStringLiteral(":/pictures/boy-laughing.svg"),
                 {0, 510, 1635, 1845});
    Image4 = boy(this, QStringLiteral("Image4"), QStringLiteral(":/pictures/boy-crying.svg"),
                 {-30, 210, 1635, 2100});
    Frame9 = panel(this, QStringLiteral("Frame9"), {240, 6660, 8445, 460});
    auto* band = new widgets::Shape(Frame9, QStringLiteral("Shape2"));
    band->setFill(look::designOutline);
    twips::setRect(band, 120, 150, 8205, 160);

    Image3 = new widgets::Picture(this, QStringLiteral("Image3"));
    Image3->setSvg(QStringLiteral(":/pictures/finish.svg"));
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->setToolTip(QStringLiteral("Закончить работу"));
    Image3->setAccessibleName(QStringLiteral("Закончить работу"));
    Image3->setButton(true);
    twips::setRect(Image3, 10670, 0, 330, 330);
}

void ResultsWindow::buildDialogue() {
    Frame1 = panel(this, QStringLiteral("Frame1"), {1500, 4830, 6105, 495});
    Хотите = label(Frame1, QStringLiteral("Хотите"), QString(), {180, 180, 5805, 240});
    Хотите->setAlignment(Qt::AlignCenter);
    // The question and its buttons stay hidden until the finish icon is clicked.
    Frame1->hide();
    Frame2 = panel(this, QStringLiteral("Frame2"), {2010, 5340, 5145, 555});
    Да = std::make_unique<LabelButton>(Frame2, "Да", QStringLiteral("Да"),
                                       QRectF(120, 180, 645, 270), "Shape5", "Shape6");
    Нет = std::make_unique<LabelButton>(Frame2, "Нет", QStringLiteral("Нет"),
                                        QRectF(4110, 180, 645, 270), "Shape9", "Shape10");
    // OK takes Да's place and Отмена nearly Нет's; they are shown only once paper is asked for.
    OK = std::make_unique<LabelButton>(Frame2, "OK", QStringLiteral("OK"),
                                       QRectF(120, 180, 645, 270), "Shape7", "Shape8");
    Отмена = std::make_unique<LabelButton>(Frame2, "Отмена", QStringLiteral("Отмена"),
                                           QRectF(3930, 180, 1095, 270), "shape11", "Shape12");
    OK->setVisible(false);
    Отмена->setVisible(false);
    Frame2->hide();
}

void ResultsWindow::activate() {
    lesson_.LoadRussianLayout();
    // Both are disabled on a click (Нет by its handler, OK by print), so each activation enables
    // them again.
    Нет->setEnabled(true);
    OK->setEnabled(true);
    for (LabelButton* b : {Да.get(), Нет.get(), OK.get(), Отмена.get()})
        b->setOutlineColor(look::lightBlue);
    lesson_.PlayNamedSound(QStringLiteral("click2"));
    placeControls();
    showVerdict();
    const LessonState& s = lesson_.state;
    КвоОтветов->setText(QStringLiteral("Общее количество вопросов: ") +
                        QString::number(s.QuestionCount));
    КвоПравОтв->setText(QStringLiteral("Количество правильных ответов: ") +
                        QString::number(s.CorrectCount));
    ПравОтветы->setText(QStringLiteral("Правильные ответы: ") + s.CorrectList);
    НепрОтветы->setText(QStringLiteral("Неправильные ответы: ") + s.WrongList);
    fitWidth(КвоОтветов);
    fitWidth(КвоПравОтв);
}

void ResultsWindow::placeControls() {
    widgets::Form* menu = lesson_.desktop.window(window::menu);
    const QWidget* bar = widgets::control(menu, QStringLiteral("Picture2"));
    const double W = 11000;
    // Centred across the screen and just below the menu's bar, or at the top without one: on a
    // 15000-twip screen the left is 2000.
    twips::setRect(this, (twips::screenWidth() - W) / 2, bar ? twips::bottom(bar) : 0, W, 9800);
    if (QWidget* icon = widgets::control(menu, QStringLiteral("Image3")))
        icon->hide();
    Image3->show();
    twips::setRect(Shape1, 0, 0, W, twips::height(Shape1));
    // Left, bottom and right borders just inside the 11000 by 9800 window.
    Line1->setPoints(10, 0, 10, 9770);
    Line2->setPoints(0, 9770, 10970, 9770);
    Line3->setPoints(10970, 9770, 10970, 0);

    twips::setLeft(Задание, (W - twips::width(Задание)) / 2);
    // 1.1 band heights down: with the 375-twip band, 412.5.
    twips::setTop(Задание, 1.1 * twips::height(Shape1));
    twips::setLeft(Уважаемый, (twips::width(Задание) - twips::width(Уважаемый)) / 2);
    // 0.6 of the spare width puts the panel right of centre: 0.6 × (11000 − 6735) ≈ 2559.
    twips::setLeft(Оц, 0.6 * (W - twips::width(Оц)));
    // Each panel sits 50 twips below the one above it, down through Рез, Frame1 and Frame2.
    twips::setTop(Оц, twips::bottom(Задание) + 50);
    // Centred on the design caption, before the verdict replaces it.
    Оценка->setText(QStringLiteral("Оценка"));
    fitWidth(Оценка);
    twips::setLeft(Оценка, (twips::width(Оц) - twips::width(Оценка)) / 2);
    twips::setLeft(Image3, W - twips::width(Image3));
    twips::setTop(Image3, 20);
    twips::setTop(Рез, twips::bottom(Оц) + 50);
    twips::setLeft(Рез, 0.6 * (W - twips::width(Рез)));
    twips::setLeft(Frame1, (W - twips::width(Frame1)) / 2);
    twips::setTop(Frame1, twips::bottom(Рез) + 50);
    twips::setLeft(Frame2, (W - twips::width(Frame2)) / 2);
    twips::setTop(Frame2, twips::bottom(Frame1) + 50);
    twips::setLeft(Frame9, (W - twips::width(Frame9)) / 2);
    // At 93% of the window's height, 9114 of 9800.
    twips::setTop(Frame9, 0.93 * twips::height(this));
}

void ResultsWindow::showVerdict() {
    const LessonState& s = lesson_.state;
    // Kept in the member; the verdict itself is worked out by judge from the same counters.
    SuccessRatio = successRatio(s.QuestionCount, s.CorrectCount);
    const Verdict verdict = judge(s.QuestionCount, s.CorrectCount);
    Оценка->setText(verdict.text);
    fitWidth(Оценка);
    // The verdict starts where the design caption was centred, but a verdict
    // too long for the rest of the panel moves left so it is read whole.
    const double room = twips::width(Оц) - 60 - twips::width(Оценка);
    // With Оц 6735 wide and a 5000-twip verdict, room is 1675, so a verdict starting further right
    // moves to 1675, though not left of 60.
    if (twips::left(Оценка) > room)
        twips::setLeft(Оценка, std::max(60.0, room));
    // The too-few verdict has no picture, so it returns before pictures and sound are touched.
    if (verdict.picture == Verdict::Picture::None)
        return;
    Image1->setVisible(verdict.picture == Verdict::Picture::Laughing);
    Image4->setVisible(verdict.picture == Verdict::Picture::Crying);
    // The crying boy comes with one sound, the laughing boy with another, as judge pairs them.
    lesson_.PlayNamedSound(verdict.sound);
}

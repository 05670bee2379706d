/*
 * Builds what the two teacher windows share: a title, Frame1, an off-screen focus holder, and
 * Frame2 with the path box, two label buttons and a hidden red message line. Path edits, clicks
 * and hovers are wired to the subclass's pathChanged, accept and cancel. load() must run after the
 * subclass has built Label1 and Label3, because it sets their size and font. It also fits the form
 * to the screen and centres the panel and title. showMessage and returnToStart are the shared
 * steps of accept and cancel.
 */
#include "results_log/teacher/TeacherWindow.h"

#include "lesson/Lesson.h"
#include "lesson/state/KeyToLatin.h"
#include "lesson/state/WindowNames.h"
#include "platform/LayoutEmulator.h"
#include "widgets/Frame.h"
#include "widgets/Label.h"
#include "widgets/Look.h"
#include "widgets/TextBox.h"
#include "widgets/Twips.h"

using widgets::Frame;
using widgets::Label;
using widgets::LabelButton;
using widgets::TextBox;

namespace {
const QString startWindow = window::start;
}

// A screen height below 10000 twips gives 8 points; 10000 or more gives 10.
double instructionPoints(double screenHeightTwips) {
    return screenHeightTwips < 10000 ? 8 : 10;
}

TeacherWindow::TeacherWindow(const QString& name, Lesson& lesson, const Design& design)
    : Form(name, look::lightYellow), lesson_(lesson) {
    Label2 = new Label(this, QStringLiteral("Label2"), design.title);
    Label2->setFont(look::arial(9.75, true));
    Label2->fitToText();

    Frame1 = new Frame(this, QStringLiteral("Frame1"));
    // The height of 7000 holds only until load() sets it to 80% of the screen height.
    twips::setRect(Frame1, 0, 0, design.panelWidth, 7000);
    Text1 = new TextBox(Frame1, QStringLiteral("Text1"));
    Text1->setFocusPolicy(Qt::NoFocus); // holds the focus out of sight
    // A screen reader names where the keyboard is while this box holds it.
    Text1->setAccessibleName(design.title);
    twips::setRect(Text1, 0, 0, 1000, 285);

    Frame2 = new Frame(Frame1, QStringLiteral("Frame2"));
    twips::setRect(Frame2, design.inputPanel);
    Text2 = new TextBox(Frame2, QStringLiteral("Text2"));
    Text2->setAccessibleName(QStringLiteral("Путь к файлу"));
    Text2->setFont(look::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    Text2->setBackground(look::boxGrey);
    twips::setRect(Text2, design.pathBoxLeft, 180, 3195, 345);
    OK = std::make_unique<LabelButton>(Frame2, "OK", QStringLiteral("OK"),
                                       QRectF(1740, 630, 855, 270), "Shape7", "Shape8");
    Отмена = std::make_unique<LabelButton>(Frame2, "Отмена", QStringLiteral("Отмена"),
                                           QRectF(4020, 660, 855, 270), "Shape9", "Shape10");
    Label5 = new Label(Frame2, QStringLiteral("Label5"), design.messageText);
    Label5->setTextColor(look::red);
    twips::setRect(Label5, design.message);
    Label5->hide();

    Text2->setProperty(platform::LayoutEmulator::keepsUsPunctuation, true);
    // Each typed character passes through filterPathKey with the lesson state, the sounds and the
    // keyboard layouts, which together decide what reaches the box.
    Text2->setKeyFilter([this](QChar c) {
        return filterPathKey(c, lesson_.state, lesson_.services.sounds, lesson_.services.layouts);
    });
    // pathChanged receives the whole text on every change, including one caused by clear().
    connect(Text2, &QLineEdit::textChanged, this,
            [this](const QString& text) { pathChanged(text); });
    connect(OK->label(), &Label::clicked, this, [this] { accept(); });
    connect(Отмена->label(), &Label::clicked, this, [this] { cancel(); });

    // The pointer on a button turns its outline orange; on the free area of
    // the input panel both outlines turn light blue.
    for (LabelButton* b : {OK.get(), Отмена.get()})
        connect(b->label(), &Label::hovered, this, [b] { b->setOutlineColor(look::orange); });
    // Hovering a button turns only its own outline orange. Hovering Frame2 itself resets both
    // outlines to light blue.
    connect(Frame2, &Frame::hovered, this, [this] {
        OK->setOutlineColor(look::lightBlue);
        Отмена->setOutlineColor(look::lightBlue);
    });
}

void TeacherWindow::load() {
    const double W = twips::screenWidth();
    const double H = twips::screenHeight();
    // The focus holder is moved 4000 twips to the left of the form, out of sight.
    twips::setLeft(Text1, -4000);
    twips::setRect(this, 0, 0, W, H);
    twips::setLeft(Frame1, (W - twips::width(Frame1)) / 2);
    twips::setLeft(Label2, (W - twips::width(Label2)) / 2);
    // The title's top is 5.5% of the screen height, and Frame1 starts 1% of the height below the
    // title's bottom. For H = 15000, the title sits at 825 and there is a gap of 150.
    twips::setTop(Label2, H * 0.055);
    twips::setTop(Frame1, twips::top(Label2) + twips::height(Label2) + H * 0.01);
    twips::setHeight(Frame1, H * 0.8);
    twips::setHeight(Label1, H * 0.7);
    const double points = instructionPoints(H);
    Label1->setFont(look::arial(points));
    Label3->setFont(look::arial(points));
    // Frame2 is raised above the instruction labels that share Frame1.
    Frame2->raise();
    trackPointer();
}

void TeacherWindow::activate() {
    Text2->setFocus();
}

void TeacherWindow::showMessage(const QString& text) {
    Label5->setText(text);
    // A message longer than the line's design width grows; one that would then
    // leave the input panel is centred in it instead.
    const double needed = twips::fromPixels(Label5->sizeHint().width());
    // The width only grows, across successive messages too. With Frame2 6585 wide, a message at
    // left 1560 that needs 5500 would end at 7060, past 6525. It is then placed at (6585 - 5500) /
    // 2 = 542.5, and never left of 60.
    twips::setWidth(Label5, qMax(twips::width(Label5), needed));
    if (twips::left(Label5) + twips::width(Label5) > twips::width(Frame2) - 60)
        twips::setLeft(Label5, qMax(60.0, (twips::width(Frame2) - twips::width(Label5)) / 2));
    Label5->show();
}

// Clears the code box and focuses the start window's Text1 before showing that window. After it is
// shown, the code panel is hidden and Label5 and Label12 are shown.
void TeacherWindow::returnToStart(const QString& codeBox, const QString& codePanel) {
    QWidget* start = lesson_.desktop.window(startWindow);
    widgets::control<QLineEdit>(start, codeBox)->clear();
    widgets::control(start, QStringLiteral("Text1"))->setFocus();
    lesson_.desktop.show(startWindow);
    widgets::control(start, codePanel)->hide();
    widgets::control(start, QStringLiteral("Label5"))->show();
    widgets::control(start, QStringLiteral("Label12"))->show();
}

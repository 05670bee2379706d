/*
 * Builds the help page: a title band with icon, caption and close icon, a frame holding the help
 * text as rich-text paragraphs, and a bottom band with a button back to the menu. The constructor
 * builds the widgets, wires the clicks and starts pointer tracking. activate lays everything out,
 * in twips, each time the page is shown. It hangs the page from the bottom of the menu window's
 * bar and hides that window's finish icon; the close icon restores the menu's items.
 */
#include "lesson/HelpWindow.h"

#include "lesson/Lesson.h"
#include "lesson/state/WindowNames.h"
#include "widgets/Frame.h"
#include "widgets/Label.h"
#include "widgets/Look.h"
#include "widgets/Picture.h"
#include "widgets/Shape.h"
#include "widgets/TextBox.h"
#include "widgets/Twips.h"

using widgets::Frame;
using widgets::Label;

HelpWindow::HelpWindow(Lesson& lesson) : Form(name, look::lightYellow), lesson_(lesson) {
    build();
    connectHandlers();
    trackPointer();
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::build() {
    Shape1 = new widgets::Shape(this, QStringLiteral("Shape1"));
    Shape1->setFill(look::titleBand);
    twips::setRect(Shape1, 0, 0, 14000, 375);
    Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("About the program"));
    Label1->setFont(look::font(QStringLiteral("Cambria"), 9.75, true));
    Label1->setTextColor(look::white);
    twips::setRect(Label1, 1170, 30, 3000, 300);
    Label1->fitToText();
    Image5 = new widgets::Picture(this, QStringLiteral("Image5"));
    Image5->setSvg(QStringLiteral(":/pictures/window-icon.svg"));
    // Centres the icon vertically in the 375-twip title band.
    twips::setRect(Image5, 90, (375 - twips::fromPixels(18)) / 2, twips::fromPixels(14),
                   twips::fromPixels(18));
    Image2 = new widgets::Picture(this, QStringLiteral("Image2"));
    Image2->setSvg(QStringLiteral(":/pictures/finish.svg"));
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->setAccessibleName(QStringLiteral("Закрыть справку"));
    Image2->setButton(true);
    twips::setRect(Image2, 0, 0, twips::fromPixels(24), twips::fromPixels(24));

    Рез = new Frame(this, QStringLiteral("Рез"));
    twips::setRect(Рез, 0, 0, 13185, 7845);
    // The paragraphs a little apart, with some air between the lines.
    QString page;
    // Each line of the help text becomes its own paragraph, trimmed and HTML-escaped so that its
    // characters show literally inside the rich-text label.
    for (const QString& paragraph : text.split('\n'))
        page += QStringLiteral(
                    "<p style=\"margin-bottom:5px; line-height:112%; text-indent:20px\">%1</p>")
                    .arg(paragraph.trimmed().toHtmlEscaped());
    Label2 = new Label(Рез, QStringLiteral("Label2"), page);
    Label2->setTextFormat(Qt::RichText);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::setRect(Label2, 390, 660, 12750, 6960);

    Frame9 = new Frame(this, QStringLiteral("Frame9"));
    twips::setRect(Frame9, 0, 0, 2385, 460);
    Меню = std::make_unique<widgets::LabelButton>(Frame9, "Меню", QStringLiteral("Menu"),
                                                  QRectF(960, 90, 735, 240), "Shape14", "Shape13");
    Меню->label()->setBackground(look::lightGreen);
    Меню->label()->setToolTip(QStringLiteral("Переход к выбору нового раздела"));
    Меню->setOutlineColor(look::lightBlue);

    Text1 = new widgets::TextBox(this, QStringLiteral("Text1"));
    Text1->setFocusPolicy(Qt::NoFocus); // holds the focus out of sight
    // A screen reader names where the keyboard is while this box holds it.
    Text1->setAccessibleName(QStringLiteral("Справка"));
    // Placed left of the window's edge so it is never visible; activate puts it back there each
    // time.
    twips::setRect(Text1, -4000, 0, 1000, 300);
    Line1 = new widgets::Line(this, QStringLiteral("Line1"), look::darkBlue);
    Line2 = new widgets::Line(this, QStringLiteral("Line2"), look::darkBlue);
    Line3 = new widgets::Line(this, QStringLiteral("Line3"), look::darkBlue);
}

widgets::Form* HelpWindow::menu() const {
    return lesson_.desktop.window(window::menu);
}

void HelpWindow::connectHandlers() {
    // Closing undoes what the menu shows while help is open: the menu's "справка2" control is
    // hidden and "справка" shown again, and the menu is re-enabled before this page is hidden.
    // Controls missing from the menu are skipped.
    connect(Image2, &widgets::Picture::clicked, this, [this] {
        widgets::Form* m = menu();
        if (QWidget* twin = widgets::control(m, QStringLiteral("справка2")))
            twin->hide();
        if (QWidget* item = widgets::control(m, QStringLiteral("справка")))
            item->show();
        m->setEnabled(true);
        lesson_.desktop.hide(this);
    });
    // Goes back to the menu with a click sound: the menu is enabled and shown on the desktop.
    connect(Меню->label(), &Label::clicked, this, [this] {
        lesson_.PlayNamedSound(QStringLiteral("click2"));
        widgets::Form* m = menu();
        m->setEnabled(true);
        lesson_.desktop.show(m);
    });
    connect(Меню->label(), &Label::hovered, this, [this] { Меню->setOutlineColor(look::orange); });
    // The outline turns orange while the pointer is on the button and returns to light blue once
    // the pointer moves onto the surrounding band.
    connect(Frame9, &Frame::hovered, this, [this] { Меню->setOutlineColor(look::lightBlue); });
}

void HelpWindow::activate() {
    twips::setLeft(Text1, -4000);
    lesson_.PlayNamedSound(QStringLiteral("click2"));
    widgets::Form* m = menu();
    const QWidget* bar = widgets::control(m, QStringLiteral("Picture2"));
    // The page hangs from the bottom of the menu's bar, Picture2, so it opens beneath the menu's
    // title and bar.
    twips::setTop(this, twips::bottom(bar));
    if (QWidget* icon = widgets::control(m, QStringLiteral("Image3")))
        icon->hide();
    twips::setHeight(this, 9000);
    twips::setWidth(this, 14000);
    // Centres the 14000-twip page: on a 19200-twip screen its left edge is at 2600.
    twips::setLeft(this, (twips::screenWidth() - 14000) / 2);
    const double width = twips::width(this);
    twips::setWidth(Shape1, width);
    // The border lines run 30 twips inside the left, bottom and right edges of the 14000 by 9000
    // page; no top line is drawn, and the title band lies along the top.
    Line1->setPoints(10, 0, 10, 8970);
    Line2->setPoints(0, 8970, 13970, 8970);
    Line3->setPoints(13970, 8970, 13970, 0);
    twips::setLeft(Image2, width - twips::width(Image2));
    twips::setTop(Image2, (twips::height(Shape1) - twips::height(Image2)) / 2);
    twips::setLeft(Рез, (width - twips::width(Рез)) / 2);
    twips::setTop(Рез, twips::height(Shape1));
    twips::setLeft(Frame9, (width - twips::width(Frame9)) / 2);
    // The bottom band starts at 93 % of the 9000-twip height, that is at 8370 twips.
    twips::setTop(Frame9, 0.93 * 9000);
}

/*
 * Builds the full-screen main menu: a title bar with icon, name and finish icon, a menu bar of
 * items, and a work area holding the section panels with their exercise buttons. Bar items and
 * sections are created from menu::barItems() and menu::sections(), and each item is tied to the
 * panel whose name its description gives. activate sizes the window to the screen and lays out the
 * title, the bar and the work area in that order, since each one uses the one above. barBottom,
 * hideFinishIcon, setSectionVisible, showBarItem and pressButton match the ExerciseMenu interface
 * used by exercise windows.
 */
#include "lesson/MainMenu.h"

#include "lesson/Lesson.h"
#include "lesson/MenuButton.h"
#include "lesson/MenuPictures.h"
#include "lesson/MenuSections.h"
#include "widgets/Label.h"
#include "widgets/Look.h"
#include "widgets/Picture.h"
#include "widgets/TextBox.h"
#include "widgets/Twips.h"

using widgets::Label;
using widgets::Picture;

namespace {
QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

Picture* picture(QWidget* parent, const QString& name, const Picture::Painter& painter) {
    auto* p = new Picture(parent, name);
    p->setPainter(painter);
    return p;
}

Label* caption(QWidget* item, const char* name, const char* text) {
    auto* label = new Label(item, utf8(name), utf8(text));
    label->fitToText();
    return label;
}
} // namespace

MainMenu::MainMenu(Lesson& lesson, QHash<QString, QString> exerciseWindows)
    : Form(name, look::menuBack), lesson_(lesson), exerciseWindows_(std::move(exerciseWindows)) {
    build();
    connectBar();
    connectSections();
    trackPointer();
}

MainMenu::~MainMenu() = default;

void MainMenu::build() {
    Picture1 = picture(this, QStringLiteral("Picture1"), menu::paintTitleBar);
    Image1 = new Picture(Picture1, QStringLiteral("Image1"));
    Image1->setSvg(QStringLiteral(":/pictures/window-icon.svg"));
    twips::setRect(Image1, 0, 0, twips::fromPixels(14), twips::fromPixels(18));
    Label1 = new Label(Picture1, QStringLiteral("Label1"), QStringLiteral("Звуколад"));
    Label1->setTextColor(look::white);
    Label1->setBackground(look::titleBand);
    Label1->setContentsMargins(6, 0, 6, 0);
    Image3 = new Picture(Picture1, QStringLiteral("Image3"));
    Image3->setSvg(QStringLiteral(":/pictures/finish.svg"));
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->setToolTip(QStringLiteral("Закончить работу"));
    Image3->setAccessibleName(QStringLiteral("Закончить работу"));
    Image3->setButton(true);
    twips::setRect(Image3, 0, 0, twips::fromPixels(24), twips::fromPixels(24));

    Picture2 = picture(this, QStringLiteral("Picture2"), menu::paintMenuBar);
    buildBar();

    Picture3 = picture(this, QStringLiteral("Picture3"), menu::paintWorkArea);
    Text1 = new widgets::TextBox(Picture3, QStringLiteral("Text1"));
    Text1->setFocusPolicy(Qt::NoFocus); // holds the focus out of sight
    // A screen reader names where the keyboard is while this box holds it.
    Text1->setAccessibleName(QStringLiteral("Главное меню"));
    // Left of the work area's edge so it stays out of sight; activate moves it back there.
    twips::setRect(Text1, -2000, 0, 1000, 300);
    buildSections();
}

// Tab goes along the bar, into the panel that is open, then to the finish
// icon.
QList<QWidget*> MainMenu::tabChain() const {
    QList<QWidget*> chain;
    // The chain lists every section's buttons, those of hidden panels included, in the order of
    // sections().
    for (const Item& it : items_)
        chain << it.label;
    for (const Section& s : sections_)
        for (MenuButton* b : s.buttons)
            chain << b;
    chain << Image3;
    return chain;
}

void MainMenu::buildBar() {
    for (const menu::BarItemData& desc : menu::barItems()) {
        Item item{};
        item.normal = picture(Picture2, utf8(desc.normal), menu::paintItem);
        // Both the item and its highlighted twin start at the 1500 by 360 design size; layOutBar
        // reads these heights on its first run.
        twips::setRect(item.normal, 0, 0, 1500, 360); // design size, until the first layout
        item.label = caption(item.normal, desc.label, desc.caption);
        item.label->setButton(true); // Space or Enter opens it
        item.highlighted = picture(Picture2, utf8(desc.highlighted), menu::paintHighlightedItem);
        twips::setRect(item.highlighted, 0, 0, 1500, 360);
        item.highLabel = caption(item.highlighted, desc.highLabel, desc.highCaption);
        // Only the normal picture shows until the highlighted twin is displayed.
        item.highlighted->hide();
        items_.push_back(item);
    }
}

void MainMenu::buildSections() {
    for (const menu::SectionData& desc : menu::sections()) {
        Section section;
        section.panel = picture(Picture3, utf8(desc.panel), menu::paintPanel);
        twips::setRect(section.panel, 0, 0, desc.width, desc.height);
        for (const menu::ExerciseButtonData& b : desc.buttons) {
            auto* button = new MenuButton(section.panel, utf8(b.name), utf8(b.caption));
            twips::setRect(button, b.left, b.top, b.width, menu::buttonHeight);
            section.buttons.push_back(button);
        }
        section.panel->hide();
        sections_.push_back(section);
    }
    // Runs after buildBar, so items_ matches barItems() index for index. An item whose panel name
    // matches no section keeps the null panel from Item item{}, and layOutBar skips it.
    for (size_t i = 0; i < items_.size(); ++i) {
        const QString panel = utf8(menu::barItems()[i].panel);
        for (const Section& s : sections_)
            if (s.panel->objectName() == panel)
                items_[i].panel = s.panel;
    }
}

void MainMenu::activate() {
    // Shows the finish icon again, since HelpWindow hides it when it opens.
    Image3->show();
    twips::setLeft(Text1, -2000);
    lesson_.PlayNamedSound(QStringLiteral("click2"));
    const double W = twips::screenWidth();
    const double H = twips::screenHeight();
    twips::setRect(this, 0, 0, W, H);
    layOutTitle();
    layOutBar();
    // Runs after layOutBar so the work area can start at the bar's bottom and fill the rest of the
    // screen height.
    twips::setRect(Picture3, 0, twips::bottom(Picture2), W,
                   H - twips::height(Picture2) - twips::top(Picture2));
    // Every exercise button's background is reset to the menu colour on each activation.
    for (const Section& s : sections_)
        for (MenuButton* b : s.buttons)
            b->setBackground(look::menuBack);
}

void MainMenu::layOutTitle() {
    const double W = twips::screenWidth();
    const double H = twips::screenHeight();
    twips::setRect(Picture1, 0, 0, W, 405);
    twips::setTop(Image1, (405 - twips::height(Image1)) / 2);
    twips::setLeft(Image1, W * 0.01);
    twips::setTop(Image3, (405 - twips::height(Image3)) / 2);
    twips::setLeft(Image3, W - twips::width(Image3) - 15);
    // The title font scales with the screen height; the label is refitted, centred in the 405-twip
    // band and placed 90 twips right of the icon.
    QFont title = look::arial(H * 0.0009, true);
    Label1->setFont(title);
    Label1->fitToText();
    twips::setLeft(Label1, twips::left(Image1) + twips::width(Image1) + 90);
    twips::setTop(Label1, (405 - twips::height(Label1)) / 2);
}

void MainMenu::layOutBar() {
    const double W = twips::screenWidth();
    // The bar is as tall as 1.6 items: at the first layout the design height
    // of an item, from then on the height the previous layout gave it.
    twips::setRect(Picture2, 0, 405, W, 1.6 * twips::height(items_[1].normal));

    // Every item after the second takes its height from the first item's label plus 60 twips, and
    // the second from its own label. With the 360-twip design height the first bar is 576 twips
    // tall.
    const double labelHeight = twips::height(items_[0].label);
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& it = items_[i];
        QRectF r;
        // The first item sits 10 twips from the left, centred vertically in the bar. Each later
        // item starts 20 twips right of its predecessor at the first item's top, so the loop must
        // run in order.
        if (i == 0) {
            r.setLeft(10);
            r.setWidth(twips::width(it.label) + 60);
            r.setHeight(labelHeight + 60);
            r.moveTop((twips::height(Picture2) - r.height()) / 2);
        } else {
            const Item& before = items_[i - 1];
            r.setLeft(twips::left(before.normal) + twips::width(before.normal) + 20);
            r.setTop(twips::top(items_[0].normal));
            // Item 6 gets no extra width, while its highlighted twin below is 100 twips wider than
            // its label.
            r.setWidth(twips::width(it.label) + (i == 6 ? 0 : 20));
            r.setHeight((i == 1 ? twips::height(it.label) : labelHeight) + 60);
        }
        twips::setRect(it.normal, r);
        QRectF twin = r;
        // The twin of the first item follows the height of its own highlighted label, which may
        // differ from the normal label's.
        if (i == 0)
            twin.setHeight(twips::height(items_[0].highLabel) + 60);
        if (i == 6)
            twin.setWidth(twips::width(it.label) + 100);
        twips::setRect(it.highlighted, twin);

        twips::setLeft(it.label, (r.width() - twips::width(it.label)) / 2);
        twips::setTop(it.label, (r.height() - twips::height(it.label)) / 2);
        // The first two highlighted labels are centred in their twins; the others sit 50 twips
        // right of where the normal label sits.
        if (i < 2) {
            twips::setLeft(it.highLabel, (twin.width() - twips::width(it.highLabel)) / 2);
            twips::setTop(it.highLabel, (twin.height() - twips::height(it.highLabel)) / 2);
        } else {
            twips::setLeft(it.highLabel, twips::left(it.label) + 50);
            twips::setTop(it.highLabel, twips::top(it.label));
        }
    }
    // After each layout every item shows its normal look.
    for (Item& it : items_)
        it.highlighted->hide();
    // Each panel drops straight down from its item; "Нотный стан" stays at the left edge.
    for (size_t i = 0; i < items_.size(); ++i) {
        if (Picture* panel = items_[i].panel) {
            twips::setTop(panel, 0);
            twips::setLeft(panel, i == 0 ? 0 : twips::left(items_[i].normal));
        }
    }
}

double MainMenu::barBottom() const {
    // The bottom is 405 plus the bar's height, for example 981 twips with a 576-twip bar.
    return twips::top(Picture2) + twips::height(Picture2);
}

void MainMenu::hideFinishIcon() {
    Image3->hide();
}

void MainMenu::setSectionVisible(const QString& panel, bool visible) {
    for (const Section& s : sections_) {
        if (s.panel->objectName() != panel)
            continue;
        s.panel->setVisible(visible);
        // Raised so a shown panel lies over any other panel it overlaps; every panel with that
        // name is affected.
        if (visible)
            s.panel->raise();
    }
}

void MainMenu::showBarItem(const QString& item) {
    // Only the normal picture is shown; the highlighted twin is left as it is.
    for (const Item& it : items_)
        if (it.normal->objectName() == item)
            it.normal->show();
}

bool MainMenu::pressButton(const QString& button) {
    for (const Section& s : sections_)
        for (MenuButton* b : s.buttons)
            if (b->objectName() == button) {
                // The menu gets the desktop's focus before the button takes the keyboard focus and
                // is clicked; only the first button with that name is pressed.
                lesson_.desktop.focus(this);
                b->setFocus();
                b->click();
                return true;
            }
    return false;
}

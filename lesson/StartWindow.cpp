/*
 * Builds and runs the start window: a banner, a surname box, buttons that start standalone or
 * network work or exit, and two hidden code panels, one for replacing the secret file and one for
 * network setup. The constructor builds the controls, wires them and starts tracking the pointer.
 * load() then reads the stored paths, enables network work when a network path exists, switches
 * the keyboard layout, plays a sound and places every control against the screen size. Both start
 * buttons refuse an empty surname, and each panel's OK compares its box with a fixed code.
 * Hovering changes outline and background colours, and free areas reset them.
 */
#include "lesson/StartWindow.h"

#include "lesson/Banner.h"
#include "lesson/Lesson.h"
#include "lesson/state/WindowNames.h"
#include "widgets/Frame.h"
#include "widgets/Label.h"
#include "widgets/Look.h"
#include "widgets/Picture.h"
#include "widgets/TextBox.h"
#include "widgets/Twips.h"

#include <QKeyEvent>

using widgets::Frame;
using widgets::Label;
using widgets::LabelButton;
using widgets::TextBox;

namespace {
// Shared by both code panels. Each wrong-code label shows this text, hidden until a wrong code is
// entered.
const QString wrongCodeText =
    QStringLiteral("Пароль неверный! Попробуйте ещё раз. Можно уточнить пароль в файле Readme");

// Puts the same prompt at the same place in either panel. Callers drop the returned pointer.
Label* codePrompt(Frame* panel, const QString& name) {
    auto* prompt = new Label(panel, name, QStringLiteral("Введите пароль"));
    twips::setRect(prompt, 240, 300, 3015, 255);
    return prompt;
}

// Both boxes are 3015 twips wide, like the prompt, and show typed characters as stars.
TextBox* codeBox(Frame* panel, const QString& name, double left, double top) {
    auto* box = new TextBox(panel, name);
    box->hideWithStars();
    box->setAccessibleName(QStringLiteral("Пароль"));
    box->setFont(look::font(QStringLiteral("Arial Black"), 9.75));
    twips::setRect(box, left, top, 3015, 405);
    return box;
}

// Word-wrapped and top-aligned in a 3015 by 1050 twip area so the long message breaks over several
// lines. It starts hidden, and checkCode shows it.
Label* wrongCodeMessage(Frame* panel, const QString& name, double left, double top) {
    auto* message = new Label(panel, name, wrongCodeText);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::setRect(message, left, top, 3015, 1050);
    message->hide();
    return message;
}
} // namespace

// build must run before connectHandlers, which connects to the controls build creates.
StartWindow::StartWindow(Lesson& lesson) : Form(name, look::lightYellow), lesson_(lesson) {
    build();
    connectHandlers();
    trackPointer();
}

StartWindow::~StartWindow() = default;

// Most controls get only a size here, with left and top at zero, and placeControls moves them
// against the screen size in load(). Positions of children inside frames stay as set here.
void StartWindow::build() {
    Image1 = new widgets::Picture(this, QStringLiteral("Image1"));
    Image1->setPainter(paintBanner);
    twips::setRect(Image1, 0, 0, 11910, 1485);

    Регистрация = new Frame(this, QStringLiteral("Регистрация"), QStringLiteral("Регистрация"));
    Регистрация->setBackground(look::lightGreen);
    twips::setRect(Регистрация, 0, 0, 5145, 1515);
    Label2 =
        new Label(Регистрация, QStringLiteral("Label2"), QStringLiteral("Введите свою фамилию"));
    Label2->setAlignment(Qt::AlignCenter);
    twips::setRect(Label2, 540, 390, 4245, 285);
    Text1 = new TextBox(Регистрация, QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Фамилия"));
    Text1->setBackground(look::boxYellow);
    twips::setRect(Text1, 900, 780, 3405, 375);

    Frame2 = new Frame(this, QStringLiteral("Frame2"));
    twips::setRect(Frame2, 0, 0, 3225, 1275);
    // The LabelButtons are owned through unique_ptr, unlike the widgets made with new. Each takes
    // the label's name, caption, a rectangle in twips and two shape names.
    Label9 = std::make_unique<LabelButton>(Frame2, "Label9", QStringLiteral("Автономная работа"),
                                           QRectF(330, 330, 2310, 240), "Shape10", "Shape11");
    Label10 = std::make_unique<LabelButton>(Frame2, "Label10", QStringLiteral("Работа в сети"),
                                            QRectF(330, 870, 2310, 240), "Shape12", "Shape13");
    // Network work stays disabled until load finds a stored network path.
    Label10->setEnabled(false);

    Frame4 = new Frame(this, QStringLiteral("Frame4"));
    twips::setRect(Frame4, 0, 0, 1875, 735);
    Выход = std::make_unique<LabelButton>(Frame4, "Выход", QStringLiteral("Выход"),
                                          QRectF(750, 300, 975, 285), "Shape4", "Shape5");

    Label5 = new Label(this, QStringLiteral("Label5"), QStringLiteral("Замена секретного файла"));
    Label12 = new Label(this, QStringLiteral("Label12"), QStringLiteral("Настройка работы в сети"));
    Label5->setButton(true);
    Label12->setButton(true);
    // The two links share colour, alignment, cursor and size; placeControls stacks Label5 directly
    // above Label12.
    for (Label* link : {Label5, Label12}) {
        link->setBackground(look::linkGreen);
        link->setAlignment(Qt::AlignCenter);
        link->setCursor(Qt::PointingHandCursor);
        twips::setRect(link, 0, 0, 3225, 315);
    }

    Frame1 = new Frame(this, QStringLiteral("Frame1"), QStringLiteral("Замена секретного файла"));
    twips::setRect(Frame1, 0, 0, 3465, 2685);
    codePrompt(Frame1, QStringLiteral("Prompt1"));
    Text3 = codeBox(Frame1, QStringLiteral("Text3"), 240, 570);
    Label3 = wrongCodeMessage(Frame1, QStringLiteral("Label3"), 240, 1080);
    Label7 = std::make_unique<LabelButton>(Frame1, "Label7", QStringLiteral("OK"),
                                           QRectF(570, 2190, 945, 240), "Shape3", "Shape2");
    Label8 = std::make_unique<LabelButton>(Frame1, "Label8", QStringLiteral("Отмена"),
                                           QRectF(2070, 2190, 945, 270), "Shape6", "Shape5a");
    // Both code panels start hidden. placeControls puts them at the same place, just below the
    // links.
    Frame1->hide();

    Frame3 = new Frame(this, QStringLiteral("Frame3"), QStringLiteral("Настройка работы в сети"));
    twips::setRect(Frame3, 0, 0, 3465, 2685);
    codePrompt(Frame3, QStringLiteral("Prompt3"));
    Text2 = codeBox(Frame3, QStringLiteral("Text2"), 240, 570);
    Label14 = wrongCodeMessage(Frame3, QStringLiteral("Label14"), 180, 1020);
    OK2 = std::make_unique<LabelButton>(Frame3, "OK2", QStringLiteral("OK"),
                                        QRectF(540, 2160, 975, 240), "Shape7", "Shape8");
    Отмена = std::make_unique<LabelButton>(Frame3, "Отмена", QStringLiteral("Отмена"),
                                           QRectF(2010, 2160, 1005, 270), "Shape14", "Shape15");
    Frame3->hide();

    Label1 = new Label(this, QStringLiteral("Label1"),
                       QStringLiteral("© 2026 Звуколад, для уроков музыки"));
    Label1->setFont(look::arial(8));
    twips::setRect(Label1, 0, 0, 2865, 210);
}

void StartWindow::connectHandlers() {
    // The surname: every change is the pupil's name; digits, "?" and "/" never
    // reach the box, typed or pasted, nor do line breaks and other controls.
    connect(Text1, &QLineEdit::textChanged, this,
            [this](const QString& text) { lesson_.state.StudentName = text; });
    // Only ASCII digits are refused, so digits from other scripts still pass, as do all letters.
    // For example, typing "Иванов7?" leaves "Иванов".
    Text1->setCharacterFilter(
        [](QChar c) { return !(c.isDigit() && c.unicode() < 128) && c != u'?' && c != u'/'; });

    connect(Label9->label(), &Label::clicked, this, [this] { startStandalone(); });
    connect(Label10->label(), &Label::clicked, this, [this] { startNetwork(); });
    connect(Выход->label(), &Label::clicked, this, [this] { lesson_.services.ending.end(); });

    // Opening either panel hides both links, so the other panel cannot be opened until Cancel
    // hides this one and brings the links back.
    connect(Label5, &Label::clicked, this, [this] { openPanel(Frame1, Text3); });
    connect(Label12, &Label::clicked, this, [this] { openPanel(Frame3, Text2); });
    connect(Label8->label(), &Label::clicked, this, [this] { closePanel(Frame1); });
    connect(Отмена->label(), &Label::clicked, this, [this] { closePanel(Frame3); });
    // Each OK checks its own box against its own code, shows its own message on failure and opens
    // its own window on success.
    connect(Label7->label(), &Label::clicked, this,
            [this] { checkCode(Text3, replaceCode, Label3, window::replaceFile); });
    connect(OK2->label(), &Label::clicked, this,
            [this] { checkCode(Text2, networkCode, Label14, window::network); });

    // Resting the pointer on a button turns its outline orange; the free area
    // of its panel turns the panel's outlines light blue again.
    for (LabelButton* b : {Label9.get(), Label10.get(), Выход.get(), Label7.get(), Label8.get()})
        connect(b->label(), &Label::hovered, this, [b] { b->setOutlineColor(look::orange); });
    // Each frame's free area resets the outlines of its own buttons only.
    connect(Frame2, &Frame::hovered, this, [this] {
        Label9->setOutlineColor(look::lightBlue);
        Label10->setOutlineColor(look::lightBlue);
    });
    connect(Frame4, &Frame::hovered, this, [this] { Выход->setOutlineColor(look::lightBlue); });
    connect(Frame1, &Frame::hovered, this, [this] {
        Label7->setOutlineColor(look::lightBlue);
        Label8->setOutlineColor(look::lightBlue);
    });
    connect(Label5, &Label::hovered, this, [this] { Label5->setBackground(look::linkHover); });
    connect(Label12, &Label::hovered, this, [this] { Label12->setBackground(look::linkHover); });
    connect(Label1, &Label::hovered, this, [this] { Label1->setBackground(look::creditHover); });
    // The window's own free area restores both link backgrounds and the credit line's background.
    connect(this, &Form::hovered, this, [this] {
        Label5->setBackground(look::linkGreen);
        Label12->setBackground(look::linkGreen);
        Label1->setBackground(look::lightYellow);
    });
}

void StartWindow::load() {
    LessonState& s = lesson_.state;
    // The secret-file setting is reset to the default results path first. A start button later
    // overwrites it with the stored standalone or network path when one exists.
    lesson_.settings.write(SettingsStore::secr, SettingsStore::defaultResultsPath);
    s.StandalonePath = lesson_.settings.read(SettingsStore::ff);
    s.NetworkPath = lesson_.settings.read(SettingsStore::ff2);
    // Network work becomes available only when a network path is stored.
    if (!s.NetworkPath.isEmpty())
        Label10->setEnabled(true);
    // From here on a failing step does not stop the load; none of them reports errors.
    lesson_.services.layouts.loadAndActivate(Lesson::russianLayout);
    lesson_.PlayNamedSound(QStringLiteral("sloos1"));
    // Controls are placed here, against the current screen size, rather than in build.
    placeControls();
    Text1->setFocus();
}

// Every position is in twips relative to the screen size W by H. For example, with W = 19200 the
// banner (11910 wide) gets left (19200 − 11910) / 2 = 3645, and the registration frame (5145 wide)
// gets (19200 − 5145) × 0.4 = 5622. Order matters: Label5's left needs the frame placed, Frame1's
// left needs Label5's, and Label12's top must be set before Label5's and Frame1's tops.
void StartWindow::placeControls() {
    const double W = twips::screenWidth();
    const double H = twips::screenHeight();
    twips::setRect(this, 0, 0, W, H);
    twips::setLeft(Image1, (W - twips::width(Image1)) / 2);
    twips::setTop(Image1, (H - twips::height(Image1)) * 0.25);
    twips::setLeft(Регистрация, (W - twips::width(Регистрация)) * 0.4);
    twips::setTop(Регистрация, (H - twips::height(Регистрация)) * 0.55);
    twips::setLeft(Label5, twips::left(Регистрация) + twips::width(Регистрация) + W * 0.02);
    twips::setLeft(Frame1, twips::left(Label5) - W * 0.001);
    twips::setLeft(Frame3, twips::left(Frame1));
    twips::setLeft(Label1, W * 0.2);
    twips::setTop(Label1, H * 0.8);
    twips::setLeft(Frame4, W * 0.75);
    twips::setTop(Frame4, H * 0.75);
    twips::setLeft(Frame2, (W - twips::width(Frame2)) * 0.45);
    twips::setTop(Frame2, twips::top(Регистрация) + twips::height(Регистрация) + 200);
    twips::setTop(Label12, H * 0.45);
    // With H = 14400, Label12's top is 6480, Label5's is 6480 − 315 − 50 = 6115, and Frame1's is
    // 6115 + 315 + 100 = 6530.
    twips::setTop(Label5, twips::top(Label12) - twips::height(Label5) - 50);
    twips::setLeft(Label12, twips::left(Label5));
    twips::setTop(Frame1, twips::top(Label5) + twips::height(Label5) + 100);
    twips::setTop(Frame3, twips::top(Frame1));
}

// Returns true for an empty surname after playing the refusal sound and turning the surname label
// red. Nothing here turns the label back.
bool StartWindow::markMissingSurname() {
    if (!lesson_.state.StudentName.isEmpty())
        return false;
    lesson_.PlayNamedSound(QStringLiteral("нет"));
    Label2->setBackground(look::red);
    return true;
}

// The stored standalone path replaces the secret-file setting only when it is non-empty; otherwise
// the default written in load() stays.
void StartWindow::startStandalone() {
    if (markMissingSurname())
        return;
    Text1->setFocus();
    lesson_.desktop.show(window::menu);
    if (!lesson_.state.StandalonePath.isEmpty())
        lesson_.settings.write(SettingsStore::secr, lesson_.state.StandalonePath);
    lesson_.log.AppendHeader();
    lesson_.desktop.show(window::menu);
}

// Unlike standalone work, the menu opens only when the read count is above zero. For example, "3"
// starts, while "0", "-2", "abc" or a missing value leaves the window as it is, with no message.
void StartWindow::startNetwork() {
    if (markMissingSurname())
        return;
    LessonState& s = lesson_.state;
    if (!s.NetworkPath.isEmpty())
        lesson_.settings.write(SettingsStore::secr, s.NetworkPath);
    // A missing or malformed count is 0: the lesson then does not start.
    bool ok = false;
    const int count = lesson_.settings.read(SettingsStore::net2).toInt(&ok);
    s.NetworkSetupCount = ok ? count : 0;
    if (s.NetworkSetupCount > 0) {
        lesson_.log.AppendHeader();
        lesson_.desktop.show(window::menu);
    }
}

void StartWindow::openPanel(Frame* panel, TextBox* codeBox) {
    // Raised so the panel draws over the controls it overlaps.
    panel->show();
    panel->raise();
    Label5->hide();
    Label12->hide();
    codeBox->setFocus();
}

void StartWindow::closePanel(Frame* panel) {
    panel->hide();
    Label5->show();
    Label12->show();
    Text1->setFocus();
}

void StartWindow::checkCode(TextBox* box, const QString& code, Label* message,
                            const QString& window) {
    // The typed text must match the code exactly. On a wrong code the message shows and the box
    // keeps the focus and its text; nothing here hides the message again.
    if (box->text() == code) {
        lesson_.desktop.show(window);
        return;
    }
    message->show();
    box->setFocus();
}

// A key pressed or released while the window itself has the focus (not a
// key that one of its controls passed on) sends the focus to the surname box.
void StartWindow::keyPressEvent(QKeyEvent* event) {
    if (focusWidget() == this)
        Text1->setFocus();
    // Every key is accepted, so none goes on to the parent, whether or not the focus was moved.
    event->accept();
}

void StartWindow::keyReleaseEvent(QKeyEvent* event) {
    if (focusWidget() == this)
        Text1->setFocus();
    event->accept();
}

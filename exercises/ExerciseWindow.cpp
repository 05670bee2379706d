/*
 * Builds and runs the frame shared by every exercise window: the title band, border lines, task
 * panel, verdict line, explanation frames and navigation panel. The constructor builds these; the
 * family then builds its answer area and calls finishBuilding. activate() hands control from the
 * menu to the window: it resets the answer area, lays the panels out from the FrameData stacking,
 * lets the session draw a question and shows it. The navigation handlers pass each event to the
 * session first, refresh the view from it, and then give the menu back in the way that event
 * needs.
 */
#include "exercises/ExerciseWindow.h"

#include "exercises/Drawings.h"
#include "exercises/FrameIcons.h"
#include "exercises/TextGaps.h"
#include "lesson/ExerciseMenu.h"
#include "lesson/Lesson.h"
#include "lesson/state/WindowNames.h"
#include "widgets/Frame.h"
#include "widgets/Label.h"
#include "widgets/Look.h"
#include "widgets/Picture.h"
#include "widgets/Shape.h"
#include "widgets/Twips.h"

namespace exercises {

using widgets::Frame;
using widgets::Label;
using widgets::LabelButton;

namespace {
// All positions and sizes in this file are in twips.
constexpr double windowWidth = 11000;
constexpr double designBandHeight = 375;
constexpr double finishIconSize = 360; // 24 x 24 pixels

Label* makeLabel(QWidget* parent, const LabelData& desc) {
    auto* label = new Label(parent, desc.name, desc.text);
    label->setFont(look::arial(desc.points));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::setRect(label, desc.rect);
    return label;
}

// Sets only the left edge: a 9765-wide task panel in the 11000-wide window gets left = (11000 -
// 9765) / 2 = 617.5.
void centreIn(QWidget* w, double containerWidth) {
    twips::setLeft(w, (containerWidth - twips::width(w)) / 2);
}
} // namespace

// Only the shared frame is built here; the derived family builds its answer area after this
// returns, so the hooks that reach it (answerArea and the others) are only called later, from
// activate and the event handlers.
ExerciseWindow::ExerciseWindow(Lesson& lesson, const ExerciseIdentity& id, const FrameData& desc,
                               std::unique_ptr<ExerciseSession> session)
    : Form(id.window, look::lightYellow), lesson_(lesson), id_(id), desc_(desc),
      session_(std::move(session)) {
    build();
    buildNavigation();
}

ExerciseWindow::~ExerciseWindow() = default;

void ExerciseWindow::build() {
    twips::setRect(this, 0, 0, windowWidth, desc_.height);
    Shape1 = new widgets::Shape(this, QStringLiteral("Shape1"));
    Shape1->setFill(look::titleBand);
    twips::setRect(Shape1, 0, 0, windowWidth, designBandHeight);

    Image3 = new widgets::Picture(this, QStringLiteral("Image3"));
    Image3->setPainter(paintWindowIcon);
    twips::setRect(Image3, 90, 30, 210, 270);

    title_ = new Label(this, desc_.titleName, desc_.title);
    title_->setTextColor(look::white);
    title_->setFont(look::font(QStringLiteral("Cambria"), 12, true));
    title_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    twips::setRect(title_, 420, 0, 6000, designBandHeight);

    Image1 = new widgets::Picture(this, QStringLiteral("Image1"));
    Image1->setPainter(paintFinishIcon);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(QStringLiteral("Закончить урок"));
    Image1->setAccessibleName(QStringLiteral("Закончить урок"));
    Image1->setButton(true);
    // Right-aligned with an 80-twip margin: 11000 - 360 - 80 = 10560.
    twips::setRect(Image1, windowWidth - finishIconSize - 80, 8, finishIconSize, finishIconSize);
    Image1->hide();

    Line1 = new widgets::Line(this, QStringLiteral("Line1"), look::darkBlue);
    Line2 = new widgets::Line(this, QStringLiteral("Line2"), look::darkBlue);
    Line3 = new widgets::Line(this, QStringLiteral("Line3"), look::darkBlue);

    Задание = new Frame(this, QStringLiteral("Задание"));
    twips::setRect(Задание, desc_.taskRect);
    Label1 = new Label(Задание, desc_.taskLabelName, desc_.task);
    Label1->setFont(look::arial(desc_.taskPoints, true));
    Label1->setAlignment(Qt::AlignCenter);
    twips::setRect(Label1, desc_.taskLabelRect);

    // Starts empty and hidden; showView fills it and makes it visible only when the session gives
    // a verdict.
    КакойОтвет = new Label(this, QStringLiteral("КакойОтвет"), QString());
    КакойОтвет->setTextColor(look::red);
    КакойОтвет->setBackground(QColor(255, 255, 0));
    КакойОтвет->setFont(look::arial(9.75, true));
    КакойОтвет->setAlignment(Qt::AlignCenter);
    twips::setRect(КакойОтвет, 0, 0, 6135, 255);
    КакойОтвет->hide();

    for (const ExplanationData& e : desc_.explanations) {
        auto* frame = new Frame(this, e.name, e.caption);
        twips::setRect(frame, e.rect);
        for (const PictureData& p : e.pictures)
            makePicture(frame, p);
        for (const LabelData& l : e.labels)
            makeLabel(frame, l);
        // The gap picture is looked up by the label's name among the frame's children, so the
        // label must have been made just above in the same frame.
        for (const GapPictureData& g : e.gapPictures)
            placeInGap(makePicture(frame, g.picture), frame->findChild<QLabel*>(g.label), g.gap);
        // Explanation frames stay hidden until the session's view marks them visible.
        frame->hide();
        explanations_.append(frame);
    }
}

void ExerciseWindow::buildNavigation() {
    Frame9 = new Frame(this, QStringLiteral("Frame9"));
    twips::setRect(Frame9, 0, 0, 9075, 460);
    Повтор = std::make_unique<LabelButton>(Frame9, "Повтор", QStringLiteral("Повтор"),
                                           desc_.repeatRect, "Shape17", "Shape3");
    // Without questionsButton the Вопросы pointer stays null, and every later use checks it first.
    if (desc_.questionsButton)
        Вопросы = std::make_unique<LabelButton>(Frame9, "Вопросы", desc_.title, desc_.questionsRect,
                                                "Shape16", "Shape2");
    Меню = std::make_unique<LabelButton>(Frame9, "Меню", QStringLiteral("Меню"), desc_.menuRect,
                                         "Shape14", "Shape13");
    Frame9->hide();
}

// Relies on the buttons made in the constructor; the family calls it once its answer area exists.
void ExerciseWindow::finishBuilding() {
    connectNavigation();
    trackPointer();
}

// Tab goes through the answer area first, then the navigation panel from
// left to right and the finish icon.
QList<QWidget*> ExerciseWindow::tabChain() const {
    QList<QWidget*> chain;
    for (QWidget* w : answerArea()->findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w;
    // This order follows the buttons' default left edges: Меню at 960, Вопросы at 3900, Повтор at
    // 7530.
    for (LabelButton* b : {Меню.get(), Вопросы.get(), Повтор.get()})
        if (b)
            chain << b->label();
    chain << Image1;
    return chain;
}

void ExerciseWindow::connectNavigation() {
    connect(Повтор->label(), &Label::clicked, this, [this] { nextQuestion(); });
    connect(Меню->label(), &Label::clicked, this, [this] { backToMenu(false); });
    if (Вопросы)
        connect(Вопросы->label(), &Label::clicked, this, [this] { backToMenu(true); });
    connect(Image1, &widgets::Picture::clicked, this, [this] { finish(); });

    QList<LabelButton*> buttons{Повтор.get(), Меню.get()};
    if (Вопросы)
        buttons.append(Вопросы.get());
    // A button turns orange when hovered; hovering the navigation panel's background turns all of
    // them back to light blue, which clears the highlight once the pointer leaves a button.
    for (LabelButton* b : buttons)
        connect(b->label(), &Label::hovered, this, [b] { b->setOutlineColor(look::orange); });
    connect(Frame9, &Frame::hovered, this, [buttons] {
        for (LabelButton* b : buttons)
            b->setOutlineColor(look::lightBlue);
    });
}

// Null when the menu window is not an ExerciseMenu, so every caller checks the result.
ExerciseMenu* ExerciseWindow::menu() const {
    return dynamic_cast<ExerciseMenu*>(lesson_.desktop.window(window::menu));
}

// The menu is disabled while the exercise runs and re-enabled only by the ways back to the menu.
// The session must begin before showQuestion, which shows the question the session has just drawn.
void ExerciseWindow::activate() {
    ExerciseMenu* m = menu();
    if (desc_.loadsRussianLayout)
        lesson_.LoadRussianLayout();
    if (m) {
        m->hideFinishIcon();
        m->form()->setEnabled(false);
    }
    resetAnswerArea();
    Frame9->hide();
    if (m)
        m->setSectionVisible(id_.panel, false);
    for (LabelButton* b : {Меню.get(), Вопросы.get(), Повтор.get()})
        if (b)
            b->setOutlineColor(look::lightBlue);
    Image1->hide();
    lesson_.PlayNamedSound(QStringLiteral("click2"));
    placeWindow();
    // The band is resized to 1.1 times the finish icon's height (360 gives 396). The stacking
    // below still starts from the design band height captured here.
    const double bandHeight = twips::height(Shape1); // before the band takes the icon's size
    twips::setHeight(Shape1, 1.1 * twips::height(Image1));
    twips::setLeft(Image1, windowWidth - twips::width(Image1) - 80);
    twips::setTop(Image1, (twips::height(Shape1) - twips::height(Image1)) / 2);
    twips::setTop(Image3, (twips::height(Shape1) - twips::height(Image3)) / 2);
    twips::setHeight(title_, twips::height(Shape1));
    placePanels(bandHeight);
    hideQuestions();
    session_->begin();
    showQuestion();
    showView();
}

void ExerciseWindow::placeWindow() {
    const double H = desc_.height;
    const ExerciseMenu* m = menu();
    // Centred horizontally on the screen; the top sits just under the menu's bar, or at 0 when
    // there is no menu.
    twips::setRect(this, (twips::screenWidth() - windowWidth) / 2, m ? m->barBottom() : 0,
                   windowWidth, H);
    twips::setRect(Shape1, 0, 0, windowWidth, twips::height(Shape1));
    // The left, bottom and right border lines; the bottom one lies 30 twips above the window's
    // bottom edge.
    Line1->setPoints(10, 0, 10, H - 30);
    Line2->setPoints(0, H - 30, 10970, H - 30);
    Line3->setPoints(10970, H - 30, 10970, 0);
}

// Stacks the panels top to bottom, each one a fixed gap under the one above: task panel, answer
// area, verdict line, then each explanation frame. Only the navigation panel is placed at a
// fraction of the window height, for example 0.93 × 7800 = 7254.
void ExerciseWindow::placePanels(double bandHeight) {
    const Stacking& s = desc_.stacking;
    centreIn(Задание, windowWidth);
    // With taskTopPerBand the top is a multiple of the resized band's height, not of the design
    // height passed in.
    twips::setTop(Задание, s.taskTopPerBand ? *s.taskTopPerBand * twips::height(Shape1)
                                            : twips::top(Shape1) + bandHeight + s.gapUnderBand);
    QWidget* answers = answerArea();
    centreIn(answers, windowWidth);
    // Without a task panel, the answer area takes the task panel's place under the band.
    twips::setTop(answers, hasTaskPanel() ? twips::bottom(Задание) + s.gapUnderTask
                                          : twips::top(Shape1) + bandHeight + s.gapUnderBand);
    centreIn(КакойОтвет, windowWidth);
    twips::setTop(КакойОтвет, twips::bottom(answers) + gapUnderAnswerArea());
    QWidget* above = КакойОтвет;
    // The first explanation keeps gapUnderVerdict from the verdict line; each later one keeps
    // gapUnderExplanation from the frame above it.
    double gap = s.gapUnderVerdict;
    for (Frame* e : explanations_) {
        centreIn(e, windowWidth);
        twips::setTop(e, twips::bottom(above) + gap);
        above = e;
        gap = s.gapUnderExplanation;
    }
    centreIn(Frame9, windowWidth);
    twips::setTop(Frame9, s.navigationAt * desc_.height);
}

// The verdict line, the explanations, and once the question is answered the
// navigation panel and the finish icon.
void ExerciseWindow::showView() {
    const QuestionView& v = session_->view();
    КакойОтвет->setText(v.verdict);
    КакойОтвет->setVisible(!v.verdict.isEmpty());
    if (!v.verdict.isEmpty())
        КакойОтвет->raise();
    for (int i = 0; i < explanations_.size(); ++i)
        explanations_[i]->setVisible(v.explanations.value(i));
    Frame9->setVisible(v.answered);
    Image1->setVisible(v.answered);
    showAnswerArea();
}

// Once the question is answered the keyboard goes to Повтор, the way on.
void ExerciseWindow::showJudged(const QString& sound) {
    // An empty sound means the event judged nothing (such as a click on an option that is not
    // enabled), so the view is left as it is.
    if (sound.isEmpty())
        return;
    lesson_.PlayNamedSound(sound);
    showView();
    if (session_->view().answered)
        Повтор->label()->setFocus(Qt::OtherFocusReason);
}

// Re-enables the menu that activate disabled; `showIt` decides whether it is also brought to the
// front.
void ExerciseWindow::handMenuBack(bool showIt) {
    ExerciseMenu* m = menu();
    if (!m)
        return;
    m->form()->setEnabled(true);
    if (showIt)
        lesson_.desktop.show(m->form());
}

void ExerciseWindow::giveUp() {
    session_->giveUp();
    showView();
    handMenuBack(true);
    if (ExerciseMenu* m = menu())
        m->setSectionVisible(id_.panel, true);
    lesson_.desktop.hide(this);
}

void ExerciseWindow::nextQuestion() {
    session_->next();
    showView();
    handMenuBack(false);
    ExerciseMenu* m = menu();
    if (m)
        m->setSectionVisible(id_.panel, true);
    // When there is no menu, or the menu cannot press the exercise's button, this window is simply
    // shown again.
    if (!m || !m->pressButton(id_.button))
        lesson_.desktop.show(this);
}

// Both branches re-enable and show the menu; only `showSection` decides whether the exercise's
// section panel ends up visible. The bar item is shown in either case.
void ExerciseWindow::backToMenu(bool showSection) {
    session_->leave();
    showView();
    ExerciseMenu* m = menu();
    if (!m)
        return;
    m->form()->setEnabled(true);
    if (showSection) {
        m->setSectionVisible(id_.panel, true);
        lesson_.desktop.show(m->form());
    } else {
        lesson_.desktop.show(m->form());
        m->setSectionVisible(id_.panel, false);
    }
    m->showBarItem(id_.barItem);
}

// The menu stays disabled while the results window is shown; this window is not hidden here.
void ExerciseWindow::finish() {
    session_->finish();
    if (ExerciseMenu* m = menu())
        m->form()->setEnabled(false);
    lesson_.desktop.show(window::results);
}

} // namespace exercises

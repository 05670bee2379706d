#include "exercises/ExerciseWindow.h"

#include "exercises/Drawings.h"
#include "exercises/QuestionChoice.h"
#include "exercises/Summary.h"
#include "lesson/Lesson.h"
#include "widgets/Frame.h"
#include "widgets/Label.h"
#include "widgets/Look.h"
#include "widgets/Picture.h"
#include "widgets/Shape.h"
#include "widgets/Twips.h"

#include <QPainter>
#include <QPainterPath>

namespace exercises {

using widgets::Frame;
using widgets::Label;
using widgets::LabelButton;

namespace {
constexpr double windowWidth = 11000;
constexpr double designBandHeight = 375;
constexpr double finishIconSize = 360; // 24 x 24 pixels
const QString resultsWindow = QStringLiteral("Результат");

// The small window icon: a dark-blue note on a white card.
void paintWindowIcon(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    const double w = r.width(), h = r.height();
    p.setBrush(look::darkBlue);
    const QRectF head(r.left() + w * 0.18, r.top() + h * 0.62, w * 0.46, h * 0.26);
    p.save();
    p.translate(head.center());
    p.rotate(-20);
    p.drawEllipse(QRectF(-head.width() / 2, -head.height() / 2, head.width(), head.height()));
    p.restore();
    p.drawRect(QRectF(head.right() - w * 0.1, r.top() + h * 0.12, w * 0.1, h * 0.64));
}

// The finish icon: a red square with a white cross.
void paintFinishIcon(QPainter& p, const QRectF& r) {
    const QRectF box = r.adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(128, 0, 0), 1));
    p.setBrush(look::red);
    p.drawRoundedRect(box, 2, 2);
    p.setPen(QPen(Qt::white, r.width() * 0.14, Qt::SolidLine, Qt::RoundCap));
    const double m = r.width() * 0.3;
    p.drawLine(r.topLeft() + QPointF(m, m), r.bottomRight() - QPointF(m, m));
    p.drawLine(r.topRight() + QPointF(-m, m), r.bottomLeft() + QPointF(m, -m));
}

Label* makeLabel(QWidget* parent, const LabelData& desc) {
    auto* label = new Label(parent, desc.name, desc.text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::setRect(label, desc.rect);
    return label;
}

void centreIn(QWidget* w, double containerWidth) {
    twips::setLeft(w, (containerWidth - twips::width(w)) / 2);
}
} // namespace

ExerciseWindow::ExerciseWindow(Lesson& lesson, const FrameData& desc)
    : Form(desc.window, look::lightYellow), lesson_(lesson), menu_(lesson, desc.section),
      desc_(desc) {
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
    twips::setRect(Image1, windowWidth - finishIconSize - 80, 8, finishIconSize, finishIconSize);
    Image1->hide();

    Line1 = new widgets::Line(this, QStringLiteral("Line1"), look::darkBlue);
    Line2 = new widgets::Line(this, QStringLiteral("Line2"), look::darkBlue);
    Line3 = new widgets::Line(this, QStringLiteral("Line3"), look::darkBlue);

    Задание = new Frame(this, QStringLiteral("Задание"));
    twips::setRect(Задание, desc_.taskRect);
    Label1 = new Label(Задание, desc_.taskLabelName, desc_.task);
    Label1->setFont(look::arial(12, true));
    Label1->setAlignment(Qt::AlignCenter);
    twips::setRect(Label1, desc_.taskLabelRect);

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
        frame->hide();
        explanations_.append(frame);
    }
}

void ExerciseWindow::buildNavigation() {
    Frame9 = new Frame(this, QStringLiteral("Frame9"));
    twips::setRect(Frame9, 0, 0, 9075, 460);
    Повтор = std::make_unique<LabelButton>(Frame9, "Повтор", QStringLiteral("Повтор"),
                                           desc_.repeatRect, "Shape17", "Shape3");
    if (desc_.questionsButton)
        Вопросы = std::make_unique<LabelButton>(Frame9, "Вопросы", desc_.title, desc_.questionsRect,
                                                "Shape16", "Shape2");
    Меню = std::make_unique<LabelButton>(Frame9, "Меню", QStringLiteral("Меню"), desc_.menuRect,
                                         "Shape14", "Shape13");
    Frame9->hide();
}

void ExerciseWindow::finishBuilding() {
    connectNavigation();
    trackPointer();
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
    for (LabelButton* b : buttons)
        connect(b->label(), &Label::hovered, this, [b] { b->setOutlineColor(look::orange); });
    connect(Frame9, &Frame::hovered, this, [buttons] {
        for (LabelButton* b : buttons)
            b->setOutlineColor(look::lightBlue);
    });
}

void ExerciseWindow::activate() {
    if (desc_.loadsRussianLayout)
        lesson_.LoadRussianLayout();
    menu_.hideFinishIcon();
    menu_.setEnabled(false);
    resetAnswerArea();
    Frame9->hide();
    menu_.setPanelVisible(false);
    for (LabelButton* b : {Меню.get(), Вопросы.get(), Повтор.get()})
        if (b)
            b->setOutlineColor(look::lightBlue);
    Image1->hide();
    lesson_.PlayNamedSound(QStringLiteral("click2"));
    countUp(lesson_.state.QuestionCount);
    placeWindow();
    const double bandHeight = twips::height(Shape1); // before the band takes the icon's size
    twips::setHeight(Shape1, 1.1 * twips::height(Image1));
    twips::setLeft(Image1, windowWidth - twips::width(Image1) - 80);
    twips::setTop(Image1, (twips::height(Shape1) - twips::height(Image1)) / 2);
    twips::setTop(Image3, (twips::height(Shape1) - twips::height(Image3)) / 2);
    twips::setHeight(title_, twips::height(Shape1));
    placePanels(bandHeight);
    hideQuestions();
    chooseQuestion();
}

void ExerciseWindow::placeWindow() {
    const double H = desc_.height;
    twips::setRect(this, (twips::screenWidth() - windowWidth) / 2, menu_.barBottom(), windowWidth,
                   H);
    twips::setRect(Shape1, 0, 0, windowWidth, twips::height(Shape1));
    Line1->setPoints(10, 0, 10, H - 30);
    Line2->setPoints(0, H - 30, 10970, H - 30);
    Line3->setPoints(10970, H - 30, 10970, 0);
}

void ExerciseWindow::placePanels(double bandHeight) {
    const Stacking& s = desc_.stacking;
    centreIn(Задание, windowWidth);
    twips::setTop(Задание, s.taskTopPerBand ? *s.taskTopPerBand * twips::height(Shape1)
                                            : twips::top(Shape1) + bandHeight + s.gapUnderBand);
    QWidget* answers = answerArea();
    centreIn(answers, windowWidth);
    twips::setTop(answers, twips::bottom(Задание) + s.gapUnderTask);
    centreIn(КакойОтвет, windowWidth);
    twips::setTop(КакойОтвет, twips::bottom(answers) + s.gapUnderAnswers);
    QWidget* above = КакойОтвет;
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

void ExerciseWindow::chooseQuestion() {
    const int n = drawQuestion(lesson_.services.random, desc_.count, desc_.lo, PreviousQuestion);
    QuestionNumber = static_cast<qint16>(n);
    showQuestion(n);
    PreviousQuestion = static_cast<qint16>(n);
}

void ExerciseWindow::showVerdict(const QString& text) {
    КакойОтвет->setText(text);
    КакойОтвет->show();
    КакойОтвет->raise();
}

void ExerciseWindow::judgeRight() {
    judgeRight(QStringLiteral("Ответ правильный"), desc_.texts.right);
}

void ExerciseWindow::judgeRight(const QString& verdict, const QString& rightText) {
    showVerdict(verdict);
    lesson_.PlayNamedSound(QStringLiteral("sloos1"));
    Image1->show();
    if (WrongTries == 0) {
        lesson_.log.AppendEntry(rightText);
        countUp(lesson_.state.CorrectCount);
        countUp(RightCount);
    }
}

void ExerciseWindow::judgeWrong() {
    judgeWrong(desc_.texts.wrong);
}

void ExerciseWindow::judgeWrong(const QString& wrongText) {
    lesson_.PlayNamedSound(QStringLiteral("нет"));
    showVerdict(desc_.texts.wrongMessage);
    lesson_.log.AppendEntry(wrongText);
    if (!explanations_.isEmpty()) {
        const int which = WrongTries > 0 ? 1 : 0;
        explanations_.at(std::min<int>(which, explanations_.size() - 1))->show();
    }
    countUp(WrongTries);
}

void ExerciseWindow::answered() {
    Frame9->show();
}

void ExerciseWindow::hideVerdictAndExplanations() {
    КакойОтвет->hide();
    for (Frame* e : explanations_)
        e->hide();
}

void ExerciseWindow::AddToSummary(bool givingUp) {
    LessonState& s = lesson_.state;
    s.CorrectList += correctEntry(desc_.texts.code, RightCount);
    s.WrongList += wrongEntry(givingUp ? desc_.texts.giveUpPrefix : desc_.texts.wrongPrefix,
                              WrongTries, givingUp);
}

void ExerciseWindow::giveUp() {
    AddToSummary(true);
    lesson_.log.AppendEntry(desc_.texts.giveUp);
    hideVerdictAndExplanations();
    Image1->hide();
    restoreAnswerArea();
    WrongTries = 0;
    RightCount = 0;
    menu_.setEnabled(true);
    menu_.show();
    menu_.setPanelVisible(true);
    lesson_.desktop.hide(this);
}

void ExerciseWindow::nextQuestion() {
    lesson_.state.WrongList += wrongEntry(desc_.texts.wrongPrefix, WrongTries, false);
    hideVerdictAndExplanations();
    WrongTries = 0;
    menu_.setEnabled(true);
    menu_.setPanelVisible(true);
    menu_.pressButton(this);
}

void ExerciseWindow::backToMenu(bool showSection) {
    AddToSummary(false);
    hideVerdictAndExplanations();
    WrongTries = 0;
    RightCount = 0;
    menu_.setEnabled(true);
    if (showSection) {
        menu_.setPanelVisible(true);
        menu_.show();
    } else {
        menu_.show();
        menu_.setPanelVisible(false);
    }
    menu_.showBarItem();
}

void ExerciseWindow::finish() {
    AddToSummary(false);
    menu_.setEnabled(false);
    lesson_.desktop.show(resultsWindow);
}

} // namespace exercises

/*
 * Builds the window of a typed-answer exercise on top of ExerciseWindow. It places one hidden
 * picture per question in the task frame, and an answer frame with a text box, an OK button and a
 * give-up button. The session is created before the base is constructed so that the base holds it,
 * and session_ keeps a typed pointer to the same object. resetAnswerArea, hideQuestions,
 * showQuestion and showAnswerArea set the widgets from the session's number and flags. judge()
 * passes the typed text to the session and shows the result.
 */
#include "exercises/TypedExerciseWindow.h"

#include "exercises/Drawings.h"
#include "lesson/Lesson.h"
#include "widgets/Frame.h"
#include "widgets/Label.h"
#include "widgets/Look.h"
#include "widgets/Picture.h"
#include "widgets/TextBox.h"
#include "widgets/Twips.h"

namespace exercises {

using widgets::Label;
using widgets::LabelButton;

namespace {
// The services hold references to the lesson's state, log and random source, so the lesson must
// outlive the session.
std::unique_ptr<ExerciseSession> sessionFor(Lesson& lesson, const TypedExercise& exercise) {
    return std::make_unique<TypedSession>(
        SessionServices{lesson.state, lesson.log, lesson.services.random}, exercise);
}
} // namespace

TypedExerciseWindow::TypedExerciseWindow(Lesson& lesson, const ExerciseIdentity& id,
                                         const TypedExercise& exercise)
    : ExerciseWindow(lesson, id, exercise.frame, sessionFor(lesson, exercise)),
      session_(static_cast<TypedSession*>(&ExerciseWindow::session())) {
    // A task longer than its label's design widens it about its centre.
    const QRectF design = exercise.frame.taskLabelRect;
    // This is half the surplus width, in twips. Example: a size hint of 4000 twips over a
    // 3345-twip design adds 327.5 on each side.
    const double extra = (twips::fromPixels(Label1->sizeHint().width()) - design.width()) / 2;
    if (extra > 0)
        twips::setRect(Label1, design.adjusted(-extra, 0, extra, 0));
    for (const TypedQuestion& q : exercise.bank) {
        // Each picture sits in the task frame and stays hidden until showQuestion picks it by
        // question number.
        QWidget* picture = makePicture(Задание, q.picture);
        picture->hide();
        pictures_.insert(q.number, picture);
    }
    Ответы = new widgets::Frame(this, QStringLiteral("Ответы"), QStringLiteral("Ответ"));
    twips::setRect(Ответы, exercise.answersRect);
    Ответ = new widgets::TextBox(Ответы, QStringLiteral("Ответ"));
    Ответ->setAccessibleName(QStringLiteral("Ответ"));
    Ответ->setFont(look::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    Ответ->setBackground(look::boxGrey);
    twips::setRect(Ответ, 2010, 180, 1845, 345);
    // Texts are never cut: the centred task widens about its centre, an
    // example widens to the right, where their type needs more room than
    // their design gives.
    const double taskWidth = twips::fromPixels(Label1->sizeHint().width());
    // This compares against the label's current width, so after the widening above it acts only if
    // the size hint still exceeds that width.
    if (taskWidth > twips::width(Label1)) {
        twips::setLeft(Label1, twips::left(Label1) + (twips::width(Label1) - taskWidth) / 2);
        twips::setWidth(Label1, taskWidth);
    }
    for (const LabelData& l : exercise.answerLabels) {
        auto* label = new Label(Ответы, l.name, l.text);
        twips::setRect(label, l.rect);
        // Example labels grow only to the right and keep their design left edge.
        twips::setWidth(label,
                        std::max(l.rect.width(), twips::fromPixels(label->sizeHint().width())));
    }
    OK = std::make_unique<LabelButton>(Ответы, "OK", QStringLiteral("OK"),
                                       QRectF(4350, 240, 855, 270), "Shape7", "Shape8");
    Сдаюсь = std::make_unique<LabelButton>(Ответы, "Сдаюсь", QStringLiteral("Сдаюсь"),
                                           QRectF(5460, 240, 855, 270), "Shape9", "Shape10");

    // Each click handler ignores the click while its button is disabled.
    connect(OK->label(), &Label::clicked, this, [this] {
        if (OK->isEnabled())
            judge();
    });
    connect(Сдаюсь->label(), &Label::clicked, this, [this] {
        if (!Сдаюсь->isEnabled())
            return;
        // The typed text is cleared before giveUp, so the box is empty whatever giveUp then shows.
        Ответ->clear();
        giveUp();
    });
    for (LabelButton* b : {OK.get(), Сдаюсь.get()})
        connect(b->label(), &Label::hovered, this, [b] { b->setOutlineColor(look::orange); });
    connect(Ответы, &widgets::Frame::hovered, this, [this] {
        OK->setOutlineColor(look::lightBlue);
        Сдаюсь->setOutlineColor(look::lightBlue);
    });
    finishBuilding();
}

TypedExerciseWindow::~TypedExerciseWindow() = default;

QWidget* TypedExerciseWindow::answerArea() const {
    return Ответы;
}

void TypedExerciseWindow::resetAnswerArea() {
    Сдаюсь->setOutlineColor(look::lightBlue);
    OK->setEnabled(true);
    // A fresh question starts with give-up disabled; showAnswerArea later sets it from the
    // session's giveUpEnabled.
    Сдаюсь->setEnabled(false);
    Ответ->setEnabled(true);
    Ответ->clear();
    Ответ->setFocus();
}

void TypedExerciseWindow::hideQuestions() {
    const double taskWidth = twips::width(Задание);
    for (QWidget* picture : std::as_const(pictures_)) {
        picture->hide();
        // Each picture is recentred horizontally in the task frame every time, using the frame's
        // current width.
        twips::setLeft(picture, (taskWidth - twips::width(picture)) / 2);
    }
}

void TypedExerciseWindow::showQuestion() {
    // A question without a picture shows nothing, because QHash::value returns null for a missing
    // number.
    if (QWidget* picture = pictures_.value(session_->QuestionNumber))
        picture->show();
}

void TypedExerciseWindow::showAnswerArea() {
    Ответ->setEnabled(session_->answerOpen);
    OK->setEnabled(session_->answerOpen);
    Сдаюсь->setEnabled(session_->giveUpEnabled);
}

void TypedExerciseWindow::judge() {
    showJudged(session_->answer(Ответ->text()));
    // Focus returns to the box only while the session still accepts answers, for example after a
    // wrong one.
    if (session_->answerOpen)
        Ответ->setFocus();
}

} // namespace exercises

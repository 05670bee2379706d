/*
 * Builds and drives the multiple-choice window on top of ExerciseWindow. The constructor makes a
 * ChoiceSession for the exercise and lays out the task label, the optional asked label and the
 * pictures. It then builds the answer frame with its four option buttons. A click passes the
 * option's number to the session and shows the verdict. The overrides show each question's
 * picture, asked name and captions, and set each option's visibility and enabled state from the
 * session.
 */
#include "exercises/ChoiceExerciseWindow.h"

#include "exercises/Drawings.h"
#include "lesson/Lesson.h"
#include "widgets/Frame.h"
#include "widgets/Label.h"
#include "widgets/Look.h"
#include "widgets/Picture.h"
#include "widgets/Twips.h"

namespace exercises {

using widgets::Label;
using widgets::LabelButton;

namespace {
// Outline and shadow of o1 to o4.
const char* const outlineNames[] = {"Shape6", "Shape7", "Shape9", "Shape11"};
// Index i holds the shadow of option i + 1, in the same order as outlineNames.
const char* const shadowNames[] = {"Shape4", "Shape8", "Shape10", "Shape12"};
// The horizontal gap, in the units twips::setLeft takes, between Label1's right edge and the asked
// name.
constexpr double askedGap = 45; // between the task text and the asked name

// Built before the base constructor runs, because ExerciseWindow receives the session as its
// argument; the random source is the lesson's.
std::unique_ptr<ExerciseSession> sessionFor(Lesson& lesson, const ChoiceExercise& exercise) {
    return std::make_unique<ChoiceSession>(
        SessionServices{lesson.state, lesson.log, lesson.services.random}, exercise);
}
} // namespace

ChoiceExerciseWindow::ChoiceExerciseWindow(Lesson& lesson, const ExerciseIdentity& id,
                                           const ChoiceExercise& exercise)
    : ExerciseWindow(lesson, id, exercise.frame, sessionFor(lesson, exercise)), exercise_(exercise),
      session_(static_cast<ChoiceSession*>(&ExerciseWindow::session())) {
    // The task reads as one line with the asked name after it.
    Label1->setFont(look::arial(9.75, true));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (exercise_.askedLabel) {
        // Label1 is shrunk to its text first, so the asked label can start just after it.
        Label1->fitToText();
        asked_ = new Label(Задание, exercise_.askedLabel->name, exercise_.askedLabel->text);
        asked_->setFont(look::arial(9.75, true));
        twips::setRect(asked_, exercise_.askedLabel->rect);
        placeAskedLabel();
    }
    for (const PictureData& p : exercise_.taskPictures)
        makePicture(Задание, p);
    for (auto it = exercise_.questionPictures.cbegin(); it != exercise_.questionPictures.cend();
         ++it) {
        QWidget* picture = makePicture(Задание, it.value());
        // Question pictures stay hidden until showQuestion shows the one for the current number.
        picture->hide();
        pictures_.insert(it.key(), picture);
    }
    buildOptions();
    // Runs last, once every widget of this window exists.
    finishBuilding();
}

ChoiceExerciseWindow::~ChoiceExerciseWindow() = default;

void ChoiceExerciseWindow::buildOptions() {
    Ответы = new widgets::Frame(this, QStringLiteral("Ответы"), exercise_.answersCaption);
    twips::setRect(Ответы, exercise_.answersRect);
    for (int i = 0; i < 4; ++i) {
        auto& option = options_[i];
        // Each option shows its digit until showQuestion puts the session's caption on it.
        option = std::make_unique<LabelButton>(Ответы, QStringLiteral("o%1").arg(i + 1),
                                               QString::number(i + 1), exercise_.optionRects[i],
                                               QString::fromLatin1(outlineNames[i]),
                                               QString::fromLatin1(shadowNames[i]));
        LabelButton* b = option.get();
        connect(b->label(), &Label::clicked, this,
                [this, i] { showJudged(session_->choose(i + 1)); });
        // Hovering an enabled option turns its outline orange. Hovering the frame around the
        // options sets every outline back to light blue, and that is how the highlight goes away.
        connect(b->label(), &Label::hovered, this, [b] {
            if (b->isEnabled())
                b->setOutlineColor(look::orange);
        });
    }
    connect(Ответы, &widgets::Frame::hovered, this, [this] {
        for (auto& o : options_)
            o->setOutlineColor(look::lightBlue);
    });
}

QWidget* ChoiceExerciseWindow::answerArea() const {
    return Ответы;
}

// The outlines keep their colour: only the pointer changes it.
void ChoiceExerciseWindow::resetAnswerArea() {
    // Every option is visible and enabled again before the next question.
    for (auto& o : options_) {
        o->setVisible(true);
        o->setEnabled(true);
    }
}

void ChoiceExerciseWindow::hideQuestions() {
    for (QWidget* picture : std::as_const(pictures_))
        picture->hide();
}

void ChoiceExerciseWindow::showQuestion() {
    const int n = session_->QuestionNumber;
    // A question without a picture gets null from value(), and nothing more is shown.
    if (QWidget* picture = pictures_.value(n))
        picture->show();
    if (asked_) {
        // Question n reads askedNames at n - lo; an index past the list gives an empty name.
        asked_->setText(exercise_.askedNames.value(n - session_->lo()));
        // The label is refitted after each text change, because its width follows the name.
        placeAskedLabel();
    }
    for (int i = 0; i < 4; ++i)
        options_[i]->label()->setText(session_->captions()[i]);
}

void ChoiceExerciseWindow::showAnswerArea() {
    for (int i = 0; i < 4; ++i) {
        const ChoiceSession::Option state = session_->options()[i];
        // Hidden options disappear; disabled ones stay visible but cannot be clicked.
        options_[i]->setVisible(state != ChoiceSession::Option::Hidden);
        options_[i]->setEnabled(state == ChoiceSession::Option::Enabled);
    }
}

void ChoiceExerciseWindow::placeAskedLabel() {
    twips::setLeft(asked_, twips::left(Label1) + twips::width(Label1) + askedGap);
    asked_->fitToText();
}

} // namespace exercises

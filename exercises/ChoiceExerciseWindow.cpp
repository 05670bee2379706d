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
const char* const shadowNames[] = {"Shape4", "Shape8", "Shape10", "Shape12"};
constexpr double askedGap = 45; // between the task text and the asked name
} // namespace

ChoiceExerciseWindow::ChoiceExerciseWindow(Lesson& lesson, const ChoiceExercise& exercise)
    : ExerciseWindow(lesson, exercise.frame), exercise_(exercise) {
    // The task reads as one line with the asked name after it.
    Label1->setFont(look::arial(9.75, true));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (exercise_.askedLabel) {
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
        picture->hide();
        pictures_.insert(it.key(), picture);
    }

    Ответы = new widgets::Frame(this, QStringLiteral("Ответы"), exercise_.answersCaption);
    twips::setRect(Ответы, exercise_.answersRect);
    for (int i = 0; i < 4; ++i) {
        auto& option = options_[i];
        option = std::make_unique<LabelButton>(Ответы, QStringLiteral("o%1").arg(i + 1),
                                               QString::number(i + 1), exercise_.optionRects[i],
                                               QString::fromLatin1(outlineNames[i]),
                                               QString::fromLatin1(shadowNames[i]));
        LabelButton* b = option.get();
        connect(b->label(), &Label::clicked, this, [this, b, i] {
            if (b->isEnabled() && b->label()->isVisible())
                choose(i + 1);
        });
        connect(b->label(), &Label::hovered, this, [b] {
            if (b->isEnabled())
                b->setOutlineColor(look::orange);
        });
    }
    connect(Ответы, &widgets::Frame::hovered, this, [this] {
        for (auto& o : options_)
            o->setOutlineColor(look::lightBlue);
    });
    finishBuilding();
}

ChoiceExerciseWindow::~ChoiceExerciseWindow() = default;

QWidget* ChoiceExerciseWindow::answerArea() const {
    return Ответы;
}

// The outlines keep their colour: only the pointer changes it.
void ChoiceExerciseWindow::resetAnswerArea() {
    for (auto& o : options_) {
        o->setVisible(true);
        o->setEnabled(true);
    }
}

void ChoiceExerciseWindow::hideQuestions() {
    for (QWidget* picture : std::as_const(pictures_))
        picture->hide();
}

void ChoiceExerciseWindow::chooseQuestion() {
    const ChoiceBank& bank = exercise_.bank;
    if (bank.rule == DrawRule::NoRepeatUntilAllAsked) {
        const int n = drawUnasked(lesson_.services.random, askedFlags, bank.count(), bank.lo);
        QuestionNumber = static_cast<qint16>(n);
        showQuestion(n);
    } else {
        ExerciseWindow::chooseQuestion();
    }
    RightPosition = static_cast<qint8>(
        drawRightPosition(lesson_.services.random, bank.rightPositionDiffers, LastRightPosition));
    if (bank.rightPositionDiffers)
        LastRightPosition = RightPosition;
    const std::array<QString, 4> captions = options(bank, QuestionNumber, RightPosition);
    for (int i = 0; i < 4; ++i)
        options_[i]->label()->setText(captions[i]);
}

void ChoiceExerciseWindow::showQuestion(int number) {
    if (QWidget* picture = pictures_.value(number))
        picture->show();
    if (asked_) {
        asked_->setText(exercise_.askedNames.value(number - exercise_.bank.lo));
        placeAskedLabel();
    }
}

void ChoiceExerciseWindow::placeAskedLabel() {
    twips::setLeft(asked_, twips::left(Label1) + twips::width(Label1) + askedGap);
    asked_->fitToText();
}

void ChoiceExerciseWindow::choose(int k) {
    LabelButton* chosen = options_[k - 1].get();
    if (k == RightPosition) {
        const ExerciseTexts& t = exercise_.bank.texts;
        judgeRight(QStringLiteral("Ответ правильный"),
                   k == 4 ? exercise_.bank.rightOnLast : t.right);
        chosen->setEnabled(false);
        for (auto& o : options_)
            if (o.get() != chosen)
                o->setVisible(false);
        answered();
    } else {
        chosen->setEnabled(false);
        judgeWrong();
    }
}

} // namespace exercises

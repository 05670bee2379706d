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

TypedExerciseWindow::TypedExerciseWindow(Lesson& lesson, const TypedExercise& exercise)
    : ExerciseWindow(lesson, exercise.frame), exercise_(exercise) {
    for (const TypedQuestion& q : exercise_.bank) {
        QWidget* picture = makePicture(Задание, q.picture);
        picture->hide();
        pictures_.insert(q.number, picture);
    }
    Ответы = new widgets::Frame(this, QStringLiteral("Ответы"), QStringLiteral("Ответ"));
    twips::setRect(Ответы, exercise_.answersRect);
    Ответ = new widgets::TextBox(Ответы, QStringLiteral("Ответ"));
    Ответ->setFont(look::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    Ответ->setBackground(look::boxGrey);
    twips::setRect(Ответ, 2010, 180, 1845, 345);
    for (const LabelData& l : exercise_.answerLabels) {
        auto* label = new Label(Ответы, l.name, l.text);
        twips::setRect(label, l.rect);
    }
    OK = std::make_unique<LabelButton>(Ответы, "OK", QStringLiteral("OK"),
                                       QRectF(4350, 240, 855, 270), "Shape7", "Shape8");
    Сдаюсь = std::make_unique<LabelButton>(Ответы, "Сдаюсь", QStringLiteral("Сдаюсь"),
                                           QRectF(5460, 240, 855, 270), "Shape9", "Shape10");

    // Only a click on OK judges: Enter in the box does nothing.
    connect(OK->label(), &Label::clicked, this, [this] {
        if (OK->isEnabled())
            judge();
    });
    connect(Сдаюсь->label(), &Label::clicked, this, [this] {
        if (Сдаюсь->isEnabled())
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
    Сдаюсь->setEnabled(false);
    Ответ->setEnabled(true);
    Ответ->clear();
    Ответ->setFocus();
}

void TypedExerciseWindow::restoreAnswerArea() {
    OK->setEnabled(true);
    Ответ->setEnabled(true);
    Ответ->clear();
}

void TypedExerciseWindow::hideQuestions() {
    const double taskWidth = twips::width(Задание);
    for (QWidget* picture : std::as_const(pictures_)) {
        picture->hide();
        twips::setLeft(picture, (taskWidth - twips::width(picture)) / 2);
    }
}

void TypedExerciseWindow::showQuestion(int number) {
    ExpectedAnswer.clear();
    for (const TypedQuestion& q : exercise_.bank)
        if (q.number == number)
            ExpectedAnswer = q.accepted;
    if (QWidget* picture = pictures_.value(number))
        picture->show();
}

void TypedExerciseWindow::judge() {
    const QString answer = Ответ->text();
    if (answer.isEmpty()) {
        showVerdict(QStringLiteral("Нужно дать ответ!"));
        lesson_.PlayNamedSound(QStringLiteral("нет"));
    } else if (ExpectedAnswer.contains(answer)) {
        judgeRight();
        Ответ->setEnabled(false);
        OK->setEnabled(false);
        Сдаюсь->setEnabled(false);
        answered();
        return;
    } else {
        const bool again = WrongTries > 0;
        judgeWrong();
        if (again)
            Сдаюсь->setEnabled(true);
    }
    Ответ->setFocus();
}

} // namespace exercises

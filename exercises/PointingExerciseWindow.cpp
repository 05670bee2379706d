#include "exercises/PointingExerciseWindow.h"

#include "exercises/PointingGeometry.h"
#include "lesson/Lesson.h"
#include "widgets/Frame.h"
#include "widgets/Label.h"
#include "widgets/Look.h"
#include "widgets/Picture.h"
#include "widgets/Twips.h"

#include <memory>

namespace exercises {

namespace {
// Pixels between a note head and its target's border.
constexpr double headMargin = 2;

// What the five pointing windows share beyond the exercise frame: the verdict
// line 200 twips under the target frame and one wrong-answer message.
FrameData pointingFrame(const PointingExercise& exercise) {
    FrameData f = exercise.frame;
    f.stacking.gapUnderAnswers = 200;
    f.texts.wrongMessage =
        QStringLiteral("Ответ неверный! Посмотрите пояснение и попробуйте ещё раз");
    return f;
}

widgets::Picture* engravedPicture(QWidget* parent, const QString& name, const QRectF& rect,
                                  std::shared_ptr<const Engraved> engraved) {
    auto* picture = new widgets::Picture(parent, name);
    picture->setPainter([engraved](QPainter& p, const QRectF& r) { engraved->paint(p, r); });
    twips::setRect(picture, rect);
    return picture;
}
} // namespace

PointingExerciseWindow::PointingExerciseWindow(Lesson& lesson, const PointingExercise& exercise)
    : ExerciseWindow(lesson, pointingFrame(exercise)), exercise_(exercise) {
    // The heading and the asked name read as one line.
    Label1->setFont(look::arial());
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Задание->setVisible(exercise_.taskPanel);

    зад2 = new widgets::Frame(this, QStringLiteral("зад2"));
    twips::setRect(зад2, exercise_.targetsRect);
    for (const LabelData& l : exercise_.labels) {
        auto* label = new widgets::Label(зад2, l.name, l.text);
        twips::setRect(label, l.rect);
    }
    for (const AskedNameData& a : exercise_.askedNames) {
        auto* label = new widgets::Label(a.inTask ? Задание : зад2, a.label.name, a.label.text);
        twips::setRect(label, a.label.rect);
        asked_.append(label);
    }
    buildTargets();
    finishBuilding();
}

PointingExerciseWindow::~PointingExerciseWindow() = default;

void PointingExerciseWindow::buildTargets() {
    std::shared_ptr<const Engraved> engraved;
    if (exercise_.background) {
        const PictureData& b = *exercise_.background;
        engraved = std::make_shared<const Engraved>(b.drawing);
        background_ = engravedPicture(зад2, b.name, b.rect, engraved);
        connect(background_, &widgets::Picture::hovered, this, [this] { clearBorders(); });
    } else {
        connect(зад2, &widgets::Frame::hovered, this, [this] { clearBorders(); });
    }
    for (const PictureData& o : exercise_.overlays)
        engravedPicture(зад2, o.name, o.rect, std::make_shared<const Engraved>(o.drawing));

    for (const TargetData& t : std::as_const(exercise_.targets)) {
        widgets::Picture* target = nullptr;
        if (t.covers && engraved) {
            target = new widgets::Picture(зад2, t.name);
            // The cut-out: the background drawn at its own place, seen
            // through the target.
            const QWidget* bg = background_;
            target->setPainter([engraved, bg, target](QPainter& p, const QRectF&) {
                engraved->paint(p, QRectF(bg->geometry().translated(-target->pos())));
            });
            const QRectF area(QPointF(0, 0), QSizeF(bg->size()));
            const QRect px =
                targetPixels(engraved->rectOf(*t.covers, area), headMargin).translated(bg->pos());
            twips::setRect(target,
                           QRectF(twips::fromPixels(px.x()), twips::fromPixels(px.y()),
                                  twips::fromPixels(px.width()), twips::fromPixels(px.height())));
        } else if (t.drawing) {
            target =
                engravedPicture(зад2, t.name, t.rect, std::make_shared<const Engraved>(*t.drawing));
        } else {
            target = new widgets::Picture(зад2, t.name);
            twips::setRect(target, t.rect);
        }
        targets_.insert(t.name, target);
        connect(target, &widgets::Picture::clicked, this, [this, &t] { judge(t); });
        connect(target, &widgets::Picture::hovered, this, [this, &t] { hover(t); });
    }
}

QWidget* PointingExerciseWindow::answerArea() const {
    return зад2;
}

void PointingExerciseWindow::resetAnswerArea() {
    зад2->setEnabled(true);
    clearBorders();
}

void PointingExerciseWindow::showQuestion(int number) {
    QString text;
    for (const PointingQuestion& q : exercise_.bank)
        if (q.number == number)
            text = q.text;
    for (int i = 0; i < asked_.size(); ++i) {
        widgets::Label* label = asked_.at(i);
        const QRectF design = exercise_.askedNames.at(i).label.rect;
        label->setText(text);
        // Grows to the name, on the heading's line.
        label->fitToText();
        twips::setHeight(label, design.height());
        if (exercise_.askedNames.at(i).centred)
            twips::setLeft(label, design.center().x() - twips::width(label) / 2);
    }
}

void PointingExerciseWindow::judge(const TargetData& target) {
    if (!зад2->isEnabled())
        return;
    const FrameData& f = desc();
    if (target.answerSet.contains(QuestionNumber)) {
        judgeRight(target.rightVerdict.value_or(QStringLiteral("Ответ правильный")),
                   target.rightText.value_or(f.texts.right));
        зад2->setEnabled(false);
        answered();
    } else {
        judgeWrong(target.wrongText.value_or(f.texts.wrong));
    }
}

void PointingExerciseWindow::hover(const TargetData& target) {
    if (!зад2->isEnabled())
        return;
    targets_.value(target.name)->setSingleBorder(true);
    for (const QString& neighbour : target.clears)
        if (widgets::Picture* p = targets_.value(neighbour))
            p->setSingleBorder(false);
}

void PointingExerciseWindow::clearBorders() {
    for (widgets::Picture* p : std::as_const(targets_))
        p->setSingleBorder(false);
}

} // namespace exercises

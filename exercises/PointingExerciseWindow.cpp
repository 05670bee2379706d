#include "exercises/PointingExerciseWindow.h"

#include "exercises/Drawings.h"
#include "lesson/Lesson.h"
#include "notation/LaidDrawing.h"
#include "widgets/Frame.h"
#include "widgets/Label.h"
#include "widgets/Look.h"
#include "widgets/Picture.h"
#include "widgets/Twips.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace exercises {

namespace {
// Pixels between a note head and its target's border.
constexpr double headMargin = 2;
// A key's border: a black line would vanish into the keys' own dark edges and
// into a black key, so it is drawn in the colour of a button under the
// pointer, on the key's edge.
const QPen keyBorder{look::orange, 2};

std::unique_ptr<ExerciseSession> sessionFor(Lesson& lesson, const PointingExercise& exercise) {
    return std::make_unique<PointingSession>(
        SessionServices{lesson.state, lesson.log, lesson.services.random}, exercise);
}
} // namespace

PointingExerciseWindow::PointingExerciseWindow(Lesson& lesson, const ExerciseIdentity& id,
                                               const PointingExercise& exercise)
    : ExerciseWindow(lesson, id, exercise.frame, sessionFor(lesson, exercise)), exercise_(exercise),
      session_(static_cast<PointingSession*>(&ExerciseWindow::session())) {
    // The heading and the asked name read as one line.
    Label1->setFont(look::arial());
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Задание->setVisible(exercise_.taskPanel);

    зад2 = new widgets::Frame(this, QStringLiteral("зад2"));
    twips::setRect(зад2, exercise_.targetsRect);
    if (!exercise_.taskPanel) {
        Label1->setParent(зад2);
        twips::setRect(Label1, exercise_.frame.taskLabelRect);
        Label1->show();
    }
    for (const LabelData& l : exercise_.labels) {
        auto* label = new widgets::Label(зад2, l.name, l.text);
        twips::setRect(label, l.rect);
        // A hint longer than its design reaches further right rather than lose its end.
        if (twips::fromPixels(label->sizeHint().width()) > l.rect.width())
            twips::setWidth(label, twips::fromPixels(label->sizeHint().width()));
    }
    for (const AskedNameData& a : exercise_.askedNames) {
        auto* label = new widgets::Label(a.inTask ? Задание : зад2, a.label.name, a.label.text);
        twips::setRect(label, a.label.rect);
        asked_.append(label);
    }
    buildTargets();
    connect(зад2, &widgets::Frame::hovered, this, [this] { clearBorders(); });
    finishBuilding();
}

PointingExerciseWindow::~PointingExerciseWindow() = default;

void PointingExerciseWindow::buildTargets() {
    laid_ = std::make_shared<const notation::LaidDrawing>(exercise_.background.drawing);
    background_ = new widgets::Picture(зад2, exercise_.background.name);
    background_->setAccessibleName(laid_->keyboard() ? QStringLiteral("клавиатура")
                                                     : QStringLiteral("нотный стан"));
    background_->setPainter(
        [laid = laid_](QPainter& p, const QRectF& r) { laid->paint(p, r, paper); });
    twips::setRect(background_, exercise_.background.rect);
    connect(background_, &widgets::Picture::hoveredAt, this,
            [this](QPointF at) { hover(targetAt(at)); });
    connect(background_, &widgets::Picture::clickedAt, this, [this](QPointF at) {
        if (const TargetData* t = targetAt(at); t && зад2->isEnabled())
            showJudged(session_->answer(*t));
    });
    for (const PictureData& o : exercise_.overlays) {
        QWidget* overlay = makePicture(зад2, o);
        overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (const TargetData& t : std::as_const(exercise_.targets)) {
        auto* target = new widgets::Picture(зад2, t.name);
        target->setAttribute(Qt::WA_TransparentForMouseEvents);
        placeTarget(target, t);
        targets_.insert(t.name, target);
    }
}

// A target lies over its note head with a small margin, or over its key with
// its border along the key's outline.
void PointingExerciseWindow::placeTarget(widgets::Picture* target, const TargetData& data) {
    const QRectF area(QPointF(0, 0), QSizeF(background_->size()));
    const bool key = laid_->keyboard() != nullptr;
    const double margin = key ? 1 : headMargin;
    const QRectF bounds = laid_->rectOf(data.covers, area);
    const QRect px = bounds.adjusted(-margin, -margin, margin, margin)
                         .toAlignedRect()
                         .translated(background_->pos());
    twips::setRect(target, QRectF(twips::fromPixels(px.x()), twips::fromPixels(px.y()),
                                  twips::fromPixels(px.width()), twips::fromPixels(px.height())));
    if (key) {
        // On whole pixels, as the keys' edges are drawn.
        QPainterPath outline = laid_->outlineOf(data.covers, area);
        for (int i = 0; i < outline.elementCount(); ++i) {
            const QPainterPath::Element e = outline.elementAt(i);
            outline.setElementPositionAt(i, std::round(e.x), std::round(e.y));
        }
        target->setBorderPath(outline.translated(-QPointF(px.topLeft() - background_->pos())));
        target->setBorderPen(keyBorder);
    }
}

const TargetData* PointingExerciseWindow::targetAt(QPointF point) const {
    const QRectF area(QPointF(0, 0), QSizeF(background_->size()));
    const int element = laid_->elementAt(point, area);
    for (const TargetData& t : exercise_.targets)
        if (element >= 0 && t.covers == element)
            return &t;
    // On a keyboard a target is its key and nothing else: a black key over a
    // white key's column is not that white key.
    if (laid_->keyboard())
        return nullptr;
    // The margin around a note head answers for the head.
    const QPointF inFrame = point + QPointF(background_->pos());
    for (const TargetData& t : exercise_.targets)
        if (QRectF(targets_.value(t.name)->geometry()).contains(inFrame))
            return &t;
    return nullptr;
}

QWidget* PointingExerciseWindow::answerArea() const {
    return зад2;
}

void PointingExerciseWindow::resetAnswerArea() {
    зад2->setEnabled(true);
    clearBorders();
}

void PointingExerciseWindow::showQuestion() {
    const QString text = session_->asked();
    for (int i = 0; i < asked_.size(); ++i) {
        widgets::Label* label = asked_.at(i);
        const AskedNameData& a = exercise_.askedNames.at(i);
        label->setText(text);
        // Grows to the name, on its line.
        label->fitToText();
        twips::setHeight(label, a.label.rect.height());
        if (a.centred) {
            const double centre = a.inGapOf.isEmpty()
                                      ? a.label.rect.center().x()
                                      : gapCentre(a.inGapOf).value_or(a.label.rect.center().x());
            twips::setLeft(label, centre - twips::width(label) / 2);
        } else if (label->parentWidget() == Label1->parentWidget()) {
            // After the heading, a space apart at least.
            const double space = QFontMetricsF(label->font()).horizontalAdvance(QLatin1Char(' '));
            twips::setLeft(label, std::max(a.label.rect.left(), twips::left(Label1) +
                                                                    twips::width(Label1) +
                                                                    space * twips::perPixel));
        }
    }
}

// The middle of the run of spaces in a label's text, in зад2's twips.
std::optional<double> PointingExerciseWindow::gapCentre(const QString& labelName) const {
    const auto* label = зад2->findChild<widgets::Label*>(labelName, Qt::FindDirectChildrenOnly);
    if (!label)
        return std::nullopt;
    const QString text = label->text();
    const qsizetype start = text.indexOf(QStringLiteral("  "));
    if (start < 0)
        return std::nullopt;
    qsizetype end = start;
    while (end < text.size() && text.at(end) == QLatin1Char(' '))
        ++end;
    const QFontMetricsF metrics(label->font());
    const double middle =
        (metrics.horizontalAdvance(text.left(start)) + metrics.horizontalAdvance(text.left(end))) /
        2;
    return twips::left(label) + middle * twips::perPixel;
}

void PointingExerciseWindow::showAnswerArea() {
    зад2->setEnabled(session_->open);
}

void PointingExerciseWindow::hover(const TargetData* target) {
    if (!зад2->isEnabled())
        return;
    if (!target) {
        clearBorders();
        return;
    }
    targets_.value(target->name)->setSingleBorder(true);
    for (const QString& neighbour : target->clears)
        if (widgets::Picture* p = targets_.value(neighbour))
            p->setSingleBorder(false);
}

void PointingExerciseWindow::clearBorders() {
    for (widgets::Picture* p : std::as_const(targets_))
        p->setSingleBorder(false);
}

} // namespace exercises

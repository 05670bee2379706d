#pragma once

#include "exercises/ExerciseData.h"
#include "exercises/Session.h"
#include "widgets/Form.h"
#include "widgets/LabelButton.h"

#include <QList>
#include <memory>

class ExerciseMenu;
struct Lesson;
namespace widgets {
class Frame;
class Label;
class Line;
class Picture;
class Shape;
} // namespace widgets

namespace exercises {

// What every exercise window shows: the title band with its icon, title and
// finish icon, the border lines, the task panel, the verdict line, the
// explanation frames and the navigation panel; activation with its layout; the
// ways back to the main menu. The question, the judging and the counters are
// the session's; the window shows the session's view and plays its sounds.
//
// A family derives from it, builds its answer area in its constructor, then
// calls finishBuilding(); it fills in the hooks below and, after judging an
// answer with its session, calls showJudged().
class ExerciseWindow : public widgets::Form {
public:
    ExerciseWindow(Lesson& lesson, const ExerciseIdentity& id, const FrameData& desc,
                   std::unique_ptr<ExerciseSession> session);
    ~ExerciseWindow() override;

    void activate() final;
    const ExerciseIdentity& id() const { return id_; }
    const FrameData& desc() const { return desc_; }
    ExerciseSession& session() { return *session_; }
    QList<QWidget*> tabChain() const override;

protected:
    // Step 3 of activation: the answer area made ready for a new question.
    virtual void resetAnswerArea() = 0;
    // The panel stacked under the task panel (Ответы, зад2), and the gap
    // between it and the verdict line.
    virtual QWidget* answerArea() const = 0;
    virtual double gapUnderAnswerArea() const { return desc_.stacking.gapUnderAnswers; }
    // Whether the answer area stands under a task panel or, without one, right
    // under the title band.
    virtual bool hasTaskPanel() const { return true; }
    // Step 16: hide and place the question pictures.
    virtual void hideQuestions() {}
    // Step 17, after the session has drawn the question: show it.
    virtual void showQuestion() = 0;
    // The answer area as the session leaves it after an event.
    virtual void showAnswerArea() = 0;

    // For the families.
    void finishBuilding();
    // Plays the sound of a judged answer and shows the session's view.
    void showJudged(const QString& sound);
    // Leaves the question by giving up: summary, log, window hidden, the
    // section's buttons on view.
    void giveUp();

    Lesson& lesson_;
    widgets::Frame* Задание;
    widgets::Label* Label1; // the task

private:
    void build();
    void buildNavigation();
    void connectNavigation();

    void placeWindow();
    void placePanels(double bandHeight);
    void showView();
    void nextQuestion();
    void backToMenu(bool showSection);
    void finish();
    ExerciseMenu* menu() const;
    void handMenuBack(bool showIt);

    ExerciseIdentity id_;
    FrameData desc_;
    std::unique_ptr<ExerciseSession> session_;
    widgets::Shape* Shape1;   // title band
    widgets::Picture* Image3; // window icon
    widgets::Label* title_;   // Label2 or Заголовок
    widgets::Picture* Image1; // finish icon
    widgets::Line* Line1;
    widgets::Line* Line2;
    widgets::Line* Line3;
    widgets::Label* КакойОтвет;           // the verdict
    QList<widgets::Frame*> explanations_; // Пояснение1, Пояснение2
    widgets::Frame* Frame9;               // navigation
    std::unique_ptr<widgets::LabelButton> Повтор;
    std::unique_ptr<widgets::LabelButton> Вопросы;
    std::unique_ptr<widgets::LabelButton> Меню;
};

} // namespace exercises

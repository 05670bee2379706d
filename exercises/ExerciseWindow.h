#pragma once

#include "exercises/ExerciseData.h"
#include "exercises/MenuLink.h"
#include "widgets/Form.h"
#include "widgets/LabelButton.h"

#include <QList>
#include <memory>

struct Lesson;
namespace widgets {
class Frame;
class Label;
class Line;
class Picture;
class Shape;
} // namespace widgets

namespace exercises {

// What every exercise window has: the title band with its icon, title and
// finish icon, the border lines, the task panel, the verdict line, the
// explanation frames and the navigation panel; activation with its layout and
// question choice; the per-window counters and their way into the lesson's
// summary lists; the ways back to the main menu.
//
// A family derives from it, builds its answer area in its constructor, then
// calls finishBuilding(); it fills in the hooks below and judges answers with
// the helpers under "For the families".
class ExerciseWindow : public widgets::Form {
public:
    ExerciseWindow(Lesson& lesson, const FrameData& desc);
    ~ExerciseWindow() override;

    void activate() final;
    const FrameData& desc() const { return desc_; }

    // Per-window state.
    qint16 QuestionNumber = 0;
    qint16 PreviousQuestion = 0;
    qint16 RightCount = 0;
    qint16 WrongTries = 0;

    // Adds RightCount and WrongTries to CorrectList and WrongList.
    void AddToSummary(bool givingUp);

protected:
    // Step 3 of activation: the answer area made ready for a new question.
    virtual void resetAnswerArea() = 0;
    // The panel stacked under the task panel (Ответы, зад2).
    virtual QWidget* answerArea() const = 0;
    // Step 16: hide and place the question pictures.
    virtual void hideQuestions() {}
    // Step 17: choose a question and show it.
    virtual void chooseQuestion();
    virtual void showQuestion(int number) = 0;
    // Giving up: the answer area made usable again before the window goes.
    virtual void restoreAnswerArea() {}

    // For the families.
    void finishBuilding();
    void showVerdict(const QString& text);
    // A right answer: verdict, sound, finish icon, and the count when it came
    // at the first attempt; the caller then closes its answer area and calls
    // answered().
    void judgeRight();
    // The same with a verdict caption and a log text of the caller's own
    // (a target with texts that differ from the window's).
    void judgeRight(const QString& verdict, const QString& rightText);
    // A wrong answer: sound, message, log text; the first explanation frame at
    // the first wrong attempt, the second (where there is one) later.
    void judgeWrong();
    void judgeWrong(const QString& wrongText);
    void answered();
    // Leaves the question by giving up: summary, log, window hidden, the
    // section's buttons on view.
    void giveUp();
    void hideVerdictAndExplanations();

    Lesson& lesson_;
    MenuLink menu_;
    widgets::Frame* Задание;
    widgets::Label* Label1;               // the task
    widgets::Label* КакойОтвет;           // the verdict
    QList<widgets::Frame*> explanations_; // Пояснение1, Пояснение2

private:
    void build();
    void buildNavigation();
    void connectNavigation();
    void placeWindow();
    void placePanels(double bandHeight);
    void nextQuestion();
    void backToMenu(bool showSection);
    void finish();

    FrameData desc_;
    widgets::Shape* Shape1;   // title band
    widgets::Picture* Image3; // window icon
    widgets::Label* title_;   // Label2 or Заголовок
    widgets::Picture* Image1; // finish icon
    widgets::Line* Line1;
    widgets::Line* Line2;
    widgets::Line* Line3;
    widgets::Frame* Frame9; // navigation
    std::unique_ptr<widgets::LabelButton> Повтор;
    std::unique_ptr<widgets::LabelButton> Вопросы;
    std::unique_ptr<widgets::LabelButton> Меню;
};

} // namespace exercises

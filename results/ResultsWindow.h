#pragma once

#include "lesson/state/WindowNames.h"
#include "widgets/Form.h"
#include "widgets/LabelButton.h"

#include <memory>

struct Lesson;
namespace widgets {
class Frame;
class Label;
class Line;
class Picture;
class Shape;
} // namespace widgets

// The results window "Результат": the counts, the two lists and the verdict of
// the lesson. Its finish icon writes the summary into the results file and
// asks about printing; every way out of it ends the program.
class ResultsWindow : public widgets::Form {
public:
    static inline const QString& name = window::results;

    explicit ResultsWindow(Lesson& lesson);
    ~ResultsWindow() override;

    void activate() override;

private:
    void build();
    void buildDialogue();
    void connectHandlers();
    void placeControls();
    void showVerdict();
    void finish();
    void askForPaper();
    void print();
    void end();

    Lesson& lesson_;
    float SuccessRatio = 0;
    widgets::Shape* Shape1;   // title band
    widgets::Picture* Image3; // finish icon
    widgets::Line* Line1;
    widgets::Line* Line2;
    widgets::Line* Line3;
    widgets::Frame* Задание;   // heading panel
    widgets::Label* Уважаемый; // "Результаты работы"
    widgets::Frame* Оц;        // verdict panel
    widgets::Label* Оценка;
    widgets::Frame* Рез; // counts and lists
    widgets::Label* КвоОтветов;
    widgets::Label* КвоПравОтв;
    widgets::Label* ПравОтветы;
    widgets::Label* НепрОтветы;
    widgets::Frame* Frame1; // question panel
    widgets::Label* Хотите;
    widgets::Frame* Frame2; // button panel
    std::unique_ptr<widgets::LabelButton> Да;
    std::unique_ptr<widgets::LabelButton> Нет;
    std::unique_ptr<widgets::LabelButton> OK;
    std::unique_ptr<widgets::LabelButton> Отмена;
    widgets::Picture* Image1; // a laughing boy
    widgets::Picture* Image4; // a crying boy sucking his thumb
    widgets::Frame* Frame9;   // decorative band
};

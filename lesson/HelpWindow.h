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
class TextBox;
} // namespace widgets

// The help page "Справ": a page of text about the program that hangs below
// the main menu's bar like a drop-down page.
class HelpWindow : public widgets::Form {
public:
    static inline const QString& name = window::help;
    static const QString text;

    explicit HelpWindow(Lesson& lesson);
    ~HelpWindow() override;

    void activate() override;

private:
    void build();
    void connectHandlers();
    widgets::Form* menu() const;

    Lesson& lesson_;
    widgets::Shape* Shape1;   // title band
    widgets::Label* Label1;   // "About the program"
    widgets::Picture* Image5; // window icon
    widgets::Picture* Image2; // finish icon
    widgets::Frame* Рез;      // holds the text
    widgets::Label* Label2;   // the help text
    widgets::Frame* Frame9;   // bottom band
    std::unique_ptr<widgets::LabelButton> Меню;
    widgets::TextBox* Text1; // focus holder, out of sight
    widgets::Line* Line1;
    widgets::Line* Line2;
    widgets::Line* Line3;
};

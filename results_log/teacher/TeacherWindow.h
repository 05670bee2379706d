#pragma once

#include "widgets/Form.h"
#include "widgets/LabelButton.h"

#include <QRectF>
#include <memory>

struct Lesson;
namespace widgets {
class Frame;
class Label;
class TextBox;
} // namespace widgets

// What the two teacher windows "secret" and "secret2" share: a title over a
// main panel with instructions, and an input panel with the path box, "OK",
// "Отмена" and a red message line. The path box turns Cyrillic letters into
// the Latin characters of the same keys and refuses keys a path has no use for.
class TeacherWindow : public widgets::Form {
public:
    // The design values in which the two windows differ, in twips.
    struct Design {
        QString title;
        double panelWidth;   // Frame1
        QRectF inputPanel;   // Frame2 within Frame1
        double pathBoxLeft;  // Text2 within Frame2
        QRectF message;      // Label5 within Frame2
        QString messageText; // Label5's design text
    };

    // Gives the path box the keyboard focus, so the teacher can type at once.
    void activate() override;

protected:
    TeacherWindow(const QString& name, Lesson& lesson, const Design& design);

    // The load steps, once, after the subclass has built Label1 and Label3.
    void load();
    // Shows the message line with a text, keeping it inside the input panel.
    void showMessage(const QString& text);
    // Shows the start window again with its access-code panel closed, the
    // code box emptied and the surname box focused.
    void returnToStart(const QString& codeBox, const QString& codePanel);
    // Called with the path box's whole text on every change.
    virtual void pathChanged(const QString& text) = 0;
    virtual void accept() = 0;
    virtual void cancel() = 0;

    Lesson& lesson_;
    widgets::Label* Label2;  // title
    widgets::Frame* Frame1;  // main panel
    widgets::Frame* Frame2;  // input panel
    widgets::TextBox* Text2; // the path
    std::unique_ptr<widgets::LabelButton> OK;
    std::unique_ptr<widgets::LabelButton> Отмена;
    widgets::Label* Label5 = nullptr; // message line
    widgets::Label* Label1 = nullptr; // instructions, built by the subclass
    widgets::Label* Label3 = nullptr; // instructions, built by the subclass
    widgets::TextBox* Text1;          // focus holder, out of sight
};

// The font size of the instructions: smaller on a low screen.
double instructionPoints(double screenHeightTwips);

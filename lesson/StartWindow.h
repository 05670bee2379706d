#pragma once

#include "lesson/state/WindowNames.h"
#include "widgets/Form.h"
#include "widgets/LabelButton.h"

#include <memory>

struct Lesson;
namespace widgets {
class Frame;
class Label;
class Picture;
class TextBox;
} // namespace widgets

// The start window "Титул1": the pupil's surname, the two start buttons, the
// two teacher links with their access-code panels, and the exit.
class StartWindow : public widgets::Form {
public:
    static inline const QString& name = window::start;
    static inline const QString replaceCode = QStringLiteral("472918");
    static inline const QString networkCode = QStringLiteral("836051");

    explicit StartWindow(Lesson& lesson);
    ~StartWindow() override;

    // The load steps, run once before the window is first shown.
    void load();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void build();
    void connectHandlers();
    void placeControls();
    void startStandalone();
    void startNetwork();
    bool markMissingSurname();
    void openPanel(widgets::Frame* panel, widgets::TextBox* codeBox);
    void closePanel(widgets::Frame* panel);
    void checkCode(widgets::TextBox* box, const QString& code, widgets::Label* message,
                   const QString& window);

    Lesson& lesson_;
    widgets::Picture* Image1;                      // the banner
    widgets::Frame* Регистрация;                   // surname panel
    widgets::Label* Label2;                        // "Введите свою фамилию"
    widgets::TextBox* Text1;                       // surname
    widgets::Frame* Frame2;                        // start buttons
    std::unique_ptr<widgets::LabelButton> Label9;  // standalone start
    std::unique_ptr<widgets::LabelButton> Label10; // network start
    widgets::Frame* Frame4;                        // exit panel
    std::unique_ptr<widgets::LabelButton> Выход;
    widgets::Label* Label5;  // link to the replace-file panel
    widgets::Label* Label12; // link to the network panel
    widgets::Frame* Frame1;  // access code of the replace function
    widgets::TextBox* Text3;
    widgets::Label* Label3;                       // wrong-code message
    std::unique_ptr<widgets::LabelButton> Label7; // OK
    std::unique_ptr<widgets::LabelButton> Label8; // Отмена
    widgets::Frame* Frame3;                       // access code of the network function
    widgets::TextBox* Text2;
    widgets::Label* Label14; // wrong-code message
    std::unique_ptr<widgets::LabelButton> OK2;
    std::unique_ptr<widgets::LabelButton> Отмена;
    widgets::Label* Label1; // credit line
};

#pragma once

#include "lesson/ExerciseMenu.h"
#include "lesson/state/WindowNames.h"
#include "widgets/Form.h"

#include <QHash>

#include <vector>

struct Lesson;
class MenuButton;
namespace widgets {
class Label;
class Picture;
class TextBox;
} // namespace widgets

// The main menu "Титул": the title bar with the finish icon, the menu bar of
// seven items that highlight and open under the pointer, and the work area
// with the five section panels of exercise buttons. Each exercise button shows
// the window it is given for it; a button without one does nothing.
class MainMenu : public widgets::Form, public ExerciseMenu {
public:
    static inline const QString& name = window::menu;

    // exerciseWindows: the window shown by each exercise button, by the
    // button's name.
    MainMenu(Lesson& lesson, QHash<QString, QString> exerciseWindows);
    ~MainMenu() override;

    void activate() override;
    QList<QWidget*> tabChain() const override;

    widgets::Form* form() override { return this; }
    double barBottom() const override;
    void hideFinishIcon() override;
    void setSectionVisible(const QString& panel, bool visible) override;
    void showBarItem(const QString& item) override;
    bool pressButton(const QString& button) override;

private:
    struct Item {
        widgets::Picture* normal;
        widgets::Label* label;
        widgets::Picture* highlighted;
        widgets::Label* highLabel;
        widgets::Picture* panel; // null for "Результаты" and "Справка"
    };
    struct Section {
        widgets::Picture* panel;
        std::vector<MenuButton*> buttons;
    };

    void build();
    void buildBar();
    void buildSections();
    void connectBar();
    void connectSections();
    void layOutTitle();
    void layOutBar();

    void highlight(size_t item);
    void open(size_t item);
    void openFromKeyboard(size_t item);
    void showPanel(widgets::Picture* panel); // null hides every panel
    void closeAll();
    void pointerOnButton(const Section& section, size_t index);
    void startExercise(const QString& window);
    void finishLesson();
    widgets::Form* existing(const QString& window) const;

    Lesson& lesson_;
    QHash<QString, QString> exerciseWindows_;
    widgets::Picture* Picture1; // title bar
    widgets::Picture* Image1;   // window icon
    widgets::Label* Label1;     // the title
    widgets::Picture* Image3;   // finish icon
    widgets::Picture* Picture2; // menu bar
    widgets::Picture* Picture3; // work area
    widgets::TextBox* Text1;    // focus holder, out of sight
    std::vector<Item> items_;
    std::vector<Section> sections_;
};

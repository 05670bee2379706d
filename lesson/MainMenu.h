#pragma once

#include "widgets/Form.h"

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
// with the five section panels of exercise buttons.
class MainMenu : public widgets::Form {
public:
    static inline const QString name = QStringLiteral("Титул");
    static inline const QString resultsWindow = QStringLiteral("Результат");
    static inline const QString helpWindow = QStringLiteral("Справ");

    explicit MainMenu(Lesson& lesson);
    ~MainMenu() override;

    void activate() override;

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
    void showPanel(widgets::Picture* panel); // null hides every panel
    void closeAll();
    void pointerOnButton(const Section& section, size_t index);
    void startExercise(const QString& window);
    void finishLesson();
    widgets::Form* existing(const QString& window) const;

    Lesson& lesson_;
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

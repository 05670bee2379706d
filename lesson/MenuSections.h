#pragma once

#include <vector>

// What the main menu holds: its seven bar items and its five section panels
// with their exercise buttons. Texts are UTF-8.
namespace menu {

struct BarItemData {
    const char* normal;      // the item at rest
    const char* caption;     // its caption, ending in " |"
    const char* label;       // the caption label's name
    const char* highlighted; // the twin shown under the pointer
    const char* highCaption;
    const char* highLabel;
    const char* panel; // the section panel it opens; empty for "Результаты" and "Справка"
};

struct ExerciseButtonData {
    const char* name;
    const char* caption;
    int left, top, width; // twips inside the panel; every button is 255 high
};

struct SectionData {
    const char* panel;
    int width, height;
    std::vector<ExerciseButtonData> buttons;
};

const std::vector<BarItemData>& barItems();
const std::vector<SectionData>& sections();

constexpr int buttonHeight = 255;

} // namespace menu

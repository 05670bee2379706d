#include "exercises/Catalogue.h"

namespace exercises {

// The exercises' data, one file each.
TypedExercise nameTheNote();              // Н1
PointingExercise pointToTheNote();        // Н2
TypedExercise nameTheSharpOrFlat();       // Н3
PointingExercise pointToTheSharpOrFlat(); // Н4
TypedExercise nameTheBassNote();          // Н5
PointingExercise pointToTheBassNote();    // Н6
ChoiceExercise noteDurations();           // Н7
TypedExercise restDurations();            // Н8

// Intervals and chords, meter, keys.
TypedExercise nameTheChord(); // А1
ChoiceExercise intervals();   // И1
ChoiceExercise meter();       // M1 (Т1 on the menu)
ChoiceExercise keys();        // Тн1

// The piano-keyboard section.
TypedExercise nameTheKey();            // К1
PointingExercise pointToTheKey();      // К2
TypedExercise nameTheBlackKey();       // К3
PointingExercise pointToTheBlackKey(); // К4

namespace {
// The sections of the main menu: the panel of exercise buttons and the item of
// the menu bar that drops it.
struct Section {
    const char* panel;
    const char* barItem;
};
constexpr Section notes{"код", "кодир"};
constexpr Section keyboard{"лог", "логика"};
constexpr Section chords{"zadd", "zadach"};
constexpr Section meterSection{"ur", "urav"};
constexpr Section keySection{"keyy", "keyyy"};

template <class Data> constexpr Family familyOf();
template <> constexpr Family familyOf<TypedExercise>() {
    return Family::Typed;
}
template <> constexpr Family familyOf<PointingExercise>() {
    return Family::Pointing;
}
template <> constexpr Family familyOf<ChoiceExercise>() {
    return Family::Choice;
}

template <class Data, Data (*make)()>
CatalogueRow row(const char* window, const Section& section, const char* button) {
    return {{QString::fromUtf8(window), QString::fromUtf8(section.panel),
             QString::fromUtf8(section.barItem), QString::fromUtf8(button)},
            familyOf<Data>(),
            [] { return Exercise(make()); }};
}
} // namespace

const std::vector<CatalogueRow>& catalogue() {
    // Window names are written as the program has always named them: В0 and
    // В1 with a Cyrillic В, the other notes windows with a Latin C.
    static const std::vector<CatalogueRow> rows = {
        row<TypedExercise, nameTheNote>("В0", notes, "В_0"),
        row<PointingExercise, pointToTheNote>("В1", notes, "В_1"),
        row<TypedExercise, nameTheSharpOrFlat>("C211", notes, "В_2"),
        row<PointingExercise, pointToTheSharpOrFlat>("CC3", notes, "В_3"),
        row<TypedExercise, nameTheBassNote>("C4", notes, "В_4"),
        row<PointingExercise, pointToTheBassNote>("C5", notes, "В_5"),
        row<ChoiceExercise, noteDurations>("C6", notes, "В_6"),
        row<TypedExercise, restDurations>("C7", notes, "В_7"),
        row<TypedExercise, nameTheKey>("P0", keyboard, "P_0"),
        row<PointingExercise, pointToTheKey>("P1", keyboard, "P_1"),
        row<TypedExercise, nameTheBlackKey>("P2", keyboard, "P_2"),
        row<PointingExercise, pointToTheBlackKey>("P3", keyboard, "P_3"),
        // Z1, Z2, EE1 and K1 in Latin letters.
        row<ChoiceExercise, intervals>("Z1", chords, "Z_1"),
        row<TypedExercise, nameTheChord>("Z2", chords, "Z_2"),
        row<ChoiceExercise, meter>("EE1", meterSection, "E_1"),
        row<ChoiceExercise, keys>("K1", keySection, "K_1"),
    };
    return rows;
}

const CatalogueRow* catalogueRow(const QString& window) {
    for (const CatalogueRow& r : catalogue())
        if (r.id.window == window)
            return &r;
    return nullptr;
}

QHash<QString, QString> windowsByButton() {
    QHash<QString, QString> windows;
    for (const CatalogueRow& r : catalogue())
        windows.insert(r.id.button, r.id.window);
    return windows;
}

} // namespace exercises

#pragma once

#include "platform/KeyboardLayouts.h"

#include <QChar>

namespace platform {

// The Russian character on the key that types the given character on the US
// layout (q → й, [ → х, / → ., ~ → Ё); any other character unchanged.
QChar russianForUsKey(QChar usCharacter);

// Remembers which of the two layouts the program's text boxes type in;
// LayoutEmulator does the typing. Starts in English.
class EmulatedLayouts : public KeyboardLayouts {
public:
    static constexpr const char* russianId = "00000419";

    void loadAndActivate(const QString& layoutId) override { russian_ = layoutId == russianId; }
    void activateEnglish() override { russian_ = false; }
    bool russianActive() const override { return russian_; }

private:
    bool russian_ = false;
};

} // namespace platform

#pragma once

#include "exercises/ChoiceRules.h"

// The banks of the four multiple-choice exercises: answers, draw rules,
// distractor thresholds and log texts.
namespace exercises {

ChoiceBank noteDurationsBank(); // Н7, window "C6"
ChoiceBank meterBank();         // M1, window "EE1"
ChoiceBank intervalsBank();     // И1, window "Z1"
ChoiceBank keysBank();          // Тн1, window "K1"

} // namespace exercises

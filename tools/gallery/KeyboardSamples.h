#pragma once

#include "Sheet.h"

// Review sheets of piano keyboards: coloured, labelled and outlined keys.
QList<Sample> keyboardSamples();

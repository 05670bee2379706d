#pragma once

#include "platform/Clock.h"
#include "platform/Ending.h"
#include "platform/KeyboardLayouts.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/Random.h"
#include "platform/ResultsFile.h"
#include "platform/Settings.h"
#include "platform/Sounds.h"

namespace platform {

// Every operating-system service the windows use, handed to them as one bundle.
struct Services {
    Settings& settings;
    ResultsFile& resultsFile;
    Sounds& sounds;
    KeyboardLayouts& layouts;
    Clock& clock;
    Random& random;
    Ending& ending;
    Messages& messages;
    Printer& printer;
};

} // namespace platform

#pragma once

#include "platform/AppEnding.h"
#include "platform/FileAppender.h"
#include "platform/MessageBoxes.h"

namespace platform {

// The finishing step of the program's ending: the records still waiting are
// delivered at once, for at most waitMs, under a note that says so (shown
// once the wait lasts a moment). Records still waiting then are named in a
// last message, with where they are kept, before the program closes.
AppEnding::Finishing deliverBeforeEnding(FileAppender& file, MessageBoxes& boxes,
                                         int waitMs = 5000);

} // namespace platform

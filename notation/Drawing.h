#pragma once

#include "notation/KeyboardModel.h"
#include "notation/StaffChart.h"
#include "notation/StaffModel.h"

#include <variant>

namespace notation {

// The description of a picture the notation engine draws: a staff, a piano keyboard, or a
// chart of several staves.
using Drawing = std::variant<StaffModel, KeyboardModel, StaffChart>;

} // namespace notation

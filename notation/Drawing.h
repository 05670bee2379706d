#pragma once

#include "notation/KeyboardModel.h"
#include "notation/StaffModel.h"

#include <variant>

namespace notation {

// The description of a picture the notation engine draws: a staff or a piano keyboard.
using Drawing = std::variant<StaffModel, KeyboardModel>;

} // namespace notation

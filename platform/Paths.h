#pragma once

#include <QString>

namespace platform {

// The running executable's file name without folder and extension ("zvukolad").
// Settings, results files and sounds are kept apart per application name.
QString applicationName();

// The user's data folder: $XDG_DATA_HOME when it is set to an absolute path,
// else ~/.local/share.
QString dataHome();

// The user's configuration folder: $XDG_CONFIG_HOME when it is set to an
// absolute path, else ~/.config.
QString configHome();

} // namespace platform

#pragma once

// The program's fonts live in its resources. The spec-style family names used
// by the windows ("Arial", "Arial Black", "MS Sans Serif", "Cambria") are
// mapped onto the bundled metric-compatible families.
namespace fonts {

// Registers the text fonts and the family substitutions. Cheap; call once at start.
void registerTextFonts();

// Registers Noto Music on first use and returns its family name.
const char* musicFamily();

} // namespace fonts

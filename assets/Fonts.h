#pragma once

// The program's fonts live in its resources. The family names used
// by the windows ("Arial", "Arial Black", "MS Sans Serif", "Cambria") are
// mapped onto the bundled metric-compatible families.
namespace fonts {

// Registers the fonts of the start window and the family substitutions; call
// once at start.
void registerTextFonts();

// Registers the title face (the Cambria look-alike) on first use.
void registerTitleFont();

// Registers the italic text faces on first use.
void registerItalicFonts();

// Registers Noto Music on first use and returns its family name.
const char* musicFamily();

} // namespace fonts

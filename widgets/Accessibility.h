#pragma once

// What screen readers are told of the program's own controls: a label or a
// picture used as a button is a button named by its caption (or, for a
// picture, its accessible name) that can be pressed; another label is static
// text with the text it shows; another picture is a graphic named neutrally,
// so that it does not give an answer away.
namespace widgets {

// Installs the accessibility of the program's controls; call once at start.
void installAccessibility();

} // namespace widgets

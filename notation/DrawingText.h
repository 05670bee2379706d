#pragma once

#include "notation/RecordingCanvas.h"

#include <QString>

namespace notation {

// A stable text form of recorded drawing calls, one line per call, for reference files that
// are compared between runs and machines. Numbers are rounded to three decimals (trailing
// zeros dropped, never "-0"), colours are #rrggbb (#aarrggbb when not opaque), glyphs are
// U+XXXX, text is quoted with \" \\ \n \t \r and \u{XXXX} escapes. Examples:
//   glyph U+E0A2 at 2.5,4 scale 1 #000000
//   line 0,0 to 12,0 width 0.13 #000000
//   rect 0,-1 size 3x2 fill #ffffe1 outline #00000000 width 0
//   path fill #000000 outline #00000000 width 0 odd-even M 0,0 L 1,0 C 1,1 2,1 2,0
//   text "до\nC4" at 3,7 centre baseline "Liberation Sans" 1.4 #000000 bounds 2.1,5.8 1.8x1.6
QString drawingText(const RecordingCanvas& canvas);

// One number as drawingText writes it.
QString drawingNumber(double value);

} // namespace notation

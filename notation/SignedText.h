#pragma once

#include "notation/Canvas.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace notation {

// Text with music signs in it: the characters ♯, ♭ and ♮ of a line are drawn
// as the music font's sharp, flat and natural, sized to the text around them,
// and the rest as text. Lengths are in the picture's units, as TextStyle's.

// Whether the text holds a sign.
bool hasSigns(const QString& text);
// The advance width of one line.
double signedTextWidth(const QString& line, const TextStyle& style);
// Draws one line with the left end of its baseline at `baselineLeft`; returns the
// rectangle it covers.
QRectF drawSignedText(Canvas& out, const QString& line, QPointF baselineLeft,
                      const TextStyle& style);
// The text broken into lines: at each '\n', and between words wherever a line
// would be wider than `width` (a word wider than that stands on a line of its
// own). A width of 0 or less breaks only at '\n'.
QStringList wrapSignedText(const QString& text, double width, const TextStyle& style);

} // namespace notation

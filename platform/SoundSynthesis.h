#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Sample rate of the sounds made in code.
constexpr int synthesisRate = 22050;
// Changes whenever the sounds made in code change, so that files made by an
// earlier version are not played in their place.
constexpr int synthesisVersion = 1;

// Whether the program makes a sound of its own for this name: "sloos1" (a
// two-note chime), "нет" (a low falling buzz), "click2" (a short click),
// "SUCCESS" (a rising arpeggio) and "FANFAR08" (a sad falling fanfare).
bool canSynthesize(const QString& name);

// The sound as a complete WAV file (PCM, 16-bit, mono); empty for other names.
QByteArray synthesizeSound(const QString& name);

} // namespace platform

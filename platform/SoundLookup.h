#pragma once

#include <QString>

namespace platform {

// Where the sound of a name comes from.
struct SoundSource {
    enum class Kind { File, Synthesized, Beep };
    Kind kind = Kind::Beep;
    QString file; // File: the WAV file to play
    bool operator==(const SoundSource&) const = default;
};

// <dataHome>/<appName>/sounds/<name>.wav, then <exeDir>/sounds/<name>.wav,
// then the sound made in code for the names the program uses, else the beep.
SoundSource findSound(const QString& name, const QString& appName, const QString& dataHome,
                      const QString& exeDir);

} // namespace platform

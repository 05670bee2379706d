/*
 * Converts written pitches to MIDI numbers and staff steps and back, and names them in Russian
 * solfege and in letter form. A staff step is a diatonic number less the clef's bottom line, so
 * each clef is only an offset.
 */
#include "notation/Pitch.h"

#include <array>

namespace notation {

namespace {
constexpr std::array<int, 7> semitones{0, 2, 4, 5, 7, 9, 11};
constexpr int trebleBottomLine = 4 * 7 + 2; // E4
constexpr int bassBottomLine = 2 * 7 + 4;   // G2

int bottomLine(Clef clef) {
    return clef == Clef::Bass ? bassBottomLine : trebleBottomLine;
}

// Rounds towards minus infinity, so steps below C0 fall into negative octaves: floorDiv(-1, 7) is
// -1, not 0.
int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
} // namespace

int Pitch::midi() const {
    return 12 * (octave + 1) + semitones[static_cast<std::size_t>(letter)] + alteration;
}

int staffStep(const Pitch& p, Clef clef) {
    return p.diatonic() - bottomLine(clef);
}

Pitch pitchAtStep(int step, Clef clef) {
    const int d = step + bottomLine(clef);
    const int octave = floorDiv(d, 7);
    // For treble step 0, d is 30, giving octave 4 and letter 2, which is E4. The result is always
    // natural.
    return {static_cast<Letter>(d - octave * 7), octave, 0};
}

QString syllable(Letter l) {
    static const char* const names[] = {"до", "ре", "ми", "фа", "соль", "ля", "си"};
    return QString::fromUtf8(names[static_cast<int>(l)]);
}

QString russianName(const Pitch& p) {
    QString name = syllable(p.letter);
    if (p.alteration == 1)
        name += QStringLiteral(" диез");
    else if (p.alteration == -1)
        name += QStringLiteral(" бемоль");
    else if (p.alteration == 2)
        name += QStringLiteral(" дубль-диез");
    else if (p.alteration == -2)
        name += QStringLiteral(" дубль-бемоль");
    return name;
}

QString letterName(const Pitch& p) {
    // Only a single flat gives "B"; B natural, sharp and double-flat all read as "H".
    if (p.letter == Letter::B)
        return p.alteration == -1 ? QStringLiteral("B") : QStringLiteral("H");
    static const char letters[] = "CDEFGAB";
    return QString(QLatin1Char(letters[static_cast<int>(p.letter)]));
}

} // namespace notation

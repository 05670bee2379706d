/*
 * Makes the program's own sounds from fixed note recipes and packs them as WAV files. recipeFor()
 * finds a recipe by exact, case-sensitive name. render() sums each note's decaying overtones into
 * one sample buffer at synthesisRate and scales its peak to 0.8. synthesizeSound() then writes
 * that buffer after a 44-byte PCM header.
 */
#include "platform/SoundSynthesis.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform {

namespace {

// One note: a fundamental with overtones whose strengths are given in order.
struct Note {
    double frequency;
    double start;  // seconds
    double length; // seconds
    double decay;  // seconds for the amplitude to fall to 1/e
    // Overtone k sounds at (k+1) times the frequency.
    std::vector<double> overtones;
};

struct Recipe {
    const char16_t* name;
    std::vector<Note> notes;
};

const std::vector<Recipe>& recipes() {
    static const std::vector<double> bell{1.0, 0.3, 0.1};
    static const std::vector<double> buzz{1.0, 0.5, 0.33, 0.25, 0.2, 0.16, 0.14};
    static const std::vector<double> bright{1.0, 0.5, 0.25, 0.12};
    static const std::vector<double> brass{1.0, 0.6, 0.45, 0.3, 0.2};
    // Notes may overlap and their samples add up, as in "sloos1", where the second note starts at
    // 0.12 s before the first ends at 0.35 s.
    static const std::vector<Recipe> all{
        {u"sloos1", {{784.0, 0.0, 0.35, 0.12, bell}, {1046.5, 0.12, 0.40, 0.15, bell}}},
        {u"нет", {{233.1, 0.0, 0.20, 1.0, buzz}, {174.6, 0.20, 0.28, 0.5, buzz}}},
        {u"click2", {{2000.0, 0.0, 0.02, 0.004, {1.0, 0.0, 0.4}}}},
        {u"SUCCESS",
         {{523.3, 0.0, 0.30, 0.25, bright},
          {659.3, 0.12, 0.30, 0.25, bright},
          {784.0, 0.24, 0.30, 0.25, bright},
          {1046.5, 0.36, 0.45, 0.30, bright}}},
        {u"FANFAR08",
         {{392.0, 0.0, 0.22, 1.0, brass},
          {370.0, 0.22, 0.22, 1.0, brass},
          {349.2, 0.44, 0.22, 1.0, brass},
          {329.6, 0.66, 0.40, 0.6, brass}}},
    };
    return all;
}

const Recipe* recipeFor(const QString& name) {
    for (const Recipe& recipe : recipes())
        if (name == QStringView(recipe.name))
            return &recipe;
    return nullptr;
}

std::vector<double> render(const Recipe& recipe) {
    double end = 0;
    for (const Note& note : recipe.notes)
        end = std::max(end, note.start + note.length);
    // Example for "SUCCESS": the last note ends at 0.36 + 0.45 = 0.81 s, which gives 17860 + 1 =
    // 17861 samples.
    std::vector<double> samples(static_cast<size_t>(end * synthesisRate) + 1, 0.0);
    const double attack = 0.004, release = 0.01;
    for (const Note& note : recipe.notes) {
        const auto first = static_cast<size_t>(note.start * synthesisRate);
        const auto count = static_cast<size_t>(note.length * synthesisRate);
        // The bound on samples.size() keeps a note from running past the buffer through rounding.
        for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
            const double t = double(i) / synthesisRate;
            double envelope = std::exp(-t / note.decay);
            // The minimum ramps each note up over its first 4 ms and down over its last 10 ms. The
            // first sample of every note is therefore zero, and no note starts or stops abruptly.
            envelope *= std::min({1.0, t / attack, (note.length - t) / release});
            double value = 0;
            for (size_t k = 0; k < note.overtones.size(); ++k)
                value += note.overtones[k] *
                         std::sin(2 * std::numbers::pi * note.frequency * double(k + 1) * t);
            samples[first + i] += envelope * value;
        }
    }
    double peak = 0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    // An all-zero buffer is left as it is rather than divided by zero.
    if (peak > 0)
        for (double& s : samples)
            s *= 0.8 / peak;
    return samples;
}

} // namespace

bool canSynthesize(const QString& name) {
    return recipeFor(name) != nullptr;
}

QByteArray synthesizeSound(const QString& name) {
    const Recipe* recipe = recipeFor(name);
    if (!recipe)
        return {};
    const std::vector<double> samples = render(*recipe);
    // Each 16-bit mono sample takes two bytes.
    const auto dataBytes = static_cast<quint32>(samples.size() * 2);
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after its own 8-byte header: 36 bytes for "WAVE" and the
    // format and data chunk headers, plus the samples.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    // The format chunk holds: 16 bytes of format, PCM (1), one channel, the rate, bytes per second
    // (rate × 2), block size 2 and 16 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(synthesisRate)
        << quint32(synthesisRate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (double s : samples)
        out << qint16(std::lround(s * 32767));
    return wav;
}

} // namespace platform

#include "cyclebank/CycleBankSynthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace CycleBankSynthesis {
namespace {

constexpr int noteCount = 128;
constexpr std::array<float, 4> variantWeights{1.0f, 0.8f, 0.6f, 0.4f};
// The variants differ in harmonics 2 to this one, where a change of timbre is heard best.
constexpr int highestVariedHarmonic = 16;
constexpr double amplitudeVariation = 0.15; // largest relative change of a harmonic's amplitude
constexpr double phaseVariation = 0.1;      // largest shift of a harmonic's phase, radians
constexpr double bankPeak = 0.9;            // the loudest sample of a bank

// Amplitude of harmonic k in the waveform's sine series (0 where the waveform has none).
double harmonicAmplitude(Waveform waveform, int k)
{
    using std::numbers::pi;
    switch (waveform) {
    case Waveform::sawtooth:
        return (k % 2 == 1 ? 2.0 : -2.0) / (pi * k);
    case Waveform::square:
        return k % 2 == 1 ? 4.0 / (pi * k) : 0.0;
    case Waveform::triangle:
        return k % 2 == 1 ? ((k / 2) % 2 == 0 ? 8.0 : -8.0) / (pi * pi * k * k) : 0.0;
    }
    return 0.0;
}

// A small seeded generator (splitmix64), so that every build makes the same banks.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : state(seed)
    {
    }

    // A value in [-1, 1).
    double nextSigned()
    {
        state += 0x9E3779B97F4A7C15u;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1p-52 - 1.0;
    }

private:
    std::uint64_t state;
};

// One period of sine and cosine at length points, the table every harmonic reads from.
struct Cycle {
    explicit Cycle(std::uint32_t length)
        : sine(length)
        , cosine(length)
    {
        for (std::uint32_t i = 0; i < length; ++i) {
            const double angle = 2.0 * std::numbers::pi * i / length;
            sine[i] = std::sin(angle);
            cosine[i] = std::cos(angle);
        }
    }

    // Adds sineGain × sin(k·θ) + cosineGain × cos(k·θ) to frame, θ stepping one period over it.
    void addHarmonic(std::vector<double>& frame, int k, double sineGain, double cosineGain) const
    {
        const std::size_t length = frame.size();
        const auto step = static_cast<std::size_t>(k);
        std::size_t index = 0;
        for (std::size_t i = 0; i < length; ++i) {
            frame[i] += sineGain * sine[index] + cosineGain * cosine[index];
            index += step;
            if (index >= length)
                index -= length;
        }
    }

    std::vector<double> sine;
    std::vector<double> cosine;
};

// The frames of one note, plain waveform first.
std::vector<std::vector<double>> noteFrames(Waveform waveform, int note)
{
    const std::uint32_t length = frameLength(note);
    // Harmonic k lies at k / length of the file rate, below half of it for k < length / 2.
    const int highestHarmonic = static_cast<int>((length - 1) / 2);
    const Cycle cycle(length);

    std::vector<double> plain(length, 0.0);
    for (int k = 1; k <= highestHarmonic; ++k)
        if (const double amplitude = harmonicAmplitude(waveform, k); amplitude != 0.0)
            cycle.addHarmonic(plain, k, amplitude, 0.0);

    std::vector<std::vector<double>> frames{plain};
    Random random(0xC7C1EB0Bu * (static_cast<std::uint64_t>(waveform) + 1) + static_cast<std::uint64_t>(note));
    for (std::size_t variant = 1; variant < variantWeights.size(); ++variant) {
        std::vector<double> frame = plain;
        for (int k = 2; k <= highestVariedHarmonic; ++k) {
            const double scale = 1.0 + amplitudeVariation * random.nextSigned();
            const double shift = phaseVariation * random.nextSigned();
            const double amplitude = harmonicAmplitude(waveform, k);
            // a·scale·sin(kθ + shift) in place of a·sin(kθ).
            if (k <= highestHarmonic && amplitude != 0.0)
                cycle.addHarmonic(frame, k, amplitude * (scale * std::cos(shift) - 1.0), amplitude * scale * std::sin(shift));
        }
        frames.push_back(std::move(frame));
    }
    return frames;
}

} // namespace

std::string_view name(Waveform waveform)
{
    switch (waveform) {
    case Waveform::sawtooth:
        return "sawtooth";
    case Waveform::square:
        return "square";
    case Waveform::triangle:
        return "triangle";
    }
    return {};
}

std::uint32_t frameLength(int note)
{
    const double frequency = 440.0 * std::exp2((note - 69) / 12.0);
    return std::max<std::uint32_t>(4, static_cast<std::uint32_t>(std::lround(fileRate / frequency)));
}

CycleBankWriter synthesize(Waveform waveform)
{
    std::vector<std::vector<std::vector<double>>> notes;
    double peak = 0.0;
    for (int note = 0; note < noteCount; ++note) {
        notes.push_back(noteFrames(waveform, note));
        for (const auto& frame : notes.back())
            for (const double sample : frame)
                peak = std::max(peak, std::fabs(sample));
    }

    // One gain for the whole bank keeps every note equally loud.
    const double gain = bankPeak / peak;
    CycleBankWriter writer(fileRate);
    std::vector<float> samples;
    for (int note = 0; note < noteCount; ++note) {
        for (std::size_t variant = 0; variant < variantWeights.size(); ++variant) {
            const auto& frame = notes[static_cast<std::size_t>(note)][variant];
            samples.resize(frame.size());
            std::transform(frame.begin(), frame.end(), samples.begin(), [&](double s) { return static_cast<float>(s * gain); });
            writer.addFrame(static_cast<std::uint16_t>(note), samples, variantWeights[variant]);
        }
    }
    return writer;
}

} // namespace CycleBankSynthesis

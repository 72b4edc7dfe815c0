#include "zentrope-host/DemoPhrase.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Zentrope {

namespace {

constexpr double secondsPerStep = 0.25; // eighth notes at 120 beats a minute
constexpr double tailSeconds = 1.5;     // after the last note, for its decay and the trigger's release
constexpr int harmonicCount = 12;
constexpr float peakLevel = 0.5f;       // about -6 dBFS

struct PlayedNote {
    double start;  // steps
    double length; // steps held
    int note;      // MIDI note number
    int slideTo;   // the note it slides to half way through; its own number for none
    double decay;  // seconds for the level to fall to 1/e
};

// A line in A minor around 110 Hz, inside the pitch tracker's range an octave down, too.
constexpr std::array<PlayedNote, 10> phrase = {{
    {0, 2, 45, 45, 0.5},   // A2, left to ring
    {2, 1, 45, 45, 0.15},
    {3, 1, 48, 48, 0.2},   // C3
    {5, 1, 52, 52, 0.15},  // E3, after a rest
    {6, 2, 43, 43, 0.4},   // G2
    {8, 1, 55, 55, 0.12},  // G3, an octave leap
    {9, 2, 50, 52, 0.5},   // D3 sliding up to E3
    {12, 1, 45, 45, 0.12}, // after a rest
    {13, 1, 57, 57, 0.1},  // A3, short
    {14, 3, 52, 45, 1.0},  // E3 sliding down to A2, ringing out
}};

double frequencyOf(double note)
{
    return 440.0 * std::exp2((note - 69.0) / 12.0);
}

// Adds one plucked note: a bright attack whose upper harmonics die away first, a release
// after the note is let go, and a quick glide when it slides.
void addNote(const PlayedNote& played, double sampleRate, std::vector<float>& samples)
{
    constexpr double attackSeconds = 0.004;
    constexpr double releaseSeconds = 0.03;
    constexpr double slideSeconds = 0.12;
    const double held = played.length * secondsPerStep;
    const auto first = static_cast<std::size_t>(played.start * secondsPerStep * sampleRate);
    const auto count = std::min(static_cast<std::size_t>((held + 8 * releaseSeconds) * sampleRate),
                                samples.size() - first);
    double phase = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const double time = static_cast<double>(index) / sampleRate;
        const double slide = std::clamp((time - held / 2) / slideSeconds, 0.0, 1.0);
        const double note = played.note + (played.slideTo - played.note) * slide * slide * (3 - 2 * slide);
        phase += 2 * std::numbers::pi * frequencyOf(note) / sampleRate;

        double level = std::min(time / attackSeconds, 1.0) * std::exp(-time / played.decay);
        if (time > held) {
            level *= std::exp(-(time - held) / releaseSeconds);
        }
        double tone = 0;
        for (int harmonic = 1; harmonic <= harmonicCount; ++harmonic) {
            const double brightness = std::exp(-time * 4.0 * harmonic);
            tone += std::sin(harmonic * phase) * (0.35 + brightness) / harmonic;
        }
        samples[first + index] += static_cast<float>(level * tone);
    }
}

} // namespace

AudioFile makeDemoPhrase(double sampleRate)
{
    const PlayedNote& last = phrase.back();
    const double seconds = (last.start + last.length) * secondsPerStep + tailSeconds;
    std::vector<float> line(static_cast<std::size_t>(seconds * sampleRate), 0.0f);
    for (const PlayedNote& note : phrase) {
        addNote(note, sampleRate, line);
    }
    float peak = 0;
    for (const float sample : line) {
        peak = std::max(peak, std::fabs(sample));
    }
    for (float& sample : line) {
        sample *= peakLevel / peak;
    }
    return AudioFile{SF_FORMAT_WAV | SF_FORMAT_PCM_16, sampleRate, {line, line}};
}

std::unique_ptr<AudioSource> openInputOrDemoPhrase(const std::optional<std::filesystem::path>& input)
{
    if (input) {
        return std::make_unique<AudioFileReader>(*input);
    }
    return std::make_unique<AudioInMemory>(makeDemoPhrase());
}

} // namespace Zentrope

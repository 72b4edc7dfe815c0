/*
 * Builds sine test signals and measures rendered audio. writeSineFile streams one generated second
 * repeatedly. powerAt applies the Goertzel recurrence under a Hann window. harmonicRatio and
 * largestDifference build on the same sample ranges.
 */
#include "zentrope-host/tests/support/TestSignals.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <sndfile.h>

namespace Zentrope {

AudioFile sineTone(double frequency, float level, double seconds, double sampleRate, std::size_t channels, int format)
{
    // The frame count is truncated; for example, 0.5 s at 44100 Hz gives 22050 frames.
    std::vector<float> samples(static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] = level * static_cast<float>(std::sin(2 * std::numbers::pi * frequency * static_cast<double>(index) / sampleRate));
    }
    // Every channel is a copy of the same samples.
    return AudioFile{format, sampleRate, std::vector<std::vector<float>>(channels, samples)};
}

void writeSineFile(const std::filesystem::path& path, double frequency, float level, long seconds, double sampleRate,
                   std::size_t channels)
{
    // Each written second restarts at phase 0, so the joins are continuous only when the frequency
    // makes whole cycles in a second (440 Hz does).
    const AudioFile second = sineTone(frequency, level, 1, sampleRate, channels, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    AudioFileWriter writer(path, second.format, sampleRate, channels);
    // Every channel points at the same one-second buffer.
    const std::vector<const float*> channelData(channels, second.channels.front().data());
    for (long elapsed = 0; elapsed < seconds; ++elapsed) {
        writer.write(channelData.data(), second.frameCount());
    }
    writer.finish();
}

double powerAt(const std::vector<float>& samples, std::size_t first, std::size_t count, double frequency,
               double sampleRate)
{
    // Goertzel's recurrence over the windowed samples.
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequency / sampleRate);
    double previous = 0;
    double beforePrevious = 0;
    for (std::size_t index = 0; index < count; ++index) {
        // Periodic Hann window: 0 at the first sample, 1 at the middle.
        const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(index) / static_cast<double>(count));
        const double current = window * samples[first + index] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    // This is the squared magnitude at the frequency. It grows with count, so compare only values
    // taken over equal windows.
    return previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
}

double harmonicRatio(const std::vector<float>& samples, std::size_t first, std::size_t count, double fundamental,
                     double sampleRate)
{
    double harmonics = 0;
    for (int harmonic = 2; harmonic <= 10; ++harmonic) {
        harmonics += powerAt(samples, first, count, harmonic * fundamental, sampleRate);
    }
    // Harmonics above half the sample rate fold back into the range. A fundamental with zero power
    // gives an infinite or undefined ratio.
    return harmonics / powerAt(samples, first, count, fundamental, sampleRate);
}

float largestDifference(const std::vector<float>& left, const std::vector<float>& right, std::size_t first,
                        std::size_t count)
{
    float largest = 0;
    // Both vectors must hold at least first + count samples; nothing is checked.
    for (std::size_t index = first; index < first + count; ++index) {
        largest = std::max(largest, std::fabs(left[index] - right[index]));
    }
    return largest;
}

} // namespace Zentrope

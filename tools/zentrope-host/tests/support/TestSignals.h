#pragma once

#include "zentrope-host/AudioFile.h"

#include <cstddef>
#include <filesystem>

namespace Zentrope {

// A sine of the frequency and peak level on every channel.
AudioFile sineTone(double frequency, float level, double seconds, double sampleRate, std::size_t channels, int format);

// Writes a sine of the frequency and peak level on every channel to a 16-bit WAV file, a second
// at a time, so that a long file costs no memory.
void writeSineFile(const std::filesystem::path& path, double frequency, float level, long seconds, double sampleRate,
                   std::size_t channels);

// The power of one frequency in the channel's samples [first, first + count), Hann windowed.
double powerAt(const std::vector<float>& samples, std::size_t first, std::size_t count, double frequency,
               double sampleRate);

// The power of harmonics 2 to 10 over the power of the fundamental.
double harmonicRatio(const std::vector<float>& samples, std::size_t first, std::size_t count, double fundamental,
                     double sampleRate);

// The largest difference between the two channels' samples over [first, first + count).
float largestDifference(const std::vector<float>& left, const std::vector<float>& right, std::size_t first,
                        std::size_t count);

} // namespace Zentrope

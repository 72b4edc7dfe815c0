#pragma once

#include "zentrope-host/SignalLevels.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace Zentrope {

// What the host says when a render is done.
struct RenderSummary {
    std::filesystem::path outputPath;
    std::size_t frames = 0;
    double sampleRate = 44100;
    std::size_t channels = 2;
    double renderSeconds = 0; // wall-clock time the render took
    std::size_t inputFramesMissing = 0; // what the input file's header promised beyond its end
    std::size_t inputSamplesNotFinite = 0; // input samples not numbers or infinite, rendered as silence
    SignalLevels inputLevels;
    SignalLevels outputLevels; // as rendered, before the output file's encoding
    std::size_t clippedSamples = 0; // output samples beyond full scale that the file's encoding clipped
};

// One line: where the output went, its duration, rate and channels, the render speed as a
// multiple of real time, how much of the input was missing, how many input samples were not
// finite, the peak and RMS in dBFS of input and output, and how many output samples were clipped,
// with what to do about it.
std::string describe(const RenderSummary& summary);

} // namespace Zentrope

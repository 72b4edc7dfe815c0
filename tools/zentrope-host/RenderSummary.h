#pragma once

#include "zentrope-host/SignalLevels.h"

#include <cstddef>
#include <filesystem>
#include <string>

// What the host says when a render is done.
struct RenderSummary {
    std::filesystem::path outputPath;
    std::size_t frames = 0;
    double sampleRate = 44100;
    std::size_t channels = 2;
    double renderSeconds = 0; // wall-clock time the render took
    SignalLevels inputLevels;
    SignalLevels outputLevels;
};

// One line: where the output went, its duration, rate and channels, the render speed as a
// multiple of real time, and the peak and RMS in dBFS of input and output.
std::string describe(const RenderSummary& summary);

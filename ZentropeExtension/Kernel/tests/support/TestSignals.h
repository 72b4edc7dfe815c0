#pragma once

#include "ZentropeExtension/Kernel/DSPKernel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zentrope {

// Two channels of audio for driving a kernel.
struct StereoBuffer {
    std::vector<float> left;
    std::vector<float> right;

    explicit StereoBuffer(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}

    // A sine of `amplitude` in both channels.
    static StereoBuffer tone(double frequency, float amplitude, double sampleRate, std::size_t frames);
    // Uniform white noise of `amplitude` peak, independent per channel, from a fixed seed.
    static StereoBuffer noise(float amplitude, std::size_t frames, std::uint32_t seed = 1);

    std::size_t frames() const noexcept { return left.size(); }
    // Both channels from `offset` on, as `process` takes them.
    float* const* channels(std::size_t offset = 0) noexcept;

private:
    std::array<float*, 2> pointers{};
};

// Runs `input` through the kernel in slices of `block` frames and returns the output.
StereoBuffer render(DSPKernel& kernel, StereoBuffer& input, std::size_t block);

} // namespace Zentrope

/*
 * Makes test signals and runs a kernel over them slice by slice. `tone` and `noise` fill both
 * channels, `channels` gives the two pointers `process` takes at an offset, and `render` feeds
 * consecutive slices of the input into the matching slices of an equally long output.
 */
#include "ZentropeExtension/Kernel/tests/support/TestSignals.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Zentrope {

StereoBuffer StereoBuffer::tone(double frequency, float amplitude, double sampleRate, std::size_t frames)
{
    StereoBuffer buffer(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // Phase comes from the frame index each time rather than being accumulated, so rounding
        // does not build up over long buffers.
        const double phase = 2.0 * std::numbers::pi * frequency * static_cast<double>(i) / sampleRate;
        buffer.left[i] = buffer.right[i] = amplitude * static_cast<float>(std::sin(phase));
    }
    return buffer;
}

StereoBuffer StereoBuffer::noise(float amplitude, std::size_t frames, std::uint32_t seed)
{
    StereoBuffer buffer(frames);
    std::mt19937 generator(seed);
    std::uniform_real_distribution<float> uniform(-amplitude, amplitude);
    for (std::size_t i = 0; i < frames; ++i) {
        // Left and right take turns drawing from one generator, so the channels differ, yet a
        // given seed always gives the same pair.
        buffer.left[i] = uniform(generator);
        buffer.right[i] = uniform(generator);
    }
    return buffer;
}

float* const* StereoBuffer::channels(std::size_t offset) noexcept
{
    // The pointers are kept in the buffer itself so the returned array stays valid after return;
    // the next `channels` call on the same buffer overwrites it.
    pointers = {left.data() + offset, right.data() + offset};
    return pointers.data();
}

StereoBuffer render(DSPKernel& kernel, StereoBuffer& input, std::size_t block)
{
    StereoBuffer output(input.frames());
    for (std::size_t offset = 0; offset < input.frames(); offset += block) {
        // The last slice takes what is left: 1000 frames in blocks of 256 give slices of 256, 256,
        // 256 and 232.
        const auto frames = static_cast<std::uint32_t>(std::min(block, input.frames() - offset));
        kernel.process(input.channels(offset), 2, output.channels(offset), 2, frames);
    }
    return output;
}

} // namespace Zentrope

#pragma once

#include "zentrope-host/LoopedInput.h"

#include "AudioToolbox/AUAudioUnit.h"
#include "AudioToolbox/AudioBufferList.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zentrope {

// Plays a looped input through an allocated unit, as a live host plays a loop: it fills output
// buffers of any length with interleaved samples, rendering through the unit's render block in
// blocks of at most the unit's frame limit, the input taken from the loop by the pull-input
// block. Everything is prepared when it is made, so render() allocates nothing, locks nothing and
// waits for nothing.
class LoopRenderer {
public:
    // Main thread. The unit is allocated for the input's playing rate and channel count, with a
    // frame limit of at least blockFrames. Both outlive the renderer.
    LoopRenderer(AudioToolbox::AUAudioUnit& unit, LoopedInput& input, AudioToolbox::AUAudioFrameCount blockFrames);
    LoopRenderer(const LoopRenderer&) = delete;
    LoopRenderer& operator=(const LoopRenderer&) = delete;

    // Main thread, before the input reads ahead: renders the loop's first `frames` frames into
    // memory of its own, so that the first callbacks find the unit's code, its model and its
    // memory warm rather than paying for them late; then resets the unit and starts the loop over.
    // Throws HostError when the input cannot start again.
    void warmUp(std::size_t frames);

    // Render thread: fills `frames` frames of interleaved samples, as many channels as the input
    // has. A block the unit fails to render is silence, and counted.
    void render(float* interleaved, std::size_t frames) noexcept;

    // Any thread: blocks the unit failed to render.
    std::uint64_t failedBlocks() const noexcept { return failedBlockCount.load(std::memory_order_relaxed); }

private:
    AudioToolbox::OSStatus pullInput(AudioToolbox::AUAudioFrameCount frameCount,
                                     AudioToolbox::AudioBufferList& inputData) noexcept;

    AudioToolbox::AUAudioUnit& renderedUnit;
    LoopedInput& looped;
    AudioToolbox::AUAudioFrameCount blockLimit;
    AudioToolbox::AURenderBlock renderBlock;
    AudioToolbox::AURenderPullInputBlock pullInputBlock;
    AudioToolbox::AudioBufferListStorage outputList;
    std::vector<std::vector<float>> block; // one block of output, per channel
    std::vector<float*> pulledChannels;    // where a pull puts each channel of the input
    double sampleTime = 0;
    std::atomic<std::uint64_t> failedBlockCount{0};
};

} // namespace Zentrope

#pragma once

#include "zentrope-host/LoopRenderer.h"

#include <atomic>
#include <cstdint>

namespace Zentrope {

// The system's default audio output, through SDL2, playing what a LoopRenderer renders. SDL's
// audio thread is the render thread: each callback renders straight into SDL's buffer. It counts
// the callbacks that took longer than the audio they made lasts.
class AudioOutput {
public:
    // Main thread: opens the default output, paused, for `channels` channels of 32-bit float in
    // callbacks of `callbackFrames` frames, at `preferredRate` (brought within the rates audio
    // devices run at) if the device takes it, else at its own. Throws HostError, with SDL's
    // reason, when there is no output to open.
    AudioOutput(int channels, int callbackFrames, double preferredRate);
    // Main thread: closes the output, waiting for its driver at most half a second.
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    double sampleRate() const noexcept { return rate; }

    // Main thread: plays through the renderer, which outlives the playing, from now until stop().
    void start(LoopRenderer& renderer);
    // Main thread: fades the sound out over a few milliseconds, so that it ends without a click,
    // then stops and waits for a callback under way to end. It waits for the fade at most a few
    // callbacks' time: a driver that holds its thread longer stops without one.
    void stop();

    // Any thread: callbacks so far, and those that came late.
    std::uint64_t callbacks() const noexcept { return callbackCount.load(std::memory_order_relaxed); }
    std::uint64_t lateCallbacks() const noexcept { return lateCount.load(std::memory_order_relaxed); }
    // Any thread: the longest callback so far, as a share of the time its audio lasts.
    double longestCallbackLoad() const noexcept { return longestLoad.load(std::memory_order_relaxed); }

private:
    static void callback(void* output, std::uint8_t* stream, int length) noexcept;
    void play(float* samples, std::size_t frames) noexcept;
    // Applies the fade, if one is under way, to what a callback plays.
    void fade(float* samples, std::size_t frames) noexcept;

    std::uint32_t device = 0;
    double rate = 0;
    int channelCount = 0;
    std::atomic<LoopRenderer*> source{nullptr};
    std::size_t fadeFrames = 0;
    std::atomic<bool> fading{false};
    std::atomic<bool> faded{false};
    std::size_t fadeFramesPlayed = 0; // the render thread's
    std::atomic<std::uint64_t> callbackCount{0};
    std::atomic<std::uint64_t> lateCount{0};
    std::atomic<double> longestLoad{0};
};

} // namespace Zentrope

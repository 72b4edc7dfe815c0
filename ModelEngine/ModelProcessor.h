#pragma once

#include <cstdint>
#include <memory>

namespace Varnholt {

// Runs one distortion model on stereo audio at the host's rate: each channel is resampled to
// 44.1 kHz, limited with one gain shared by both channels, run through its own network with the
// input added back (x + network(x)), resampled back and gated by a downward expander keyed by
// its dry input. Until a model is loaded, or while disabled, it copies input to output.
//
// Call order: construct, loadModel, setupProcessing, then processStereo any number of times, with
// reset and the setters between blocks. Loading, set-up and reset run while nothing renders.
class ModelProcessor {
public:
    ModelProcessor();
    ~ModelProcessor();
    ModelProcessor(const ModelProcessor&) = delete;
    ModelProcessor& operator=(const ModelProcessor&) = delete;

    // Fills both channel networks from one weight document of size bytes at data (no terminating
    // NUL needed; nothing past data + size is read). A failure writes one line to standard error
    // and leaves the processor passing audio through until a later load succeeds. Either way the
    // processor ends up enabled. Nothing is thrown.
    void loadModel(const char* data, std::uint32_t size) noexcept;

    // Prepares the coefficients for sampleRate (Hz) and sizes every buffer for blocks of up to
    // maximumFrames, so that processStereo allocates nothing. Keeps the limiter, the networks'
    // state and the loaded and enabled flags.
    void setupProcessing(double sampleRate, std::int32_t maximumFrames);

    // Clears all signal state (resamplers, queues, networks' recurrent state, gate envelopes,
    // limiter); weights and settings stay.
    void reset() noexcept;

    // Processes frames samples of inputs[0..1] (left, right) into outputs[0..1]. Any channel
    // pointer may be null: a channel without input or output is skipped and its output left as
    // it was. An output may be its own input. A block longer than the set-up maximum is processed
    // as consecutive blocks of at most that size. Allocates nothing once set up; never set up, it
    // sizes its buffers here, and a failed allocation ends the process. Runs on the render thread.
    [[zentrope::render_thread]]
    void processStereo(const float* const* inputs, float* const* outputs, std::int32_t frames) noexcept;

    // Turns the networks and the gate on or off; the limiter keeps running while a model is loaded.
    // Runs on the render thread.
    [[zentrope::render_thread]]
    void setEnabled(bool enabled) noexcept;

    // The limiter's threshold as a linear level; 0 or below turns the limiter off. Runs on the
    // render thread.
    [[zentrope::render_thread]]
    void setInputLimiterThreshold(float threshold) noexcept;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Varnholt

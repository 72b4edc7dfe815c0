#pragma once

namespace Varnholt {

// One channel's downward expander, keyed by the channel's dry input: below the threshold its gain
// falls linearly with the key's envelope towards the floor, so silence in gives near-silence out
// whatever the network makes of it.
struct OutputGate {
    // Linear levels; the coefficients are one-pole factors per sample.
    float threshold = 1.0f;
    float floor = 0.001f;
    float attack = 0.0f;
    float release = 0.0f;
    float envelope = 0.0f;

    // Sets the -50 dB threshold and the 2 ms attack and 100 ms release at sampleRate, and empties
    // the envelope.
    void setup(double sampleRate) noexcept;

    // output[i] = source[i] times the gain that the envelope of |dry[i]| gives. A key sample that
    // is not finite counts as silence, so it cannot latch into the envelope. output may be dry.
    // Runs on the render thread.
    void process(const float* dry, const float* source, float* output, int n) noexcept;
};

} // namespace Varnholt

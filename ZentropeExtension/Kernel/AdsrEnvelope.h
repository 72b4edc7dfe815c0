#pragma once

#include <cstdint>

namespace Zentrope {

// An attack-decay-sustain-release amplitude envelope with exponential segments. Times are in
// seconds; each segment's per-sample coefficient is recomputed whenever a time or the rate
// changes. Used on the render thread, configured outside rendering.
struct AdsrEnvelope {
    enum class State : std::int32_t { idle = 0, attack = 1, decay = 2, sustain = 3, release = 4 };

    double sampleRate = 44100.0; // Hz
    double attack = 0.005;       // s
    double decay = 0.1;          // s
    double sustain = 0.8;        // level, 0 to 1
    double release = 0.2;        // s
    double value = 0.0;          // present output before clamping
    double attackCoefficient = 0.0;
    double decayCoefficient = 0.0;
    double releaseCoefficient = 0.0;
    State state = State::idle;

    // e^(-1 / max(seconds * sampleRate, 1)), or 0 for a time of 0 or less.
    static double coefficientFor(double seconds, double sampleRate) noexcept;

    void setSampleRate(double rate) noexcept;
    void setTimes(double attackSeconds, double decaySeconds, double sustainLevel, double releaseSeconds) noexcept;

    // Render thread: the gate opened. Starts the attack from the present value (a retrigger
    // does not drop to 0), or jumps to full level when there is no attack time.
    [[zentrope::render_thread]]
    void gateOn() noexcept;
    // Render thread: the gate closed. A sounding envelope releases, or stops at once when there
    // is no release time.
    [[zentrope::render_thread]]
    void gateOff() noexcept;
    // Render thread: the next sample, 0 to 1.
    [[zentrope::render_thread]]
    float next() noexcept;

private:
    void updateCoefficients() noexcept;
};

} // namespace Zentrope

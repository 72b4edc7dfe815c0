/*
 * Runs an exponential attack-decay-sustain-release envelope one sample at a time. setSampleRate
 * and setTimes recompute the per-segment coefficients, gateOn and gateOff move between states, and
 * next advances the value toward the current segment's target. Until a coefficient is computed it
 * stays 0, which makes its segment finish in one sample.
 */
#include "ZentropeExtension/Kernel/AdsrEnvelope.h"

#include <algorithm>
#include <cmath>

namespace Zentrope {

double AdsrEnvelope::coefficientFor(double seconds, double rate) noexcept
{
    // A time of 0 or less gives 0, so the segment reaches its target on the next sample.
    if (seconds <= 0.0)
        return 0.0;
    // 0.1 s at 44100 Hz is 4410 samples, giving e^(−1/4410) ≈ 0.99977. The max keeps a time
    // shorter than one sample from giving a coefficient below e^(−1).
    return std::exp(-1.0 / std::max(seconds * rate, 1.0));
}

void AdsrEnvelope::setSampleRate(double rate) noexcept
{
    sampleRate = rate;
    updateCoefficients();
}

void AdsrEnvelope::setTimes(double attackSeconds, double decaySeconds, double sustainLevel, double releaseSeconds) noexcept
{
    attack = attackSeconds;
    decay = decaySeconds;
    sustain = sustainLevel;
    release = releaseSeconds;
    updateCoefficients();
}

void AdsrEnvelope::updateCoefficients() noexcept
{
    attackCoefficient = coefficientFor(attack, sampleRate);
    decayCoefficient = coefficientFor(decay, sampleRate);
    releaseCoefficient = coefficientFor(release, sampleRate);
}

void AdsrEnvelope::gateOn() noexcept
{
    // With no attack the value jumps to 1 and decay starts from there.
    if (attack > 0.0) {
        state = State::attack;
    } else {
        state = State::decay;
        value = 1.0;
    }
}

void AdsrEnvelope::gateOff() noexcept
{
    // An idle envelope stays idle, so a gate-off without a sounding note changes nothing.
    if (state == State::idle)
        return;
    if (release > 0.0) {
        state = State::release;
    } else {
        value = 0.0;
        state = State::idle;
    }
}

float AdsrEnvelope::next() noexcept
{
    constexpr double closeEnough = 0.00001;
    switch (state) {
    case State::idle:
        value = 0.0;
        return 0.0f;
    case State::attack:
        value = (value - 1.0) * attackCoefficient + 1.0;
        // The exponential approach never reaches 1 exactly, so within 0.00001 counts as arrived.
        if (1.0 - value <= closeEnough) {
            value = 1.0;
            state = State::decay;
            return 1.0f;
        }
        break;
    case State::decay:
        value = (value - sustain) * decayCoefficient + sustain;
        if (std::fabs(value - sustain) <= closeEnough) {
            value = sustain;
            state = State::sustain;
        }
        break;
    case State::sustain:
        value = sustain;
        break;
    case State::release:
        value *= releaseCoefficient;
        // Release decays toward 0 by the coefficient each sample; below the threshold the envelope
        // goes idle.
        if (value <= closeEnough) {
            value = 0.0;
            state = State::idle;
            return 0.0f;
        }
        break;
    }
    // The sustain level is stored unchecked, so the output is clamped while value itself is left
    // as computed.
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

} // namespace Zentrope

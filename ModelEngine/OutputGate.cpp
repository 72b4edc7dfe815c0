/*
 * Works out the gate's one-pole coefficients from the sample rate, then follows the key's envelope
 * sample by sample and scales each source sample by the gain that envelope gives.
 */
#include "ModelEngine/OutputGate.h"

#include <cmath>

namespace Varnholt {

void OutputGate::setup(double sampleRate) noexcept
{
    const auto rate = static_cast<float>(sampleRate);
    threshold = 0.0031622776f;
    floor = 0.001f;
    attack = std::exp(-1.0f / (0.002f * rate));
    release = std::exp(-1.0f / (rate * 0.1f));
    envelope = 0.0f;
}

void OutputGate::process(const float* dry, const float* source, float* output, int n) noexcept
{
    for (int i = 0; i < n; ++i) {
        const float d = std::isfinite(dry[i]) ? std::fabs(dry[i]) : 0.0f;
        envelope = (envelope - d) * (envelope < d ? attack : release) + d;
        float v = source[i];
        if (!(threshold <= envelope))
            v *= (1.0f - floor) * (envelope / threshold) + floor;
        output[i] = v;
    }
}

} // namespace Varnholt

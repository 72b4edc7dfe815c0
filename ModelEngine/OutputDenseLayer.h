#pragma once

#include "ModelEngine/NetworkShape.h"

namespace Varnholt {

// The network's last layer: 64 values to one sample, with no activation.
struct OutputDenseLayer {
    // A copy of the second GRU layer's output.
    HiddenVector input = HiddenVector::Zero();
    float one = 1.0f;
    HiddenVector weights = HiddenVector::Zero();
    float bias = 0.0f;

    // Runs on the render thread. Returns y = weights . input + bias * 1.
    float step(const HiddenVector& hidden) noexcept
    {
        input = hidden;
        return weights.dot(input) + bias * one;
    }
};

} // namespace Varnholt

#pragma once

#include "ModelEngine/NetworkShape.h"

namespace Varnholt {

// The network's first layer: one sample to 64 values, weight times sample plus bias, with no
// activation.
struct InputDenseLayer {
    HiddenVector output = HiddenVector::Zero();
    // {x, 1}: the sample and the constant that picks up the biases.
    Eigen::Vector2f inputPair{0.0f, 1.0f};
    // Row 0 holds the 64 weights, row 1 the 64 biases.
    Eigen::Matrix<float, 2, hiddenSize, Eigen::RowMajor> weights =
        Eigen::Matrix<float, 2, hiddenSize, Eigen::RowMajor>::Zero();

    // Runs on the render thread.
    void step(float x) noexcept
    {
        inputPair(0) = x;
        // output = x * weight + 1 * bias
        output.noalias() = inputPair(0) * weights.row(0).transpose() + inputPair(1) * weights.row(1).transpose();
    }
};

} // namespace Varnholt

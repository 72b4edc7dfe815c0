#pragma once

#include "ModelEngine/GateMatrix.h"

namespace Varnholt {

// One GRU layer of hidden size 64 in the form with the reset gate applied after the hidden
// bias. Gate rows run update (z), reset (r), candidate (n) in the matrices and biases. The
// network's kernels step it (NetworkKernelBody.h).
struct GruLayer {
    // The hidden state h after the last step, read by the next layer.
    Eigen::Matrix<float, hiddenSize, 1> output = Eigen::Matrix<float, hiddenSize, 1>::Zero();
    // [W_i | b_i]: the input weights with the input biases as column 64.
    GateMatrix extendedInputMatrix;
    // [W_h | b_h]: the hidden weights with the hidden biases as column 64.
    GateMatrix extendedHiddenMatrix;

    // Zeroes h; weights stay.
    void clearState() noexcept { output.setZero(); }
};

} // namespace Varnholt

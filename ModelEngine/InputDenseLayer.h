#pragma once

#include "ModelEngine/NetworkShape.h"

#include <Eigen/Core>

namespace Varnholt {

// The network's first layer: one sample to 64 values, weight times sample plus bias, with no
// activation. The network runs it folded into the first GRU layer's input products
// (GruAmpModel::foldInputLayer).
struct InputDenseLayer {
    // Row 0 holds the 64 weights, row 1 the 64 biases.
    Eigen::Matrix<float, 2, hiddenSize, Eigen::RowMajor> weights =
        Eigen::Matrix<float, 2, hiddenSize, Eigen::RowMajor>::Zero();
};

} // namespace Varnholt

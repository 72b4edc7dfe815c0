#pragma once

#include "ModelEngine/NetworkShape.h"

#include <Eigen/Core>

namespace Varnholt {

// The network's last layer: 64 values to one sample, y = weights . h + bias, with no activation.
struct OutputDenseLayer {
    Eigen::Matrix<float, hiddenSize, 1> weights = Eigen::Matrix<float, hiddenSize, 1>::Zero();
    float bias = 0.0f;
};

} // namespace Varnholt

#pragma once

#include <Eigen/Core>

namespace Varnholt {

// The one network shape the engine runs: 1 -> dense 64 -> GRU 64 -> GRU 64 -> dense 1.
inline constexpr int hiddenSize = 64;
// Rows of a GRU layer's gate matrices: update gate, reset gate, candidate, 64 each.
inline constexpr int gateRows = 3 * hiddenSize;
// A GRU input or hidden vector extended by a constant 1, so one product adds the biases.
inline constexpr int extendedSize = hiddenSize + 1;

using HiddenVector = Eigen::Matrix<float, hiddenSize, 1>;
using ExtendedVector = Eigen::Matrix<float, extendedSize, 1>;
using GateVector = Eigen::Matrix<float, gateRows, 1>;

} // namespace Varnholt

#pragma once

#include "ModelEngine/NetworkShape.h"

#include <Eigen/Core>

#include <array>

namespace Varnholt {

// A GRU layer's 192 x 65 gate matrix: column j holds the 192 gate weights of extended input
// element j, column 64 the biases. It is stored as four panels of 16 hidden units (their update,
// reset and candidate rows, 48 in all), each column-major and contiguous, the panels one after
// the other, so a pass over one panel reads its 12.5 KB in order.
class alignas(64) GateMatrix {
public:
    using Panel = Eigen::Matrix<float, panelRows, extendedSize, Eigen::ColMajor>;

    float& operator()(int row, int column) noexcept
    {
        const int stored = storedRow(row);
        return panels[stored / panelRows](stored % panelRows, column);
    }
    float operator()(int row, int column) const noexcept
    {
        const int stored = storedRow(row);
        return panels[stored / panelRows](stored % panelRows, column);
    }
    bool operator==(const GateMatrix& other) const noexcept { return panels == other.panels; }

    // The four panels as panelCount * panelFloats contiguous floats, for the kernels.
    const float* data() const noexcept { return panels.front().data(); }

private:
    static_assert(sizeof(Panel) == panelFloats * sizeof(float), "panels must follow one another without a gap");
    std::array<Panel, panelCount> panels{Panel::Zero(), Panel::Zero(), Panel::Zero(), Panel::Zero()};
};

} // namespace Varnholt

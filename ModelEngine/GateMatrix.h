#pragma once

#include "ModelEngine/NetworkShape.h"

#include <array>

namespace Varnholt {

// A GRU layer's 192 x 65 gate matrix: column j holds the 192 gate weights of extended input
// element j, column 64 the biases. It is stored as four panels of 48 rows, each column-major and
// contiguous, so a pass over a panel reads its 12.5 KB in order.
class GateMatrix {
public:
    static constexpr int panelRows = 48;
    static constexpr int panelCount = gateRows / panelRows;
    static_assert(gateRows % panelRows == 0);
    using Panel = Eigen::Matrix<float, panelRows, extendedSize, Eigen::ColMajor>;

    float& operator()(int row, int column) noexcept { return panels[row / panelRows](row % panelRows, column); }
    float operator()(int row, int column) const noexcept { return panels[row / panelRows](row % panelRows, column); }
    bool operator==(const GateMatrix& other) const noexcept { return panels == other.panels; }

    // product = matrix * vector, by Eigen's matrix-vector product on each panel. Runs on the render
    // thread.
    void multiply(const ExtendedVector& vector, GateVector& product) const noexcept
    {
        for (int p = 0; p < panelCount; ++p)
            product.segment<panelRows>(p * panelRows).noalias() = panels[p] * vector;
    }

    // productA = matrix * a and productB = matrix * b, for two channels that share the weights. Each
    // column of a panel is loaded once and multiplied into both sums, which stay in registers (6
    // packets each), so the weights are read once for the two channels. Runs on the render thread.
    void multiplyPair(const ExtendedVector& a, const ExtendedVector& b, GateVector& productA,
                      GateVector& productB) const noexcept
    {
        using PanelColumn = Eigen::Matrix<float, panelRows, 1>;
        for (int p = 0; p < panelCount; ++p) {
            PanelColumn sumA = PanelColumn::Zero();
            PanelColumn sumB = PanelColumn::Zero();
            // sum over k of panel[:, k] * a[k], and the same with b[k]
            for (int k = 0; k < extendedSize; ++k) {
                sumA.noalias() += panels[p].col(k) * a(k);
                sumB.noalias() += panels[p].col(k) * b(k);
            }
            productA.segment<panelRows>(p * panelRows) = sumA;
            productB.segment<panelRows>(p * panelRows) = sumB;
        }
    }

private:
    std::array<Panel, panelCount> panels{Panel::Zero(), Panel::Zero(), Panel::Zero(), Panel::Zero()};
};

} // namespace Varnholt

#pragma once

#include "ModelEngine/NetworkShape.h"

namespace Varnholt::detail {

// Rows of the gate matrix summed at once: 6 packets for each of the two vectors stay in
// registers while the columns stream past.
inline constexpr int pairBlockRows = 48;
static_assert(gateRows % pairBlockRows == 0);

// productA = matrix * a and productB = matrix * b, for two channels that share their weights.
// Each 48-row slice of a column is loaded once and multiplied into both sums, which halves the
// weight traffic of two separate matrix-vector products. Runs on the render thread.
inline void multiplyPair(const GateMatrix& matrix, const ExtendedVector& a, const ExtendedVector& b,
                         GateVector& productA, GateVector& productB) noexcept
{
    using Block = Eigen::Matrix<float, pairBlockRows, 1>;
    for (int row = 0; row < gateRows; row += pairBlockRows) {
        Block sumA = Block::Zero();
        Block sumB = Block::Zero();
        // sum over k of matrix[row.., k] * a[k], and the same with b[k]
        for (int k = 0; k < extendedSize; ++k) {
            sumA.noalias() += matrix.col(k).segment<pairBlockRows>(row) * a(k);
            sumB.noalias() += matrix.col(k).segment<pairBlockRows>(row) * b(k);
        }
        productA.segment<pairBlockRows>(row) = sumA;
        productB.segment<pairBlockRows>(row) = sumB;
    }
}

} // namespace Varnholt::detail

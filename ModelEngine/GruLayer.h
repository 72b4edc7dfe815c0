#pragma once

#include "ModelEngine/GateMatrix.h"
#include "ModelEngine/NetworkShape.h"

namespace Varnholt {

// One GRU layer of hidden size 64 in the form with the reset gate applied after the hidden
// bias. Gate rows run update (z), reset (r), candidate (n) in the matrices, biases and products.
struct GruLayer {
    // The hidden state after the last step, read by the next layer.
    HiddenVector output = HiddenVector::Zero();
    GateMatrix extendedInputMatrix;
    GateMatrix extendedHiddenMatrix;
    // Input and hidden products, biases included.
    GateVector gi = GateVector::Zero();
    GateVector gh = GateVector::Zero();
    // Update gate, then reset gate.
    Eigen::Matrix<float, 2 * hiddenSize, 1> gates = Eigen::Matrix<float, 2 * hiddenSize, 1>::Zero();
    HiddenVector candidate = HiddenVector::Zero();
    // The 64 inputs followed by 1.
    ExtendedVector extendedInput = unitTail();
    // The hidden state h followed by 1.
    ExtendedVector extendedHidden = unitTail();

    // One step with the given input. Runs on the render thread.
    void step(const HiddenVector& input) noexcept
    {
        extendedInput.head<hiddenSize>() = input;
        // gi = [W_i | b_i] [x; 1]
        extendedInputMatrix.multiply(extendedInput, gi);
        // gh = [W_h | b_h] [h; 1]
        extendedHiddenMatrix.multiply(extendedHidden, gh);
        applyGates();
    }

    // One step of two layers that hold the same weights, each with its own input and state; the
    // left layer's matrices serve both. Runs on the render thread.
    static void stepPair(GruLayer& left, GruLayer& right, const HiddenVector& leftInput,
                         const HiddenVector& rightInput) noexcept
    {
        left.extendedInput.head<hiddenSize>() = leftInput;
        right.extendedInput.head<hiddenSize>() = rightInput;
        // gi = [W_i | b_i] [x; 1] and gh = [W_h | b_h] [h; 1] for both
        left.extendedInputMatrix.multiplyPair(left.extendedInput, right.extendedInput, left.gi, right.gi);
        left.extendedHiddenMatrix.multiplyPair(left.extendedHidden, right.extendedHidden, left.gh, right.gh);
        left.applyGates();
        right.applyGates();
    }

    // Zeroes h and the output and keeps the constant 1; weights stay.
    void clearState() noexcept
    {
        output.setZero();
        extendedHidden = unitTail();
    }

private:
    static ExtendedVector unitTail() noexcept
    {
        ExtendedVector vector = ExtendedVector::Zero();
        vector(hiddenSize) = 1.0f;
        return vector;
    }

    // From the two products to the new hidden state. Runs on the render thread.
    void applyGates() noexcept
    {
        // [z; r] = 1 / (1 + exp(-(gi + gh)))
        gates.array() = (1.0f + (-(gi.head<2 * hiddenSize>() + gh.head<2 * hiddenSize>())).array().exp()).inverse();
        // n = tanh(gi_n + r * gh_n)
        candidate.array() =
            (gi.tail<hiddenSize>().array() + gates.tail<hiddenSize>().array() * gh.tail<hiddenSize>().array()).tanh();
        // h = z * (h - n) + n, which is (1 - z) * n + z * h
        extendedHidden.head<hiddenSize>().array() =
            gates.head<hiddenSize>().array() * (extendedHidden.head<hiddenSize>().array() - candidate.array()) +
            candidate.array();
        output = extendedHidden.head<hiddenSize>();
    }
};

} // namespace Varnholt

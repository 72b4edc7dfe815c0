#pragma once

#include "ModelEngine/GruLayer.h"
#include "ModelEngine/InputDenseLayer.h"
#include "ModelEngine/KernelDispatch.h"
#include "ModelEngine/NetworkKernels.h"
#include "ModelEngine/OutputDenseLayer.h"

namespace Varnholt {

// One channel's distortion network at 44.1 kHz: input dense (1 to 64), two GRU layers of 64 and
// output dense (64 to 1). The caller adds the input to the result. Weights, state and the scratch
// of one pass are fixed-size members, so a network is one allocation of about 270 KB: create it on
// the heap. A new network has all weights zero and returns 0.
//
// Only the recurrent products run sample by sample: a block's input products are computed for up
// to chunkFrames samples at once, and the first GRU layer's come from the input layer folded into
// it. Two networks that hold the same weights (a stereo pair) step together through one pass over
// them.
//
// Standalone use: std::make_unique<GruAmpModel>(), then loadGruAmpModel (ModelDocument.h), then
// per sample `x + network.processSample(x)`, or per block processBlock and the same sum.
struct GruAmpModel {
    // Two channels' outputs of one paired step.
    struct SamplePair {
        float left;
        float right;
    };

    // A network of zero weights whose kernels have the given width (the baseline's where the wide
    // kernels cannot run here).
    explicit GruAmpModel(VectorWidth width = chosenVectorWidth()) noexcept;

    // The output of the last step.
    float networkOutput = 0.0f;
    InputDenseLayer inputLayer;
    GruLayer gru1;
    GruLayer gru2;
    OutputDenseLayer outputLayer;
    // The input layer folded into the first GRU layer's input products, in the gate matrices' panel
    // order: gi = W_i (x w + b) + b_i = x * foldedSlope + foldedOffset. The offset also holds the
    // layer's hidden biases of the update and reset rows, which are summed with gi there.
    alignas(64) Eigen::Matrix<float, gateRows, 1> foldedSlope = Eigen::Matrix<float, gateRows, 1>::Zero();
    alignas(64) Eigen::Matrix<float, gateRows, 1> foldedOffset = Eigen::Matrix<float, gateRows, 1>::Zero();

    // Steps the network by one sample and returns its output. A sample that is not finite is taken
    // as 0, so it cannot latch into the recurrent state. Runs on the render thread.
    float processSample(float x) noexcept;

    // Steps two networks that hold the same weights, each by one sample of its own, through one
    // pass over the left network's weights. The same as processSample on each. Runs on the render
    // thread.
    static SamplePair processSamplePair(GruAmpModel& left, GruAmpModel& right, float xLeft, float xRight) noexcept;

    // y[i] = the network's output for x[i], i from 0 to frames - 1, exactly as processSample would
    // give them one by one. Any frames; allocates nothing. Runs on the render thread.
    void processBlock(const float* x, float* y, int frames) noexcept;

    // processBlock on two networks that hold the same weights, through one pass over the left
    // network's weights. Runs on the render thread.
    static void processBlockPair(GruAmpModel& left, GruAmpModel& right, const float* xLeft, const float* xRight,
                                 float* yLeft, float* yRight, int frames) noexcept;

    // Clears both GRU layers' recurrent state; weights stay.
    void clearState() noexcept;

    // Derives foldedSlope and foldedOffset from the input layer and the first GRU layer, in double
    // precision. The loader calls it once the weights are in.
    void foldInputLayer() noexcept;

    // The width of the kernels this network runs.
    VectorWidth vectorWidth() const noexcept { return width; }

private:
    NetworkWeights weights() const noexcept;
    ChannelBuffers buffers(const float* x, float* y) noexcept;

    VectorWidth width;
    NetworkPass pass;
    // One pass's input products and hidden states, a column per sample.
    alignas(64) Eigen::Matrix<float, gateRows, chunkFrames> projections =
        Eigen::Matrix<float, gateRows, chunkFrames>::Zero();
    alignas(64) Eigen::Matrix<float, hiddenSize, chunkFrames> hiddenSequence =
        Eigen::Matrix<float, hiddenSize, chunkFrames>::Zero();
};

} // namespace Varnholt

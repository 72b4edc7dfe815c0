/*
 * Steps the network through one pass function, chosen at construction from the kernel width. Each
 * call hands the pass this network's weight pointers and its per-channel buffers, one chunk at a
 * time. Single samples and stereo pairs go through the block paths with one frame. The pass reads
 * foldedSlope and foldedOffset rather than the input layer, so foldInputLayer must run after
 * loading and before any processing.
 */
#include "ModelEngine/GruAmpModel.h"

#include <algorithm>

namespace Varnholt {

GruAmpModel::GruAmpModel(VectorWidth requested) noexcept
    : width(runnableWidth(requested)), pass(networkPassFor(width))
{
}

float GruAmpModel::processSample(float x) noexcept
{
    float y = 0.0f;
    processBlock(&x, &y, 1);
    return y;
}

GruAmpModel::SamplePair GruAmpModel::processSamplePair(GruAmpModel& left, GruAmpModel& right, float xLeft,
                                                       float xRight) noexcept
{
    SamplePair out{};
    processBlockPair(left, right, &xLeft, &xRight, &out.left, &out.right, 1);
    return out;
}

void GruAmpModel::processBlock(const float* x, float* y, int frames) noexcept
{
    const NetworkWeights shared = weights();
    // Chunks are capped at chunkFrames because projections and hiddenSequence hold that many
    // columns: frames = 2 * chunkFrames + 1 runs three passes, the last of one frame.
    for (int start = 0; start < frames; start += chunkFrames) {
        const ChannelBuffers channel = buffers(x + start, y + start);
        pass(shared, &channel, 1, std::min(chunkFrames, frames - start));
    }
    // With frames of 0 or less no pass runs, and networkOutput keeps its previous value.
    if (frames > 0)
        networkOutput = y[frames - 1];
}

void GruAmpModel::processBlockPair(GruAmpModel& left, GruAmpModel& right, const float* xLeft, const float* xRight,
                                   float* yLeft, float* yRight, int frames) noexcept
{
    // Both channels run on the left network's weights and kernel width; the right network supplies
    // only its own state and scratch.
    const NetworkWeights shared = left.weights();
    for (int start = 0; start < frames; start += chunkFrames) {
        const ChannelBuffers channels[] = {left.buffers(xLeft + start, yLeft + start),
                                           right.buffers(xRight + start, yRight + start)};
        left.pass(shared, channels, 2, std::min(chunkFrames, frames - start));
    }
    if (frames > 0) {
        left.networkOutput = yLeft[frames - 1];
        right.networkOutput = yRight[frames - 1];
    }
}

void GruAmpModel::clearState() noexcept
{
    gru1.clearState();
    gru2.clearState();
}

void GruAmpModel::foldInputLayer() noexcept
{
    for (int row = 0; row < gateRows; ++row) {
        double slope = 0.0;
        double offset = gru1.extendedInputMatrix(row, hiddenSize);
        // The update and reset rows add their hidden bias straight to gi, so it folds into the
        // offset. The candidate row's hidden bias is scaled by the reset gate and stays apart.
        if (row < 2 * hiddenSize)
            offset += gru1.extendedHiddenMatrix(row, hiddenSize);
        for (int j = 0; j < hiddenSize; ++j) {
            const double weight = gru1.extendedInputMatrix(row, j);
            slope += weight * inputLayer.weights(0, j);
            offset += weight * inputLayer.weights(1, j);
        }
        foldedSlope(storedRow(row)) = static_cast<float>(slope);
        foldedOffset(storedRow(row)) = static_cast<float>(offset);
    }
}

NetworkWeights GruAmpModel::weights() const noexcept
{
    return {foldedSlope.data(),
            foldedOffset.data(),
            gru1.extendedHiddenMatrix.data(),
            gru2.extendedInputMatrix.data(),
            gru2.extendedHiddenMatrix.data(),
            outputLayer.weights.data(),
            outputLayer.bias};
}

ChannelBuffers GruAmpModel::buffers(const float* x, float* y) noexcept
{
    return {x, y, gru1.output.data(), gru2.output.data(), projections.data(), hiddenSequence.data()};
}

} // namespace Varnholt

#pragma once

namespace Varnholt {

// The widths the network's kernels come in: the baseline's 8 lanes (AVX2 and FMA, which every
// build assumes), or 16 lanes (AVX-512) where the processor has full-width multiply-add pipes.
// Both give the same results, bit for bit.
enum class VectorWidth { baseline, wide };

// The weights one pass reads, shared by the channels it runs. Matrices are GateMatrix storage;
// vectors of 192 are in its panel order.
struct NetworkWeights {
    // The first GRU layer's input products as an affine function of the sample:
    // x * foldedSlope + foldedOffset, the offset holding the update and reset rows' hidden biases.
    const float* foldedSlope;
    const float* foldedOffset;
    const float* gru1Hidden;
    const float* gru2Input;
    const float* gru2Hidden;
    // 64 weights.
    const float* outputWeights;
    float outputBias;
};

// One channel's signal and state for a pass.
struct ChannelBuffers {
    const float* input;
    // The network's outputs, one per input sample.
    float* output;
    // The two GRU layers' hidden states, 64 each, carried from pass to pass.
    float* hidden1;
    float* hidden2;
    // Scratch: chunkFrames columns of 192 input products and of 64 hidden values.
    float* projections;
    float* hiddenSequence;
};

// Runs 1 to chunkFrames samples of one or two channels through the network: the first GRU
// layer's input products for all of them at once, its recurrence sample by sample, the second
// layer's input products at once, its recurrence, then the output layer. Runs on the render thread.
using NetworkPass = void (*)(const NetworkWeights& weights, const ChannelBuffers* channels, int channelCount,
                             int frames) noexcept;

// The kernels of each width; the wide ones need AVX-512F (wideKernelsRunHere).
NetworkPass baselineNetworkPass() noexcept;
NetworkPass wideNetworkPass() noexcept;

} // namespace Varnholt

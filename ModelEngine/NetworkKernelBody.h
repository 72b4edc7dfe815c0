#pragma once

// The network's kernels, written once over a vector type V and compiled by each kernel file for
// its own width. V gives Reg (a register of V::lanes floats) and the operations below, each the
// single instruction it names; the kernel files are compiled without contracting multiplies and
// adds, so both widths do the same arithmetic lane for lane and give the same results bit for bit.
//
// Everything here has internal linkage: each kernel file compiles its own copy for its own
// instruction set, and the linker must never merge one file's copy with another's. For the same
// reason nothing here calls a library function.

#include "ModelEngine/NetworkKernels.h"
#include "ModelEngine/NetworkShape.h"

#include <immintrin.h>

namespace Varnholt {
namespace {

// 1 / (1 + exp(-v)), with exp(x) as Eigen's packet exponential forms it: x = m ln 2 + r with
// m = floor(x / ln 2 + 1/2), exp(r) from the Cephes polynomial, times 2^m. Here x = -v is folded
// into the first multiply-adds and 2^m into the one that adds the 1, and v is clamped to +-87.3,
// where 2^m is a normal float: beyond it the result is 0 or 1 all the same.
template <class V>
typename V::Reg logistic(typename V::Reg v) noexcept
{
    using Reg = typename V::Reg;
    const Reg one = V::broadcast(1.0f);
    const Reg clamped = V::max(V::min(v, V::broadcast(87.3f)), V::broadcast(-87.3f));
    // m = floor(x / ln 2 + 1/2), r = x - m ln 2 in two parts
    const Reg m = V::floor(V::negativeMultiplyAdd(clamped, V::broadcast(1.44269504088896341f), V::broadcast(0.5f)));
    Reg r = V::negativeMultiplySubtract(m, V::broadcast(0.693359375f), clamped);
    r = V::multiplyAdd(m, V::broadcast(2.12194440e-4f), r);
    const Reg r2 = V::multiply(r, r);
    const Reg r3 = V::multiply(r2, r);
    Reg y = V::multiplyAdd(V::broadcast(1.9875691500e-4f), r, V::broadcast(1.3981999507e-3f));
    Reg y1 = V::multiplyAdd(V::broadcast(4.1665795894e-2f), r, V::broadcast(1.6666665459e-1f));
    const Reg y2 = V::add(r, one);
    y = V::multiplyAdd(y, r, V::broadcast(8.3334519073e-3f));
    y1 = V::multiplyAdd(y1, r, V::broadcast(5.0000001201e-1f));
    y = V::multiplyAdd(y, r3, y1);
    y = V::multiplyAdd(y, r2, y2);
    return V::divide(one, V::multiplyAdd(y, V::powerOfTwo(m), one));
}

// Eigen's single-precision tanh: a rational approximation on the argument clamped to +-7.9988,
// and the argument itself below 0.0004 in magnitude.
template <class V>
typename V::Reg hyperbolicTangent(typename V::Reg a) noexcept
{
    using Reg = typename V::Reg;
    const Reg x = V::max(V::min(a, V::broadcast(7.99881172180175781f)), V::broadcast(-7.99881172180175781f));
    const Reg x2 = V::multiply(x, x);
    Reg p = V::multiplyAdd(x2, V::broadcast(-2.76076847742355e-16f), V::broadcast(2.00018790482477e-13f));
    p = V::multiplyAdd(x2, p, V::broadcast(-8.60467152213735e-11f));
    p = V::multiplyAdd(x2, p, V::broadcast(5.12229709037114e-08f));
    p = V::multiplyAdd(x2, p, V::broadcast(1.48572235717979e-05f));
    p = V::multiplyAdd(x2, p, V::broadcast(6.37261928875436e-04f));
    p = V::multiplyAdd(x2, p, V::broadcast(4.89352455891786e-03f));
    p = V::multiply(x, p);
    Reg q = V::multiplyAdd(x2, V::broadcast(1.19825839466702e-06f), V::broadcast(1.18534705686654e-04f));
    q = V::multiplyAdd(x2, q, V::broadcast(2.26843463243900e-03f));
    q = V::multiplyAdd(x2, q, V::broadcast(4.89352518554385e-03f));
    return V::selectWhereSmaller(a, 0.0004f, x, V::divide(p, q));
}

// The first GRU layer's input products for frames samples: x * slope + offset, the folded input
// layer. A sample that is not finite is taken as 0, so it cannot latch into the recurrent state.
template <class V>
void foldedInputProducts(const NetworkWeights& weights, const float* input, int frames, float* projections) noexcept
{
    for (int t = 0; t < frames; ++t) {
        const auto x = V::broadcast(__builtin_isfinite(input[t]) ? input[t] : 0.0f);
        for (int row = 0; row < gateRows; row += V::lanes)
            V::store(projections + t * gateRows + row,
                     V::multiplyAdd(x, V::load(weights.foldedSlope + row), V::load(weights.foldedOffset + row)));
    }
}

// A GRU layer's input products for Frames consecutive inputs of 64 (columns of inputs), into
// columns of 192 (projections). Each sum starts from the input bias, plus the hidden bias in the
// update and reset rows, and adds the 64 products in column order, whatever Frames is. Three
// vectors of rows per pass, each weight loaded once for all Frames inputs.
template <class V, int Frames>
void inputProductsOf(const float* inputMatrix, const float* hiddenMatrix, const float* inputs,
                     float* projections) noexcept
{
    using Reg = typename V::Reg;
    constexpr int rowVectors = 3;
    static_assert(panelRows % (rowVectors * V::lanes) == 0);
    for (int p = 0; p < panelCount; ++p) {
        const float* panel = inputMatrix + p * panelFloats;
        const float* hiddenBiases = hiddenMatrix + p * panelFloats + hiddenSize * panelRows;
        for (int first = 0; first < panelRows; first += rowVectors * V::lanes) {
            Reg sums[Frames][rowVectors];
            for (int j = 0; j < rowVectors; ++j) {
                const int row = first + j * V::lanes;
                Reg bias = V::load(panel + hiddenSize * panelRows + row);
                if (row < 2 * panelUnits)
                    bias = V::add(bias, V::load(hiddenBiases + row));
                for (int t = 0; t < Frames; ++t)
                    sums[t][j] = bias;
            }
            for (int k = 0; k < hiddenSize; ++k) {
                Reg w[rowVectors];
                for (int j = 0; j < rowVectors; ++j)
                    w[j] = V::load(panel + k * panelRows + first + j * V::lanes);
                for (int t = 0; t < Frames; ++t) {
                    const Reg x = V::broadcast(inputs[t * hiddenSize + k]);
                    for (int j = 0; j < rowVectors; ++j)
                        sums[t][j] = V::multiplyAdd(w[j], x, sums[t][j]);
                }
            }
            for (int t = 0; t < Frames; ++t)
                for (int j = 0; j < rowVectors; ++j)
                    V::store(projections + t * gateRows + p * panelRows + first + j * V::lanes, sums[t][j]);
        }
    }
}

// inputProductsOf over frames inputs, in groups that keep 12 sums of 8 lanes (or 24 of 16) in
// registers.
template <class V>
void inputProducts(const float* inputMatrix, const float* hiddenMatrix, const float* inputs, int frames,
                   float* projections) noexcept
{
    constexpr int group = V::lanes / 2;
    int t = 0;
    for (; t + group <= frames; t += group)
        inputProductsOf<V, group>(inputMatrix, hiddenMatrix, inputs + t * hiddenSize, projections + t * gateRows);
    for (; t < frames; ++t)
        inputProductsOf<V, 1>(inputMatrix, hiddenMatrix, inputs + t * hiddenSize, projections + t * gateRows);
}

// The gates of panel p for one channel, from its 48 sums: z = sigma(sum_z), r = sigma(sum_r),
// n = tanh(gi_n + r * gh_n), h' = z (h - n) + n, into the panel's 16 units of next.
template <class V>
void applyGates(const typename V::Reg* sums, int p, const float* projection, const float* previous,
                float* next) noexcept
{
    constexpr int gateVectors = panelUnits / V::lanes;
    for (int u = 0; u < gateVectors; ++u) {
        const auto z = logistic<V>(sums[u]);
        const auto r = logistic<V>(sums[gateVectors + u]);
        const auto inputCandidate = V::load(projection + p * panelRows + 2 * panelUnits + u * V::lanes);
        const auto n = hyperbolicTangent<V>(V::multiplyAdd(r, sums[2 * gateVectors + u], inputCandidate));
        const int unit = p * panelUnits + u * V::lanes;
        V::store(next + unit, V::multiplyAdd(z, V::subtract(V::load(previous + unit), n), n));
    }
}

// One step of a GRU layer's recurrence for Channels channels that share its weights: from each
// channel's input products and previous hidden state, its next hidden state. The hidden matrix's
// products accumulate onto the input products in the update and reset rows, and onto the hidden
// biases in the candidate rows, which the reset gate then scales: n = tanh(gi_n + r * gh_n).
// Panels go in groups that keep 12 sums in registers; backwards reverses the order of the groups
// (not of any sum), so that the panels read last are read first on the next step, while they are
// still in the first-level cache. The gates follow the products directly, with no pass over
// stored products: after each group from its registers, overlapping the next group's products
// (the wide kernels, whose weights stream from the second-level cache), or after all groups, from
// the step's 48 sums set aside on the stack, as many independent chains (the baseline, whose 16
// registers hold one group and whose gate maths shares the multiply-add ports with the products).
template <class V, int Channels>
void recurrentStep(const float* hiddenMatrix, const float* const* projections, const float* const* previous,
                   float* const* next, bool backwards) noexcept
{
    using Reg = typename V::Reg;
    constexpr int rowVectors = panelRows / V::lanes;
    constexpr int panelsAtOnce = 12 / (Channels * rowVectors);
    constexpr int groups = panelCount / panelsAtOnce;
    static_assert(panelsAtOnce >= 1 && panelCount % panelsAtOnce == 0);
    Reg sums[Channels][panelCount][rowVectors];
    for (int g = 0; g < groups; ++g) {
        const int firstPanel = (backwards ? groups - 1 - g : g) * panelsAtOnce;
        Reg group[Channels][panelsAtOnce][rowVectors];
        for (int c = 0; c < Channels; ++c) {
            for (int q = 0; q < panelsAtOnce; ++q) {
                const int p = firstPanel + q;
                for (int j = 0; j < rowVectors; ++j) {
                    const int row = j * V::lanes;
                    group[c][q][j] = row < 2 * panelUnits
                                         ? V::load(projections[c] + p * panelRows + row)
                                         : V::load(hiddenMatrix + p * panelFloats + hiddenSize * panelRows + row);
                }
            }
        }
        for (int k = 0; k < hiddenSize; ++k) {
            Reg h[Channels];
            for (int c = 0; c < Channels; ++c)
                h[c] = V::broadcast(previous[c][k]);
            for (int q = 0; q < panelsAtOnce; ++q) {
                for (int j = 0; j < rowVectors; ++j) {
                    const Reg w = V::load(hiddenMatrix + (firstPanel + q) * panelFloats + k * panelRows + j * V::lanes);
                    for (int c = 0; c < Channels; ++c)
                        group[c][q][j] = V::multiplyAdd(w, h[c], group[c][q][j]);
                }
            }
        }
        for (int c = 0; c < Channels; ++c) {
            for (int q = 0; q < panelsAtOnce; ++q) {
                if constexpr (V::gatesAfterAllPanels) {
                    for (int j = 0; j < rowVectors; ++j)
                        sums[c][firstPanel + q][j] = group[c][q][j];
                } else {
                    applyGates<V>(group[c][q], firstPanel + q, projections[c], previous[c], next[c]);
                }
            }
        }
    }
    if constexpr (V::gatesAfterAllPanels)
        for (int c = 0; c < Channels; ++c)
            for (int p = 0; p < panelCount; ++p)
                applyGates<V>(sums[c][p], p, projections[c], previous[c], next[c]);
}

// A GRU layer's recurrence over frames samples for Channels channels: column t of each channel's
// hidden sequence gets the state after sample t, and the last one becomes the layer's state.
template <class V, int Channels>
void recurrence(const float* hiddenMatrix, const ChannelBuffers* channels, float* ChannelBuffers::*state,
                int frames) noexcept
{
    for (int t = 0; t < frames; ++t) {
        const float* projections[Channels];
        const float* previous[Channels];
        float* next[Channels];
        for (int c = 0; c < Channels; ++c) {
            projections[c] = channels[c].projections + t * gateRows;
            previous[c] = t == 0 ? channels[c].*state : channels[c].hiddenSequence + (t - 1) * hiddenSize;
            next[c] = channels[c].hiddenSequence + t * hiddenSize;
        }
        recurrentStep<V, Channels>(hiddenMatrix, projections, previous, next, t % 2 == 1);
    }
    for (int c = 0; c < Channels; ++c)
        for (int k = 0; k < hiddenSize; ++k)
            (channels[c].*state)[k] = channels[c].hiddenSequence[(frames - 1) * hiddenSize + k];
}

// y = weights . hidden + bias, in eight lanes and one order of additions at every width.
inline float outputOf(const float* weights, const float* hidden, float bias) noexcept
{
    __m256 sum = _mm256_mul_ps(_mm256_loadu_ps(weights), _mm256_loadu_ps(hidden));
    for (int k = 8; k < hiddenSize; k += 8)
        sum = _mm256_fmadd_ps(_mm256_loadu_ps(weights + k), _mm256_loadu_ps(hidden + k), sum);
    __m128 quarter = _mm_add_ps(_mm256_castps256_ps128(sum), _mm256_extractf128_ps(sum, 1));
    quarter = _mm_add_ps(quarter, _mm_movehl_ps(quarter, quarter));
    quarter = _mm_add_ss(quarter, _mm_movehdup_ps(quarter));
    return _mm_cvtss_f32(quarter) + bias;
}

template <class V, int Channels>
void networkPassOf(const NetworkWeights& weights, const ChannelBuffers* channels, int frames) noexcept
{
    for (int c = 0; c < Channels; ++c)
        foldedInputProducts<V>(weights, channels[c].input, frames, channels[c].projections);
    recurrence<V, Channels>(weights.gru1Hidden, channels, &ChannelBuffers::hidden1, frames);
    for (int c = 0; c < Channels; ++c)
        inputProducts<V>(weights.gru2Input, weights.gru2Hidden, channels[c].hiddenSequence, frames,
                         channels[c].projections);
    recurrence<V, Channels>(weights.gru2Hidden, channels, &ChannelBuffers::hidden2, frames);
    for (int c = 0; c < Channels; ++c)
        for (int t = 0; t < frames; ++t)
            channels[c].output[t] =
                outputOf(weights.outputWeights, channels[c].hiddenSequence + t * hiddenSize, weights.outputBias);
}

// The NetworkPass of width V.
template <class V>
void networkPass(const NetworkWeights& weights, const ChannelBuffers* channels, int channelCount, int frames) noexcept
{
    if (channelCount == 2)
        networkPassOf<V, 2>(weights, channels, frames);
    else
        networkPassOf<V, 1>(weights, channels, frames);
}

} // namespace
} // namespace Varnholt

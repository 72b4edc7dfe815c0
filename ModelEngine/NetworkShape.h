#pragma once

namespace Varnholt {

// The one network shape the engine runs: 1 -> dense 64 -> GRU 64 -> GRU 64 -> dense 1.
inline constexpr int hiddenSize = 64;
// Rows of a GRU layer's gate matrices: update gate, reset gate, candidate, 64 each.
inline constexpr int gateRows = 3 * hiddenSize;
// A GRU input or hidden vector extended by a constant 1, so one product adds the biases.
inline constexpr int extendedSize = hiddenSize + 1;

// The gate matrices keep their rows in panels of 16 hidden units: the 16 update rows, the 16 reset
// rows and the 16 candidate rows of those units, so a kernel finds every gate of a unit within one
// panel. Vectors of 192 gate values (input products) use the same order.
inline constexpr int panelUnits = 16;
inline constexpr int panelRows = 3 * panelUnits;
inline constexpr int panelCount = hiddenSize / panelUnits;
// A panel is column-major: column j (input element j, or the biases for j = 64) is 48 contiguous
// floats.
inline constexpr int panelFloats = panelRows * extendedSize;

// Where gate row `row` (update 0-63, reset 64-127, candidate 128-191) sits in the panel order.
constexpr int storedRow(int row) noexcept
{
    const int gate = row / hiddenSize;
    const int unit = row % hiddenSize;
    return unit / panelUnits * panelRows + gate * panelUnits + unit % panelUnits;
}

// Frames the network evaluates per pass of its block kernels; longer blocks run as several passes.
inline constexpr int chunkFrames = 64;

} // namespace Varnholt

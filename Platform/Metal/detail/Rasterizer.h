#pragma once

#include "Metal/MTLTypes.h"
#include "Metal/ShaderFunctions.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Metal::detail {

// A vertex in window space: pixels from the target's top left, in 1/256ths of a pixel.
struct WindowPoint {
    std::int64_t x;
    std::int64_t y;
};

// One triangle ready to scan: its vertices in an order that makes every edge function positive
// inside.
class ScanTriangle {
public:
    // Null area triangles are empty.
    ScanTriangle(WindowPoint a, WindowPoint b, WindowPoint c);

    bool isEmpty() const noexcept { return empty; }
    // The rows whose pixel centres may lie inside, [first, end).
    int firstRow() const noexcept { return rowFirst; }
    int endRow() const noexcept { return rowEnd; }
    // The pixels of row y whose centres lie inside, [first, end) (empty when first >= end). A
    // centre on an edge counts for the triangle on the edge's top or left side only, so two
    // triangles sharing an edge never both cover a pixel, and never both miss it.
    std::pair<int, int> span(int y) const noexcept;

private:
    struct Edge {
        std::int64_t dx, dy, ax, ay;
        bool inclusive; // a centre exactly on it counts
    };
    Edge edges[3];
    bool empty = false;
    int rowFirst = 0;
    int rowEnd = 0;
};

// Maps clip space onto the viewport: x from -1 to 1 goes left to right, y from 1 to -1 top to
// bottom. A vertex with w <= 0, or not a number, gives nothing.
std::optional<WindowPoint> windowPoint(float4 clipPosition, const MTLViewport& viewport);

// The triangles of a strip of vertices: (0, 1, 2), (1, 2, 3)...; triangles with a vertex behind
// the eye (w <= 0) are left out.
std::vector<ScanTriangle> stripTriangles(std::span<const float4> clipPositions, const MTLViewport& viewport);

} // namespace Metal::detail

#include "Metal/detail/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Metal::detail {

namespace {

constexpr std::int64_t subpixels = 256;

// floor(a / b) and ceil(a / b) for b > 0.
std::int64_t floorDivide(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
std::int64_t ceilDivide(std::int64_t a, std::int64_t b) { return -floorDivide(-a, b); }

// The row or column whose centre is the first at or after the subpixel coordinate.
std::int64_t firstCentreAtOrAfter(std::int64_t coordinate) { return ceilDivide(coordinate - subpixels / 2, subpixels); }
// The last whose centre is at or before it.
std::int64_t lastCentreAtOrBefore(std::int64_t coordinate) { return floorDivide(coordinate - subpixels / 2, subpixels); }

int clampToInt(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
}

} // namespace

ScanTriangle::ScanTriangle(WindowPoint a, WindowPoint b, WindowPoint c)
{
    const std::int64_t area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (area == 0) {
        empty = true;
        return;
    }
    if (area < 0)
        std::swap(b, c);
    const WindowPoint corners[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        const WindowPoint from = corners[i];
        const WindowPoint to = corners[(i + 1) % 3];
        Edge& edge = edges[i];
        edge.dx = to.x - from.x;
        edge.dy = to.y - from.y;
        edge.ax = from.x;
        edge.ay = from.y;
        // With y down and the inside on the positive side, an edge running up is a left edge,
        // and a level edge running right is a top edge.
        edge.inclusive = edge.dy < 0 || (edge.dy == 0 && edge.dx > 0);
    }
    const std::int64_t top = std::min({a.y, b.y, c.y});
    const std::int64_t bottom = std::max({a.y, b.y, c.y});
    rowFirst = clampToInt(firstCentreAtOrAfter(top));
    rowEnd = clampToInt(lastCentreAtOrBefore(bottom) + 1);
}

std::pair<int, int> ScanTriangle::span(int y) const noexcept
{
    if (empty)
        return {0, 0};
    const std::int64_t centreY = std::int64_t(y) * subpixels + subpixels / 2;
    // Inside: for every edge, E(X) = dx * (centreY - ay) - dy * (X - ax) >= threshold, where X is
    // a pixel centre and the threshold is 0 on an inclusive edge and 1 otherwise.
    std::int64_t lowest = std::numeric_limits<std::int64_t>::min(); // X bounds
    std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    for (const Edge& edge : edges) {
        const std::int64_t threshold = edge.inclusive ? 0 : 1;
        const std::int64_t constant = edge.dx * (centreY - edge.ay) + edge.dy * edge.ax;
        // E(X) = constant - dy * X.
        if (edge.dy == 0) {
            if (constant < threshold)
                return {0, 0};
        } else if (edge.dy < 0) {
            // -dy * X >= threshold - constant
            lowest = std::max(lowest, ceilDivide(threshold - constant, -edge.dy));
        } else {
            // dy * X <= constant - threshold
            highest = std::min(highest, floorDivide(constant - threshold, edge.dy));
        }
    }
    if (lowest > highest)
        return {0, 0};
    const std::int64_t first = firstCentreAtOrAfter(lowest);
    const std::int64_t last = lastCentreAtOrBefore(highest);
    return {clampToInt(first), clampToInt(last + 1)};
}

std::optional<WindowPoint> windowPoint(float4 clipPosition, const MTLViewport& viewport)
{
    if (!(clipPosition.w > 0))
        return std::nullopt;
    const double x = double(clipPosition.x) / clipPosition.w;
    const double y = double(clipPosition.y) / clipPosition.w;
    const double windowX = viewport.originX + (x + 1) * 0.5 * viewport.width;
    const double windowY = viewport.originY + (1 - y) * 0.5 * viewport.height;
    if (!std::isfinite(windowX) || !std::isfinite(windowY))
        return std::nullopt;
    // Far beyond any target, yet small enough that edge products stay inside 64 bits.
    constexpr double limit = double(std::int64_t(1) << 29);
    return WindowPoint{std::llround(std::clamp(windowX * subpixels, -limit, limit)),
                       std::llround(std::clamp(windowY * subpixels, -limit, limit))};
}

std::vector<ScanTriangle> stripTriangles(std::span<const float4> clipPositions, const MTLViewport& viewport)
{
    std::vector<ScanTriangle> triangles;
    std::vector<std::optional<WindowPoint>> points;
    points.reserve(clipPositions.size());
    for (const float4& position : clipPositions)
        points.push_back(windowPoint(position, viewport));
    for (std::size_t i = 0; i + 2 < points.size(); ++i) {
        if (points[i] && points[i + 1] && points[i + 2])
            triangles.emplace_back(*points[i], *points[i + 1], *points[i + 2]);
    }
    return triangles;
}

} // namespace Metal::detail

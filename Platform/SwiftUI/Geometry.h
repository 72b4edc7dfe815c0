#pragma once

#include "CoreGraphics/CGRect.h"

#include <cstdint>
#include <optional>

namespace SwiftUI {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

// The size a container offers a view. An absent dimension asks for the view's ideal size; 0 asks
// for its smallest, infinity for its largest.
struct ProposedViewSize {
    std::optional<CGFloat> width;
    std::optional<CGFloat> height;

    static ProposedViewSize unspecified() { return {}; }
    static ProposedViewSize zero() { return {0.0, 0.0}; }
    static ProposedViewSize infinity();
    // The proposal with each absent dimension replaced by the size's.
    CGSize replacingUnspecifiedDimensions(CGSize by = {10, 10}) const;

    friend bool operator==(const ProposedViewSize&, const ProposedViewSize&) = default;
};

enum class HorizontalAlignment { leading, center, trailing };
enum class VerticalAlignment { top, center, bottom };

// Where a view sits inside a larger space.
struct Alignment {
    HorizontalAlignment horizontal = HorizontalAlignment::center;
    VerticalAlignment vertical = VerticalAlignment::center;

    static constexpr Alignment center() { return {}; }
    static constexpr Alignment topLeading() { return {HorizontalAlignment::leading, VerticalAlignment::top}; }

    // The origin of a box of `size` aligned so inside `bounds`.
    CGPoint origin(CGSize size, CGRect bounds) const;
};

// A point in a view's own space in fractions of its size: (0, 0) top leading, (1, 1) bottom trailing.
struct UnitPoint {
    CGFloat x = 0.5;
    CGFloat y = 0.5;

    static constexpr UnitPoint center() { return {}; }
    static constexpr UnitPoint topLeading() { return {0, 0}; }
};

// The edges of a view, as a set.
struct Edge {
    enum Set : std::uint8_t {
        top = 1,
        leading = 2,
        bottom = 4,
        trailing = 8,
        horizontal = leading | trailing,
        vertical = top | bottom,
        all = horizontal | vertical,
    };
};

// Distances in points in from each edge.
struct EdgeInsets {
    CGFloat top = 0;
    CGFloat leading = 0;
    CGFloat bottom = 0;
    CGFloat trailing = 0;

    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

} // namespace SwiftUI

#pragma once

namespace Festoon {

// The values from lowerBound to upperBound, both included.
template <class Bound>
struct ClosedRange {
    Bound lowerBound;
    Bound upperBound;

    bool operator==(const ClosedRange&) const = default;
};

} // namespace Festoon

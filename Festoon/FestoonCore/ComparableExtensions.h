#pragma once

#include <algorithm>

namespace Festoon {

// The values from lowerBound upwards.
template <class Bound>
struct PartialRangeFrom {
    Bound lowerBound;
};

// The values up to upperBound, included.
template <class Bound>
struct PartialRangeThrough {
    Bound upperBound;
};

// Any closed range: a value type with both a lowerBound and an upperBound.
template <class Range>
concept BoundedRange = requires(const Range& range) {
    range.lowerBound;
    range.upperBound;
};

// The larger of the value and the lower bound, then the smaller of that and the upper bound.
// A value that compares with nothing (NaN) gives the lower bound.
template <class Value, BoundedRange Range>
Value clamped(const Value& value, const Range& range)
{
    return std::min<Value>(std::max<Value>(range.lowerBound, value), range.upperBound);
}

// The larger of the value and the bound; NaN gives the bound.
template <class Value>
Value clamped(const Value& value, const PartialRangeFrom<Value>& range)
{
    return std::max<Value>(range.lowerBound, value);
}

// The smaller of the value and the bound; NaN gives the bound.
template <class Value>
Value clamped(const Value& value, const PartialRangeThrough<Value>& range)
{
    return std::min<Value>(range.upperBound, value);
}

} // namespace Festoon

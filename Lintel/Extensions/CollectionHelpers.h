#pragma once

#include <cstddef>
#include <ranges>
#include <vector>

namespace Lintel {

// True when the position lies in 0 ..< size.
template <std::ranges::sized_range Collection>
bool containsIndex(const Collection& collection, std::ptrdiff_t index)
{
    return index >= 0 && index < static_cast<std::ptrdiff_t>(std::ranges::size(collection));
}

// The positions 0 ..< size.
template <std::ranges::sized_range Collection>
auto fullRange(const Collection& collection)
{
    return std::views::iota(std::size_t{0}, std::ranges::size(collection));
}

// The zero-based positions of the elements the predicate holds for, in order. An exception from
// the predicate passes to the caller.
template <std::ranges::input_range Sequence, class Predicate>
std::vector<std::size_t> offsets(const Sequence& sequence, Predicate&& where)
{
    std::vector<std::size_t> found;
    std::size_t offset = 0;
    for (const auto& element : sequence) {
        if (where(element))
            found.push_back(offset);
        ++offset;
    }
    return found;
}

} // namespace Lintel

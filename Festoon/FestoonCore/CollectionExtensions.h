#pragma once

#include <cstdint>
#include <iterator>
#include <optional>

namespace Festoon {

// The element at `index` when the collection's indices contain it, else none.
template <class Collection>
std::optional<typename Collection::value_type> safeSubscript(const Collection& collection, std::int64_t index)
{
    if (index < 0 || static_cast<std::uint64_t>(index) >= std::size(collection))
        return std::nullopt;
    return collection[static_cast<typename Collection::size_type>(index)];
}

} // namespace Festoon

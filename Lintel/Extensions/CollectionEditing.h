#pragma once

#include "Lintel/Extensions/CollectionDifference.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

namespace Lintel {

// Edits of ordered collections in place (std::vector, std::deque, std::list...). Positions are
// zero-based; one past the end is a valid place to insert. A position outside the collection
// throws std::out_of_range and leaves the collection as it was.

namespace detail {

template <class Collection>
auto positionAt(Collection& collection, std::size_t index)
{
    return std::next(collection.begin(), static_cast<std::ptrdiff_t>(index));
}

inline void requireWithin(std::size_t index, std::size_t limit)
{
    if (index >= limit)
        throw std::out_of_range("collection index out of range");
}

} // namespace detail

// Removes the elements at the positions (each counted once) and returns them in ascending
// position order.
template <class Collection, class Indices>
std::vector<typename Collection::value_type> removeElements(Collection& collection, const Indices& atIndices)
{
    // A set: a position named twice must not remove the element that slides into it.
    const std::set<std::size_t> positions(std::begin(atIndices), std::end(atIndices));
    if (!positions.empty())
        detail::requireWithin(*positions.rbegin(), collection.size());
    std::vector<typename Collection::value_type> removed;
    removed.reserve(positions.size());
    for (auto position = positions.rbegin(); position != positions.rend(); ++position) {
        const auto at = detail::positionAt(collection, *position);
        removed.push_back(std::move(*at));
        collection.erase(at);
    }
    std::reverse(removed.begin(), removed.end());
    return removed;
}

// Takes the element out and puts it at `to`, a position of the collection without it.
template <class Collection>
void moveElement(Collection& collection, std::size_t from, std::size_t to)
{
    detail::requireWithin(from, collection.size());
    detail::requireWithin(to, collection.size());
    const auto at = detail::positionAt(collection, from);
    auto element = std::move(*at);
    collection.erase(at);
    collection.insert(detail::positionAt(collection, to), std::move(element));
}

// Takes the elements out and puts them, in their order, at `to`, a position of the collection
// without them.
template <class Collection, class Indices>
void moveElements(Collection& collection, const Indices& atIndices, std::size_t to)
{
    const std::set<std::size_t> positions(std::begin(atIndices), std::end(atIndices));
    detail::requireWithin(to, collection.size() - positions.size() + 1);
    auto removed = removeElements(collection, positions);
    collection.insert(detail::positionAt(collection, to), std::make_move_iterator(removed.begin()),
                      std::make_move_iterator(removed.end()));
}

template <class Collection>
void prepend(Collection& collection, typename Collection::value_type element)
{
    collection.insert(collection.begin(), std::move(element));
}

template <class Collection>
void appendIfPresent(Collection& collection, std::optional<typename Collection::value_type> element)
{
    if (element)
        collection.push_back(std::move(*element));
}

// Removes the first element equal to the given one, if any.
template <class Collection>
void removeFirst(Collection& collection, const typename Collection::value_type& equalTo)
{
    if (const auto found = std::find(collection.begin(), collection.end(), equalTo); found != collection.end())
        collection.erase(found);
}

template <class Collection>
void removeFirst(Collection& collection, const std::optional<typename Collection::value_type>& equalToIfPresent)
{
    if (equalToIfPresent)
        removeFirst(collection, *equalToIfPresent);
}

// Applies the changes in the difference's order. A change outside the collection throws
// std::out_of_range; the changes before it stay applied. Call it as Lintel::apply: argument
// lookup on a standard collection also finds std::apply, which cannot take a difference.
template <class Collection>
void apply(Collection& collection, const CollectionDifference<typename Collection::value_type>& difference)
{
    using Kind = typename CollectionDifference<typename Collection::value_type>::Change::Kind;
    for (const auto& change : difference) {
        if (change.kind == Kind::insert) {
            detail::requireWithin(change.offset, collection.size() + 1);
            collection.insert(detail::positionAt(collection, change.offset), change.element);
        } else {
            detail::requireWithin(change.offset, collection.size());
            collection.erase(detail::positionAt(collection, change.offset));
        }
    }
}

} // namespace Lintel

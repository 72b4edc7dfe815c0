#pragma once

#include "Lintel/Extensions/CollectionEditing.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <set>
#include <vector>

namespace Lintel {

// Copies of an array with elements picked, moved or removed; the array itself is left alone.
// A move's offsets lie within the array and its destination within 0...count: any other throws
// std::out_of_range.

// The elements at the indexes, in the order given; indexes outside the array are skipped.
template <class T>
std::vector<T> elementsAt(const std::vector<T>& array, const std::vector<int>& indexes)
{
    std::vector<T> picked;
    for (const int index : indexes)
        if (index >= 0 && static_cast<std::size_t>(index) < array.size())
            picked.push_back(array[static_cast<std::size_t>(index)]);
    return picked;
}

// The elements at the offsets (each counted once), in their order, put as one run before the
// element that stood at `destination`.
template <class T>
std::vector<T> moving(const std::vector<T>& array, const std::vector<std::size_t>& offsets, std::size_t destination)
{
    detail::requireWithin(destination, array.size() + 1);
    const std::set<std::size_t> moved(offsets.begin(), offsets.end());
    const auto below = std::distance(moved.begin(), moved.lower_bound(destination));
    std::vector<T> result = array;
    std::vector<T> run = removeElements(result, moved);
    result.insert(result.begin() + (static_cast<std::ptrdiff_t>(destination) - below), std::make_move_iterator(run.begin()),
                  std::make_move_iterator(run.end()));
    return result;
}

// One element moved as above; so a move to the next offset leaves the array as it was.
template <class T>
std::vector<T> moving(const std::vector<T>& array, std::size_t source, std::size_t destination)
{
    if (source == destination) {
        detail::requireWithin(source, array.size());
        return array;
    }
    return moving(array, std::vector<std::size_t>{source}, destination);
}

namespace detail {

template <class T>
void eraseFirst(std::vector<T>& array, const T& element)
{
    if (const auto found = std::find(array.begin(), array.end(), element); found != array.end())
        array.erase(found);
}

} // namespace detail

// Without the first element equal to `element`.
template <class T>
std::vector<T> removing(const std::vector<T>& array, const T& element)
{
    std::vector<T> result = array;
    detail::eraseFirst(result, element);
    return result;
}

// Without, for each of the elements in turn, the first equal element.
template <class T>
std::vector<T> removingContentsOf(const std::vector<T>& array, const std::vector<T>& elements)
{
    std::vector<T> result = array;
    for (const T& element : elements)
        detail::eraseFirst(result, element);
    return result;
}

} // namespace Lintel

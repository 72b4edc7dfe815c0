#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Lintel {

// The steps that turn one ordered collection into another: removals at offsets of the old
// collection, insertions at offsets of the new one. Kept in the order that applies them in turn:
// removals from the highest offset down, then insertions from the lowest up.
template <class Element>
class CollectionDifference {
public:
    struct Change {
        enum class Kind { insert, remove };
        Kind kind;
        std::size_t offset;
        Element element;
    };

    explicit CollectionDifference(std::vector<Change> changes) : steps(std::move(changes))
    {
        std::stable_sort(steps.begin(), steps.end(), [](const Change& a, const Change& b) {
            if (a.kind != b.kind)
                return a.kind == Change::Kind::remove;
            return a.kind == Change::Kind::remove ? a.offset > b.offset : a.offset < b.offset;
        });
    }

    auto begin() const { return steps.begin(); }
    auto end() const { return steps.end(); }

private:
    std::vector<Change> steps;
};

} // namespace Lintel

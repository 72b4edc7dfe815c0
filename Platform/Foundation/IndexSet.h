#pragma once

#include <cstddef>
#include <initializer_list>
#include <set>

namespace Foundation {

// A set of non-negative integers (rows, positions), iterated in ascending order.
class IndexSet {
public:
    IndexSet() = default;
    IndexSet(std::initializer_list<int> indexes)
        : indexes(indexes)
    {}
    // The indexes first ..< end; empty when end ≤ first.
    static IndexSet range(int first, int end)
    {
        IndexSet set;
        for (int index = first; index < end; ++index)
            set.insert(index);
        return set;
    }

    void insert(int index) { indexes.insert(index); }
    void remove(int index) { indexes.erase(index); }
    bool contains(int index) const { return indexes.contains(index); }
    std::size_t count() const { return indexes.size(); }
    bool isEmpty() const { return indexes.empty(); }
    auto begin() const { return indexes.begin(); }
    auto end() const { return indexes.end(); }

    friend bool operator==(const IndexSet&, const IndexSet&) = default;

private:
    std::set<int> indexes;
};

} // namespace Foundation

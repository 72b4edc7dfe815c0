#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Foundation {

// A path of indexes into nested lists, from the outermost list in.
class IndexPath {
public:
    IndexPath() = default;
    IndexPath(std::initializer_list<int> indexes)
        : indexes(indexes)
    {}

    void append(int index) { indexes.push_back(index); }
    int operator[](std::size_t position) const { return indexes[position]; }
    std::size_t count() const { return indexes.size(); }
    bool isEmpty() const { return indexes.empty(); }
    auto begin() const { return indexes.begin(); }
    auto end() const { return indexes.end(); }

    friend bool operator==(const IndexPath&, const IndexPath&) = default;

private:
    std::vector<int> indexes;
};

} // namespace Foundation

#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Lintel {

// An item of a tree as an outline view shows it. Held by std::shared_ptr.
class TreeItem {
public:
    virtual ~TreeItem() = default;

    // Tells items apart: two items are the same item when their identifiers are equal, and two
    // absent identifiers count as equal.
    virtual std::optional<std::string> identifier() const = 0;
};

// Whether two parents are the same; an absent parent (the root) has an absent identifier.
bool isSameItem(const std::shared_ptr<TreeItem>& a, const std::shared_ptr<TreeItem>& b);

} // namespace Lintel

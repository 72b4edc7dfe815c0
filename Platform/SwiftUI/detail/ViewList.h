#pragma once

#include "SwiftUI/View.h"
#include "SwiftUI/detail/Node.h"
#include "SwiftUI/detail/ViewDescription.h"

#include <string>
#include <utility>
#include <vector>

namespace SwiftUI::detail {

// Several views, each with a key, that take their places one by one in the container around them
// (ForEach, Group, Section): a child keeps its node while its key and kind stay.
class ViewListDescription : public ViewDescription {
public:
    explicit ViewListDescription(std::vector<std::pair<std::string, View>> views)
        : views(std::move(views))
    {}
    std::unique_ptr<Node> makeNode(ViewGraph& graph) const override;

    std::vector<std::pair<std::string, View>> views;
};

// Keys by place: "0", "1", …
std::vector<std::pair<std::string, View>> keyedByPlace(std::vector<View> views);

// The views a view stands for in a list of children: a view list's own, opened all the way down
// with their keys joined by "/", or the view itself under the key "0".
std::vector<std::pair<std::string, View>> openViewList(const View& view);

} // namespace SwiftUI::detail

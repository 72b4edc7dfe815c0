#include "SwiftUI/Menu.h"

#include "SwiftUI/detail/ButtonNode.h"
#include "SwiftUI/detail/MenuNode.h"

namespace SwiftUI {

Menu::Menu(std::vector<View> content, View label)
    : View(std::make_shared<const detail::MenuDescription>(std::move(content), std::move(label)))
{}

namespace detail {

std::unique_ptr<Node> MenuDescription::makeNode(ViewGraph& graph) const { return std::make_unique<MenuNode>(graph); }

std::vector<MenuNode::Item> MenuNode::items() const
{
    std::vector<Item> result;
    for (const View& view : typedDescription().content)
        if (const auto* button = dynamic_cast<const ButtonDescription*>(view.description().get()))
            result.push_back({button->title.value_or(""), button->action});
    return result;
}

} // namespace detail

} // namespace SwiftUI

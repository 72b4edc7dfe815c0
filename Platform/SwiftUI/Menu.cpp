/*
 * Builds a Menu's visible label with its optional indicator and bezel, and turns the buttons among
 * its content into menu items.
 */
#include "SwiftUI/Menu.h"

#include "SwiftUI/HStack.h"
#include "SwiftUI/RoundedRectangle.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/detail/ButtonNode.h"
#include "SwiftUI/detail/MenuNode.h"

namespace SwiftUI {

Menu::Menu(std::vector<View> content, View label)
    : View(std::make_shared<const detail::MenuDescription>(std::move(content), std::move(label)))
{}

namespace detail {

std::unique_ptr<Node> MenuDescription::makeNode(ViewGraph& graph) const { return std::make_unique<MenuNode>(graph); }

void MenuNode::updateContent()
{
    View label = typedDescription().label;
    // Unless the indicator is hidden, a down triangle follows the label 4 points away; unless the
    // style is borderless, the label gets 2 by 6 padding over a light grey rounded background.
    if (environment().menuIndicator != Visibility::hidden)
        label = HStack(VerticalAlignment::center, 4, {label, Text("\u25BE")});
    if (environment().menuStyle != MenuStyle::borderlessButton)
        label = label.padding(EdgeInsets{2, 6, 2, 6}).background(RoundedRectangle(4).fill(Color(0.88, 0.88, 0.88)));
    updateChild(0, label, environment());
}

std::vector<MenuNode::Item> MenuNode::items() const
{
    std::vector<Item> result;
    // Only content views described by ButtonDescription become items, in content order; other
    // views are skipped, and an untitled button gives an empty title.
    for (const View& view : typedDescription().content)
        if (const auto* button = dynamic_cast<const ButtonDescription*>(view.description().get()))
            result.push_back({button->title.value_or(""), button->action});
    return result;
}

} // namespace detail

} // namespace SwiftUI

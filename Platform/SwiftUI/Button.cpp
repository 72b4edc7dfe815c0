/*
 * Builds buttons and draws them through a button style. Each Button stores a ButtonDescription
 * with an optional title, a label view and the action. Its ButtonNode tracks the pressed state and
 * rebuilds its single child from the style whenever that state changes.
 */
#include "SwiftUI/Button.h"

#include "SwiftUI/ButtonStyle.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/detail/ButtonNode.h"
#include "SwiftUI/detail/Observe.h"
#include "SwiftUI/detail/ViewGraph.h"

namespace SwiftUI {

View PlainButtonStyle::makeBody(const Configuration& configuration) const
{
    return configuration.label().opacity(configuration.isPressed() ? 0.7 : 1);
}

Button::Button(std::string title, std::function<void()> action)
    : View(std::make_shared<const detail::ButtonDescription>(title, Text(title), std::move(action)))
{}

Button::Button(std::function<void()> action, View label)
    : View(std::make_shared<const detail::ButtonDescription>(std::nullopt, std::move(label), std::move(action)))
{}

namespace detail {

std::unique_ptr<Node> ButtonDescription::makeNode(ViewGraph& graph) const { return std::make_unique<ButtonNode>(graph); }

void ButtonNode::setPressed(bool isPressed)
{
    // Setting the same state again returns early, so repeated press reports do not invalidate the
    // node.
    if (isPressed == pressed)
        return;
    pressed = isPressed;
    graph.invalidate(*this);
}

// Inside a disabled view the action is null, so a click runs nothing.
std::function<void()> ButtonNode::action() const { return environment().isEnabled ? typedDescription().action : nullptr; }

void ButtonNode::updateContent()
{
    // One function-local instance serves every button that has no style in its environment.
    static const PlainButtonStyle plain;
    const std::shared_ptr<const ButtonStyle>& style = environment().buttonStyle;
    const ButtonStyle::Configuration configuration(typedDescription().label, pressed);
    const ButtonStyle& look = style ? *style : plain;
    // The style's body is child 0 and inherits the button's environment.
    updateChild(0, observe(*this, [&] { return look.makeBody(configuration); }), environment());
}

} // namespace detail

} // namespace SwiftUI

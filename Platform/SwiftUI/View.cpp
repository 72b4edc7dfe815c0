/*
 * Implements View's default constructor as an empty view, and the modifiers that set environment
 * values. Each modifier wraps the view in an EnvironmentNode whose closure edits a copy of the
 * inherited EnvironmentValues. The change therefore reaches the content and everything inside it,
 * but not siblings or enclosing views. Nested modifiers apply outer first, so the innermost
 * setting wins.
 */
#include "SwiftUI/View.h"

#include "SwiftUI/ButtonStyle.h"
#include "SwiftUI/detail/Modifier.h"
#include "SwiftUI/detail/ShapeView.h"

namespace SwiftUI {

namespace {

class EmptyDescription final : public detail::ViewDescription {
public:
    std::unique_ptr<detail::Node> makeNode(detail::ViewGraph& graph) const override;
};

// The node of View(): it reports itself as an empty view and measures as zero size whatever it is
// offered.
class EmptyNode final : public detail::Node {
public:
    using Node::Node;

    bool isEmptyView() const override { return true; }
    CGSize measure(ProposedViewSize) override { return {}; }

protected:
    void updateContent() override {}
};

std::unique_ptr<detail::Node> EmptyDescription::makeNode(detail::ViewGraph& graph) const
{
    return std::make_unique<EmptyNode>(graph);
}

// Changes what the content and everything inside it inherit.
struct EnvironmentParameters {
    std::function<void(EnvironmentValues&)> change;
};

class EnvironmentNode final : public detail::ModifierNode<EnvironmentParameters, EnvironmentNode> {
public:
    using ModifierNode::ModifierNode;

protected:
    // Works on a copy, so this node's own environment stays as inherited and only its content sees
    // the change.
    EnvironmentValues contentEnvironment() const override
    {
        EnvironmentValues values = environment();
        parameters().change(values);
        return values;
    }
};

View withEnvironment(const View& content, std::function<void(EnvironmentValues&)> change)
{
    return detail::modified<EnvironmentNode>(content, EnvironmentParameters{std::move(change)});
}

} // namespace

View::View()
    : viewDescription(std::make_shared<const EmptyDescription>())
{}

View::View(const Color& color)
    : View(detail::shapeView(0, color))
{}

View View::foregroundColor(Color color) const
{
    return withEnvironment(*this, [color](EnvironmentValues& values) { values.foregroundColor = color; });
}

View View::disabled(bool disabled) const
{
    // Disabling only narrows: disabled(false) inside a disabled(true) view leaves isEnabled false,
    // because the inner closure ANDs with the outer result.
    return withEnvironment(*this, [disabled](EnvironmentValues& values) { values.isEnabled = values.isEnabled && !disabled; });
}

View View::font(Font font) const
{
    return withEnvironment(*this, [font](EnvironmentValues& values) { values.font = font; });
}

View View::multilineTextAlignment(TextAlignment alignment) const
{
    return withEnvironment(*this, [alignment](EnvironmentValues& values) { values.multilineTextAlignment = alignment; });
}

View View::lineLimit(std::optional<int> limit) const
{
    // Passing nullopt clears any limit an enclosing view set.
    return withEnvironment(*this, [limit](EnvironmentValues& values) { values.lineLimit = limit; });
}

View View::truncationMode(TextTruncationMode mode) const
{
    return withEnvironment(*this, [mode](EnvironmentValues& values) { values.truncationMode = mode; });
}

View View::allowsTightening(bool allows) const
{
    return withEnvironment(*this, [allows](EnvironmentValues& values) { values.allowsTightening = allows; });
}

View View::textFieldStyle(TextFieldStyle style) const
{
    return withEnvironment(*this, [style](EnvironmentValues& values) { values.textFieldStyle = style; });
}

View View::menuStyle(MenuStyle style) const
{
    return withEnvironment(*this, [style](EnvironmentValues& values) { values.menuStyle = style; });
}

View View::menuIndicator(Visibility visibility) const
{
    return withEnvironment(*this, [visibility](EnvironmentValues& values) { values.menuIndicator = visibility; });
}

// The style and edges are set together, so a nested call replaces both, even when its style is
// nullopt.
View View::scrollEdgeEffectStyle(std::optional<ScrollEdgeEffectStyle> style, Edge::Set edges) const
{
    return withEnvironment(*this, [style, edges](EnvironmentValues& values) {
        values.scrollEdgeEffectStyle = style;
        values.scrollEdgeEffectEdges = edges;
    });
}

View View::alternatingRowBackgrounds(AlternatingRowBackgroundsBehavior behavior) const
{
    return withEnvironment(*this, [behavior](EnvironmentValues& values) { values.alternatingRowBackgrounds = behavior; });
}

View View::buttonStyle(std::shared_ptr<const ButtonStyle> style) const
{
    // The style object is shared by pointer with every view below, not copied for each.
    return withEnvironment(*this, [style](EnvironmentValues& values) { values.buttonStyle = style; });
}

View View::environmentObject(std::type_index type, std::shared_ptr<void> object) const
{
    // Keyed by type, so a nested object of the same type shadows the outer one for this content
    // only.
    return withEnvironment(*this, [type, object](EnvironmentValues& values) { values.objects[type] = object; });
}

} // namespace SwiftUI

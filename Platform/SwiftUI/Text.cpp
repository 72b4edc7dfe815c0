#include "SwiftUI/Text.h"

#include "SwiftUI/detail/LeafNode.h"
#include "SwiftUI/detail/NodeDrawing.h"
#include "SwiftUI/detail/ViewDescription.h"

#include "AppKit/NSString.h"

namespace SwiftUI {

namespace {

class TextDescription final : public detail::ViewDescription {
public:
    explicit TextDescription(std::string content)
        : content(std::move(content))
    {}
    std::unique_ptr<detail::Node> makeNode(detail::ViewGraph& graph) const override;

    std::string content;
};

class TextNode final : public detail::LeafNode<TextDescription> {
public:
    using LeafNode::LeafNode;

    CGSize measure(ProposedViewSize) override { return size; }

    void draw() const override
    {
        const detail::NodeDrawing drawing(*this);
        if (drawing)
            AppKit::NSString(typedDescription().content).draw(frame().origin, attributes);
    }

    detail::NodeInfo info() const override { return {detail::NodeInfo::Role::text, typedDescription().content}; }

protected:
    void updateContent() override
    {
        const EnvironmentValues& environment = this->environment();
        attributes.foregroundColor =
            std::make_shared<AppKit::NSColor>(environment.foregroundColor.value_or(Color::black()).resolve());
        // Measuring is the costly part; most updates change neither the text nor its font.
        if (measuredText == typedDescription().content && measuredFont == environment.font)
            return;
        measuredText = typedDescription().content;
        measuredFont = environment.font;
        attributes.font = environment.font.resolve();
        size = AppKit::NSString(measuredText).size(attributes);
    }

private:
    AppKit::NSStringAttributes attributes;
    CGSize size;
    std::string measuredText;
    std::optional<Font> measuredFont;
};

std::unique_ptr<detail::Node> TextDescription::makeNode(detail::ViewGraph& graph) const
{
    return std::make_unique<TextNode>(graph);
}

} // namespace

Text::Text(std::string content)
    : View(std::make_shared<const TextDescription>(std::move(content)))
{}

} // namespace SwiftUI

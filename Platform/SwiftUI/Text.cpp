/*
 * Implements Text as a leaf node that measures its string on one line and caches that size until
 * the text or font changes. Offered less width than that line needs, it breaks the string into
 * lines with AppKit's wrapping. updateContent refreshes the colour and the cached size. measure
 * and draw both decide through wraps and lines, so the breaks they use agree. info reports the
 * string with the text role.
 */
#include "SwiftUI/Text.h"

#include "SwiftUI/detail/LeafNode.h"
#include "SwiftUI/detail/NodeDrawing.h"
#include "SwiftUI/detail/ViewDescription.h"

#include "AppKit/NSString.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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

    CGSize measure(ProposedViewSize proposal) override
    {
        // Without wrapping, the cached one-line size is returned even when more width is offered,
        // so the text never stretches.
        if (!wraps(proposal.width))
            return size;
        const std::vector<std::string> shown = lines(proposal.width);
        CGFloat width = 0;
        for (const std::string& line : shown)
            width = std::max(width, AppKit::NSString(line).size(attributes).width);
        // The height is the line count times one line's height; for example, 3 lines at 17 points
        // give 51.
        return {width, size.height * static_cast<CGFloat>(shown.size())};
    }

    void draw() const override
    {
        const detail::NodeDrawing drawing(*this);
        if (!drawing)
            return;
        const CGRect box = frame();
        // A frame at least as wide as the single line, or a line limit of 1, draws the whole
        // string at the frame's origin, ignoring alignment.
        if (!wraps(box.width())) {
            AppKit::NSString(typedDescription().content).draw(box.origin, attributes);
            return;
        }
        CGFloat y = box.minY();
        for (const std::string& line : lines(box.width())) {
            const CGFloat room = box.width() - AppKit::NSString(line).size(attributes).width;
            const TextAlignment alignment = environment().multilineTextAlignment;
            const CGFloat x = alignment == TextAlignment::center ? box.minX() + room / 2
                              : alignment == TextAlignment::trailing ? box.minX() + room
                                                                     : box.minX();
            AppKit::NSString(line).draw({x, y}, attributes);
            // Lines step by the one-line height, matching the height measure reported.
            y += size.height;
        }
    }

    detail::NodeInfo info() const override { return {detail::NodeInfo::Role::text, typedDescription().content}; }

protected:
    void updateContent() override
    {
        const EnvironmentValues& environment = this->environment();
        // The colour is refreshed on every update because it costs little; it falls back to black.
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
    // The lines the text takes in the width: one line offered no width or room enough, or
    // limited to one line; else broken at its spaces.
    std::vector<std::string> lines(std::optional<CGFloat> width) const
    {
        if (!wraps(width))
            return {typedDescription().content};
        return AppKit::NSString(typedDescription().content).wrappedLines(*width, attributes);
    }
    // Wrapping needs an offered width narrower than the one-line width and a line limit other than
    // 1.
    bool wraps(std::optional<CGFloat> width) const { return width && *width < size.width && environment().lineLimit != 1; }

    AppKit::NSStringAttributes attributes;
    CGSize size; // on one line
    std::string measuredText;
    // Starts empty, so the first update always measures, since an environment font never equals an
    // empty optional.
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

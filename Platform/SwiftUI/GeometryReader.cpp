/*
 * Implements GeometryReader as a node that takes the whole proposal, with 10 for each open
 * dimension (the default filler of replacingUnspecifiedDimensions). Its single child is not built
 * when the content updates. It is built during placement, by calling the content closure with the
 * reader's placed size. An update or refresh only forgets the size last built for, so the next
 * placement builds the child again.
 */
#include "SwiftUI/GeometryReader.h"

#include "SwiftUI/detail/Node.h"
#include "SwiftUI/detail/Observe.h"
#include "SwiftUI/detail/ViewDescription.h"

namespace SwiftUI {

namespace {

class GeometryReaderDescription final : public detail::ViewDescription {
public:
    explicit GeometryReaderDescription(std::function<View(const GeometryProxy&)> content)
        : content(std::move(content))
    {}
    std::unique_ptr<detail::Node> makeNode(detail::ViewGraph& graph) const override;

    std::function<View(const GeometryProxy&)> content;
};

class GeometryReaderNode final : public detail::TypedNode<GeometryReaderDescription> {
public:
    using TypedNode::TypedNode;

    CGSize measure(ProposedViewSize proposal) override { return proposal.replacingUnspecifiedDimensions(); }

protected:
    // The content is built when the reader is placed, for its size.
    void updateContent() override { builtFor.reset(); }
    void refreshContent() override { builtFor.reset(); }

    void placeChildren() override
    {
        const CGSize size = frame().size;
        // Rebuilding only when the placed size differs keeps repeated layouts at one size from
        // rerunning the closure; an empty builtFor always forces a build.
        if (builtFor != size) {
            updateChild(0, observe(*this, [&] { return typedDescription().content(GeometryProxy(size)); }), environment());
            builtFor = size;
        }
        // The child is offered the reader's size and placed at the reader's origin at whatever
        // size it returns, so a smaller child sits top leading, not centred.
        const CGSize contentSize = childNodes.front()->sizeThatFits({size.width, size.height});
        placeChild(*childNodes.front(), {frame().origin, contentSize});
    }

private:
    // The size the child was last built for; empty before the first placement and after every
    // update or refresh.
    std::optional<CGSize> builtFor;
};

std::unique_ptr<detail::Node> GeometryReaderDescription::makeNode(detail::ViewGraph& graph) const
{
    return std::make_unique<GeometryReaderNode>(graph);
}

} // namespace

GeometryReader::GeometryReader(std::function<View(const GeometryProxy&)> content)
    : View(std::make_shared<const GeometryReaderDescription>(std::move(content)))
{}

} // namespace SwiftUI

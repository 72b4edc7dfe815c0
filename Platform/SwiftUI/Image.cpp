/*
 * Implements Image as a leaf node that looks its picture up by name each time its content updates,
 * in the description's bundle or else the main bundle. It measures at the picture's own size, or,
 * when resizable, at the proposal with open dimensions taken from that size. It draws template
 * pictures in the environment's foreground colour when one is set. resizable makes a new
 * description with the flag set and leaves the receiver unchanged.
 */
#include "SwiftUI/Image.h"

#include "SwiftUI/detail/LeafNode.h"
#include "SwiftUI/detail/NodeDrawing.h"
#include "SwiftUI/detail/ViewDescription.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSImage.h"
#include "Foundation/Bundle.h"

namespace SwiftUI {

namespace {

class ImageDescription final : public detail::ViewDescription {
public:
    ImageDescription(std::string name, std::shared_ptr<Foundation::Bundle> bundle, bool isResizable)
        : name(std::move(name))
        , bundle(std::move(bundle))
        , isResizable(isResizable)
    {}
    std::unique_ptr<detail::Node> makeNode(detail::ViewGraph& graph) const override;

    std::string name;
    std::shared_ptr<Foundation::Bundle> bundle;
    bool isResizable;
};

class ImageNode final : public detail::LeafNode<ImageDescription> {
public:
    using LeafNode::LeafNode;

    CGSize measure(ProposedViewSize proposal) override
    {
        // A picture not found measures 0 by 0; resizable, it still takes whatever dimensions the
        // proposal gives.
        const CGSize size = image ? image->size() : CGSize{};
        // A resizable 32 by 16 picture offered width 100 and no height measures 100 by 16; not
        // resizable, it stays 32 by 16 whatever it is offered.
        return typedDescription().isResizable ? proposal.replacingUnspecifiedDimensions(size) : size;
    }

    void draw() const override
    {
        const detail::NodeDrawing drawing(*this);
        // Nothing is drawn when the drawing guard is false or no picture was found.
        if (!drawing || !image)
            return;
        // A template image takes the foreground colour, as text does.
        if (image->isTemplate() && environment().foregroundColor)
            image->draw(frame(), 1, AppKit::NSColor(environment().foregroundColor->resolve()));
        else
            image->draw(frame());
    }

    detail::NodeInfo info() const override { return {detail::NodeInfo::Role::image, typedDescription().name}; }

protected:
    void updateContent() override
    {
        const ImageDescription& description = typedDescription();
        const std::shared_ptr<Foundation::Bundle> bundle = description.bundle ? description.bundle : Foundation::Bundle::main();
        // With no bundle at all, including no main bundle, image stays null, so the node measures
        // zero and draws nothing.
        image = bundle ? AppKit::NSImage::named(description.name, *bundle) : nullptr;
    }

private:
    std::shared_ptr<AppKit::NSImage> image;
};

std::unique_ptr<detail::Node> ImageDescription::makeNode(detail::ViewGraph& graph) const
{
    return std::make_unique<ImageNode>(graph);
}

} // namespace

Image::Image(std::string name, std::shared_ptr<Foundation::Bundle> bundle)
    : View(std::make_shared<const ImageDescription>(std::move(name), std::move(bundle), false))
{}

Image Image::resizable() const
{
    // The cast holds because each Image is made by one of the constructors here, all of which
    // build an ImageDescription.
    const auto& picture = static_cast<const ImageDescription&>(*description());
    return Image(View(std::make_shared<const ImageDescription>(picture.name, picture.bundle, true)));
}

} // namespace SwiftUI

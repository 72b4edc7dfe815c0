#include "SwiftUI/View.h"

#include "SwiftUI/Transaction.h"
#include "SwiftUI/detail/Modifier.h"
#include "SwiftUI/detail/ViewGraph.h"

#include "AppKit/NSAnimation.h"

#include <memory>
#include <optional>

namespace SwiftUI {

namespace {

using CoreGraphics::CGAffineTransform;
using detail::ModifierNode;

struct GeometryEffectParameters {
    CGFloat animatableData;
    std::function<ProjectionTransform(CGFloat animatableData, CGSize size)> effectValue;
};

// Shows the content through the effect's transform, at the value it shows now: a new value made
// in an animated transaction is run to from the one shown, frame by frame.
class GeometryEffectNode final : public ModifierNode<GeometryEffectParameters, GeometryEffectNode> {
public:
    using ModifierNode::ModifierNode;

    // One frame of a running change: the value to show.
    void show(CGFloat value)
    {
        shown = value;
        graph.invalidate(*this);
    }

protected:
    void updateContent() override
    {
        ModifierNode::updateContent();
        const CGFloat wanted = parameters().animatableData;
        if (shown && wanted == target)
            return;
        const Transaction& transaction = Transaction::current();
        if (shown && transaction.animation && !transaction.disablesAnimations) {
            running = std::make_shared<Run>(transaction.animation->duration, *this, *shown, wanted);
            running->startAnimation();
        } else {
            running = nullptr;
            shown = wanted;
        }
        target = wanted;
    }

    void placeChildren() override
    {
        const CGRect bounds = frame();
        const ProjectionTransform effect = parameters().effectValue(*shown, bounds.size);
        // The effect works in the content's own space, whose origin is the frame's top left.
        const CGAffineTransform transform = CGAffineTransform::translation(-bounds.minX(), -bounds.minY())
                                                .concatenating({effect.m11, effect.m12, effect.m21, effect.m22, effect.m31, effect.m32})
                                                .concatenating(CGAffineTransform::translation(bounds.minX(), bounds.minY()))
                                                .concatenating(transformToHost());
        content().place(bounds, transform, opacity());
    }

private:
    // A change of the value, from where it was to the new one, evenly in time.
    class Run final : public AppKit::NSAnimation {
    public:
        Run(double duration, GeometryEffectNode& node, CGFloat from, CGFloat to)
            : NSAnimation(duration), node(node), from(from), to(to)
        {}
        void setCurrentProgress(double progress) override
        {
            node.show(from + (to - from) * progress);
        }

    private:
        GeometryEffectNode& node; // which holds the run
        CGFloat from;
        CGFloat to;
    };

    std::optional<CGFloat> shown;
    CGFloat target = 0;
    std::shared_ptr<Run> running;
};

} // namespace

View View::geometryEffect(CGFloat animatableData, std::function<ProjectionTransform(CGFloat, CGSize)> effectValue) const
{
    return detail::modified<GeometryEffectNode>(*this, GeometryEffectParameters{animatableData, std::move(effectValue)});
}

} // namespace SwiftUI

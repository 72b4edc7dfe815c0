/*
 * Scopes the current graphics context to one node's drawing. The constructor saves the state,
 * applies the node's host transform and multiplies in its opacity, and the destructor restores the
 * state.
 */
#include "SwiftUI/detail/NodeDrawing.h"

#include "SwiftUI/detail/Node.h"

#include "AppKit/NSGraphicsContext.h"

namespace SwiftUI::detail {

NodeDrawing::NodeDrawing(const Node& node)
    : graphics(AppKit::NSGraphicsContext::current())
{
    if (!graphics)
        return;
    CoreGraphics::CGContext& cg = graphics->cgContext();
    cg.saveGState();
    cg.concatenate(node.transformToHost());
    // Opacity multiplies onto the context's current alpha, so nested drawings compound. For
    // example, 0.5 inside 0.5 draws at 0.25.
    cg.setAlpha(cg.state().alpha * node.opacity());
}

NodeDrawing::~NodeDrawing()
{
    if (graphics)
        graphics->cgContext().restoreGState();
}

// A current context must exist, which the bool conversion checks.
CoreGraphics::CGContext& NodeDrawing::context() const { return graphics->cgContext(); }

} // namespace SwiftUI::detail

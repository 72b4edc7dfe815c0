/*
 * Places and draws represented AppKit views for their nodes, and holds a controller's view in a
 * container that keeps it filling the frame and reports appearance changes to the controller.
 */
#include "SwiftUI/detail/RepresentedViews.h"

#include "SwiftUI/detail/Node.h"
#include "SwiftUI/detail/NodeDrawing.h"

#include "AppKit/NSGraphicsContext.h"

namespace SwiftUI::detail {

// For example, frame (10, 20, 100, 30) with insets left 2, right 2, top 1 and bottom 3 gives (8,
// 19, 104, 34).
CoreGraphics::CGRect representedViewFrame(const Node& node, const AppKit::NSView& view)
{
    const CoreGraphics::CGRect frame = node.frame();
    const AppKit::NSEdgeInsets insets = view.alignmentRectInsets();
    // The node's space runs down: the top inset reaches up.
    return {{frame.origin.x - insets.left, frame.origin.y - insets.top},
            {frame.size.width + insets.left + insets.right, frame.size.height + insets.top + insets.bottom}};
}

void drawRepresentedView(const Node& node, AppKit::NSView& view)
{
    // The node's transform and opacity stay applied until this function returns. Without a current
    // context nothing is drawn.
    const NodeDrawing drawing(node);
    if (!drawing)
        return;
    CoreGraphics::CGContext& context = drawing.context();
    const CoreGraphics::CGRect frame = representedViewFrame(node, view);
    // The hosting view's space runs down; a view draws from its bottom left, up.
    context.saveGState();
    // Moving the origin to the frame's bottom-left and flipping y lets the view draw upward from
    // there and land inside the frame.
    context.translateBy(frame.minX(), frame.maxY());
    context.scaleBy(1, -1);
    view.displayRectIgnoringOpacity(view.bounds(), AppKit::NSGraphicsContext::current());
    context.restoreGState();
}

ControllerContainerView::ControllerContainerView(std::shared_ptr<AppKit::NSViewController> viewController)
    : controller(std::move(viewController))
{
}

void ControllerContainerView::setFrame(CoreGraphics::CGRect frame)
{
    NSView::setFrame(frame);
    // The controller's view always fills the container, at its bounds.
    controller->view()->setFrame(bounds());
}

void ControllerContainerView::viewWillMoveToWindow(AppKit::NSWindow* newWindow)
{
    // Will-appear is sent only while the controller has not yet appeared, so a move between
    // windows sends nothing.
    if (newWindow && !appeared)
        controller->viewWillAppear();
}

void ControllerContainerView::viewDidMoveToWindow()
{
    // The appeared flag makes each call happen once per change: did-appear on entering a window,
    // did-disappear on leaving one.
    if (window() && !appeared) {
        appeared = true;
        controller->viewDidAppear();
    } else if (!window() && appeared) {
        appeared = false;
        controller->viewDidDisappear();
    }
}

} // namespace SwiftUI::detail

#include "SwiftUI/detail/RepresentedViews.h"

#include "SwiftUI/detail/Node.h"
#include "SwiftUI/detail/NodeDrawing.h"

#include "AppKit/NSGraphicsContext.h"

namespace SwiftUI::detail {

void drawRepresentedView(const Node& node, AppKit::NSView& view)
{
    const NodeDrawing drawing(node);
    if (!drawing)
        return;
    CoreGraphics::CGContext& context = drawing.context();
    const CoreGraphics::CGRect frame = node.frame();
    // The hosting view's space runs down; a view draws from its bottom left, up.
    context.saveGState();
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
    controller->view()->setFrame(bounds());
}

void ControllerContainerView::viewWillMoveToWindow(AppKit::NSWindow* newWindow)
{
    if (newWindow && !appeared)
        controller->viewWillAppear();
}

void ControllerContainerView::viewDidMoveToWindow()
{
    if (window() && !appeared) {
        appeared = true;
        controller->viewDidAppear();
    } else if (!window() && appeared) {
        appeared = false;
        controller->viewDidDisappear();
    }
}

} // namespace SwiftUI::detail

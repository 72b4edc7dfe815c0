#pragma once

#include "AppKit/NSView.h"
#include "AppKit/NSViewController.h"

#include <memory>

namespace SwiftUI::detail {

class Node;

// Where a represented AppKit view lies for the node's frame, in the node's space: layout places the
// view's alignment rect, so the view reaches out beyond it by its alignment insets (its intrinsic
// size leaves them out).
CoreGraphics::CGRect representedViewFrame(const Node& node, const AppKit::NSView& view);

// Draws a represented AppKit view (and its subviews) at its frame for the node, with the node's
// transform and opacity, into the current graphics context: the hosting view draws its
// represented views in the hierarchy's order, so content in front of one covers it.
void drawRepresentedView(const Node& node, AppKit::NSView& view);

// Holds a represented controller's view, filling it, and tells the controller of its appearance
// as the hosting view goes into a window and leaves it.
class ControllerContainerView final : public AppKit::NSView {
public:
    explicit ControllerContainerView(std::shared_ptr<AppKit::NSViewController> controller);

    void setFrame(CoreGraphics::CGRect frame) override;
    void viewWillMoveToWindow(AppKit::NSWindow* newWindow) override;
    void viewDidMoveToWindow() override;

private:
    std::shared_ptr<AppKit::NSViewController> controller;
    bool appeared = false;
};

} // namespace SwiftUI::detail

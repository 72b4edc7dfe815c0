/*
 * Shows a view controller's view in a borderless child window placed beside a rectangle of another
 * view, on a panel drawn by a private frame view. showRelativeToRect makes the window on the first
 * show and afterwards only moves it, moving it to a new parent if the view's window changed.
 * setContentSize resizes a shown window in place. close detaches the controller's view and drops
 * the window, so isShown turns false and the next show builds a new window.
 */
#include "AppKit/NSPopover.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSGraphicsContext.h"

#include "Foundation/MainActor.h"

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

namespace {

// The popover's own frame: a rounded panel in its appearance's colours, which holds the content
// view over its whole bounds.
class PopoverFrameView final : public NSView {
public:
    explicit PopoverFrameView(bool dark) : dark(dark) {}

    void drawRect(CGRect) override
    {
        CoreGraphics::CGContext& cg = NSGraphicsContext::current()->cgContext();
        CoreGraphics::CGMutablePath panel;
        // Inset by half a point so a one-point outline, centred on the path, stays inside the
        // bounds instead of losing its outer half.
        panel.addRoundedRect(bounds().insetBy(0.5, 0.5), cornerRadius, cornerRadius);
        cg.setFillColor(dark ? CoreGraphics::CGColor(0.17, 0.17, 0.18, 0.97) : CoreGraphics::CGColor(0.96, 0.96, 0.96, 0.97));
        cg.beginPath();
        cg.addPath(panel);
        cg.fillPath();
        cg.setStrokeColor(dark ? CoreGraphics::CGColor(1, 1, 1, 0.18) : CoreGraphics::CGColor(0, 0, 0, 0.18));
        cg.beginPath();
        cg.addPath(panel);
        cg.strokePath();
    }
    void setFrame(CGRect frame) override
    {
        NSView::setFrame(frame);
        // The controller's view is the subview here; it is made to fill the panel each time the
        // frame changes.
        for (const auto& content : subviews())
            content->setFrame(bounds());
    }

private:
    static constexpr CGFloat cornerRadius = 6;
    bool dark;
};

bool isDark(const std::optional<NSAppearanceName>& appearance)
{
    // Only the dark name counts as dark; any other name, chosen or taken from the application,
    // gets the light panel.
    const NSAppearanceName name = appearance.value_or(NSApplication::shared()->effectiveAppearance());
    return name == NSAppearanceNameDarkAqua;
}

} // namespace

void NSPopover::setContentSize(CoreGraphics::CGSize contentSize)
{
    size = contentSize;
    if (shownWindow)
        shownWindow->setFrame({shownWindow->frame().origin, size}, true);
}

void NSPopover::showRelativeToRect(CGRect rect, NSView& view, NSRectEdge preferredEdge)
{
    Foundation::MainActor::assertIsolated("AppKit/NSPopover");
    const auto parent = view.window();
    if (!parent || !controller)
        return;
    // The rectangle on the screen (y up), and which of its sides the edge names there.
    const CGRect anchor = parent->convertToScreen(view.convert(rect, nullptr));
    const bool flipped = view.isFlipped();
    CoreGraphics::CGPoint origin;
    switch (preferredEdge) {
    case NSRectEdge::maxY:
    case NSRectEdge::minY: {
        // Max y is the top of an unflipped view but the bottom of a flipped one, while the screen
        // is y up. E.g. with anchor y from 300 to 320 and height 80, above puts the origin at 320
        // and below at 220. Either way it is centred: anchor x from 100 to 200 and width 60 give x
        // 120.
        const bool above = (preferredEdge == NSRectEdge::maxY) != flipped;
        origin = {anchor.midX() - size.width / 2, above ? anchor.maxY() : anchor.minY() - size.height};
        break;
    }
    case NSRectEdge::maxX:
    case NSRectEdge::minX:
        origin = {preferredEdge == NSRectEdge::maxX ? anchor.maxX() : anchor.minX() - size.width, anchor.midY() - size.height / 2};
        break;
    }
    if (!shownWindow) {
        shownWindow = std::make_shared<NSWindow>(CGRect{origin, size}, NSWindowStyleMask::borderless);
        shownWindow->setAppearance(chosenAppearance);
        auto frameView = std::make_shared<PopoverFrameView>(isDark(chosenAppearance));
        frameView->addSubview(controller->view());
        shownWindow->setContentView(frameView);
    } else {
        shownWindow->setFrame({origin, size}, true);
    }
    // Showing against a view in another window moves the child window over to that window.
    if (shownWindow->parentWindow() != parent) {
        if (const auto old = shownWindow->parentWindow())
            old->removeChildWindow(*shownWindow);
        parent->addChildWindow(shownWindow);
    }
}

void NSPopover::close()
{
    Foundation::MainActor::assertIsolated("AppKit/NSPopover");
    if (!shownWindow)
        return;
    if (const auto parent = shownWindow->parentWindow())
        parent->removeChildWindow(*shownWindow);
    // Taken out of the frame view so that the next show can place it in a new one.
    controller->view()->removeFromSuperview();
    shownWindow->setContentView(nullptr);
    shownWindow.reset();
}

void NSPopover::performClose(const std::shared_ptr<NSObject>&) { close(); }

} // namespace AppKit

#pragma once

#include "AppKit/NSAppearance.h"
#include "AppKit/NSResponder.h"
#include "AppKit/NSViewController.h"
#include "AppKit/NSWindow.h"

#include "CoreGraphics/CGRect.h"

#include <memory>
#include <optional>

namespace AppKit {

// An edge of a rectangle, in the space of the view it belongs to: max y is the top of an
// unflipped view and the bottom of a flipped one.
enum class NSRectEdge { minX = 0, minY = 1, maxX = 2, maxY = 3 };

// Who closes a popover: its owner alone (application-defined), or also a click outside.
enum class NSPopoverBehavior { applicationDefined = 0, transient = 1, semitransient = 2 };

// Content shown next to a view in a borderless child window of the view's window, of the content
// size, just outside the given edge of a rectangle of the view and centred along it, on a rounded
// panel in the popover's appearance (the application's when it has none). It stays
// where it was shown until it is shown again or closed; this layer closes it only when asked.
// Main thread.
class NSPopover : public NSResponder {
public:
    const std::shared_ptr<NSViewController>& contentViewController() const { return controller; }
    void setContentViewController(std::shared_ptr<NSViewController> viewController) { controller = std::move(viewController); }
    // Points; a shown popover takes the new size at once, its origin where it was.
    CoreGraphics::CGSize contentSize() const { return size; }
    void setContentSize(CoreGraphics::CGSize contentSize);
    NSPopoverBehavior behavior() const { return popoverBehavior; }
    void setBehavior(NSPopoverBehavior behavior) { popoverBehavior = behavior; }
    // Stored: showing and closing happen at once.
    bool animates() const { return animated; }
    void setAnimates(bool animates) { animated = animates; }
    // The look of the popover's window; none takes the application's.
    const std::optional<NSAppearanceName>& appearance() const { return chosenAppearance; }
    void setAppearance(std::optional<NSAppearanceName> appearance) { chosenAppearance = std::move(appearance); }

    bool isShown() const { return shownWindow != nullptr; }
    // The child window while shown; null otherwise.
    const std::shared_ptr<NSWindow>& window() const { return shownWindow; }

    // Shows (or moves) the popover next to the rectangle, in the view's space, at the edge.
    // Nothing happens for a view outside a window.
    virtual void showRelativeToRect(CoreGraphics::CGRect rect, NSView& view, NSRectEdge preferredEdge);
    virtual void close();
    // Closes it as a user's action would; the sender is who asked.
    virtual void performClose(const std::shared_ptr<NSObject>& sender);

private:
    std::shared_ptr<NSViewController> controller;
    CoreGraphics::CGSize size;
    NSPopoverBehavior popoverBehavior = NSPopoverBehavior::applicationDefined;
    bool animated = false;
    std::optional<NSAppearanceName> chosenAppearance;
    std::shared_ptr<NSWindow> shownWindow;
};

} // namespace AppKit

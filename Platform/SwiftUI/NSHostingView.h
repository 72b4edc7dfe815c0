#pragma once

#include "SwiftUI/View.h"
#include "SwiftUI/detail/EventRouter.h"

#include "AppKit/NSView.h"

#include <memory>
#include <string>

namespace AppKit {
class NSEvent;
}

namespace CoreGraphics {
class CGBitmapContext;
}

namespace SwiftUI {

namespace detail {
class ViewGraph;
}

// Shows a view hierarchy in a window: keeps it up to date, lays the root view out in its bounds
// (offered the bounds' size, centred), draws it, and routes the window's mouse and key events
// into it. Its own space is flipped: origin at its top left, y down, in points. Main thread.
class NSHostingView : public AppKit::NSView {
public:
    explicit NSHostingView(View rootView);
    ~NSHostingView() override;
    NSHostingView(const NSHostingView&) = delete;
    NSHostingView& operator=(const NSHostingView&) = delete;

    void setRootView(View rootView);

    // Lays the hierarchy out again at the new size.
    void setFrame(CGRect frame) override;
    bool isFlipped() const override { return true; }
    // It takes the keyboard when clicked, for the text fields inside.
    bool acceptsFirstResponder() const override { return true; }
    // While a text field is inside.
    bool editsText() const override;
    // Arriving along its window's key view loop (Tab, a window shown key), the keyboard goes on to
    // the first text field inside, or the last going backwards; a click leaves it to the view
    // clicked.
    bool becomeFirstResponder() override;
    // Draws the hierarchy as its window draws it.
    void drawRect(CGRect dirtyRect) override;
    // The size the root view takes when offered nothing in particular: its ideal size.
    CGSize fittingSize() const override;

    // Brings the hierarchy up to date and lays it out, and marks for display what looks
    // different. The view does it by itself after each event, and on the main queue whenever
    // something it shows changes or its size does.
    void layoutSubtreeIfNeeded();
    bool needsLayout() const { return layoutPending || viewGraph->needsUpdate(); }
    // Draws into the current graphics context, which is flipped and has its origin at the view's
    // top left.
    void draw() const;
    // The view as it is drawn now, in pixels at `scale` pixels per point.
    std::shared_ptr<CoreGraphics::CGBitmapContext> bitmap(CGFloat scale = 1);
    // Writes the view as it is drawn now as a PNG file, at `scale` pixels per point; false when
    // it cannot.
    bool writePNG(const std::string& path, CGFloat scale = 1);

    // Events from the window, located in window coordinates. The modifier keys each carries
    // become the current ones (NSEvent::modifierFlags()) as it is handled. A key that nothing
    // inside takes goes on to the next responder.
    void mouseDown(const AppKit::NSEvent& event) override;
    void mouseDragged(const AppKit::NSEvent& event) override;
    void mouseUp(const AppKit::NSEvent& event) override;
    void keyDown(const AppKit::NSEvent& event) override;
    void keyUp(const AppKit::NSEvent& event) override;
    // The window stopped sending the view the mouse before the button came up: the click does
    // not count, and a drag ends where it was.
    void cancelMouseTracking();
    // The view stops being its window's first responder: no text field inside keeps the focus.
    bool resignFirstResponder() override;

    // How menus inside pop up and report the item chosen: through the process's menu driver
    // unless another is set (none set, a menu chooses nothing).
    void setMenuPresenter(detail::EventRouter::MenuPresenter presenter);

    // The retained hierarchy, for the test harness.
    const detail::ViewGraph& graph() const { return *viewGraph; }

protected:
    // Its subviews are the represented AppKit views, which the hierarchy draws in its own order.
    bool drawsSubviewItself(const AppKit::NSView&) const override { return true; }

private:
    void setNeedsLayout();
    std::optional<std::size_t> popUpMenu(const std::vector<std::string>& titles, CGPoint point);
    CGPoint hostPoint(const AppKit::NSEvent& event) const;
    // Whether the hierarchy took the key.
    bool keyEvent(const AppKit::NSEvent& event);

    std::unique_ptr<detail::ViewGraph> viewGraph;
    detail::EventRouter router;
    bool layoutPending = false;
    bool layoutScheduled = false;
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
};

} // namespace SwiftUI

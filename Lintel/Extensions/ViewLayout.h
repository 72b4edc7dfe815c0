#pragma once

#include "AppKit/NSBox.h"
#include "AppKit/NSEdgeInsets.h"
#include "AppKit/NSView.h"

#include <concepts>
#include <memory>
#include <string>

namespace Lintel {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

// Pins the view's four edges to another view's, inset by `insets` (positive insets move the edges
// inwards), and makes the view follow its constraints. Nothing happens without another view.
void pinEdges(AppKit::NSView& view, AppKit::NSView* to, const AppKit::NSEdgeInsets& insets = {});

// The view, now placed by its constraints.
template <std::derived_from<AppKit::NSView> View>
std::shared_ptr<View> usingAutoLayout(std::shared_ptr<View> view)
{
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    return view;
}

// A new view of the class with a zero frame, placed by its constraints.
template <std::derived_from<AppKit::NSView> View = AppKit::NSView>
std::shared_ptr<View> autoLayout()
{
    return usingAutoLayout(std::make_shared<View>());
}

// A new view of the class with the frame and user-interface identifier.
template <std::derived_from<AppKit::NSView> View = AppKit::NSView>
std::shared_ptr<View> makeView(CGRect frame, std::string identifier)
{
    auto view = std::make_shared<View>(frame);
    view->setIdentifier(std::move(identifier));
    return view;
}

// One device pixel in points on the view's window; 1 outside a window.
CGFloat onePixel(const AppKit::NSView& view);

// Turns the bounds by -1 degree and back, which leaves them as they were.
void nudgeBounds(AppKit::NSView& view);

// A 50 by 1 separator line at the origin.
std::shared_ptr<AppKit::NSBox> separator();

// A plain view of zero frame that gives way in both orientations (hugging and compression
// resistance 50).
std::shared_ptr<AppKit::NSView> spacer();

} // namespace Lintel

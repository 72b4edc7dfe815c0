#pragma once

#include "AppKit/NSView.h"

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace Lintel {

using ViewTest = std::function<bool(const AppKit::NSView&)>;

// Every view below the view that passes the test: first the direct subviews that pass, in order,
// then, for each direct subview in order, the same search below it.
std::vector<std::shared_ptr<AppKit::NSView>> subviews(const AppKit::NSView& view, const ViewTest& where);

// The first view of subviews(where:); null when none passes.
std::shared_ptr<AppKit::NSView> firstSubview(const AppKit::NSView& view, const ViewTest& where);

// The nearest superview that passes the test; null when none does.
AppKit::NSView* firstAncestor(const AppKit::NSView& view, const ViewTest& where);

// The nearest superview of the class; null when none is.
template <std::derived_from<AppKit::NSView> View>
View* firstAncestor(const AppKit::NSView& view)
{
    return dynamic_cast<View*>(
        firstAncestor(view, [](const AppKit::NSView& ancestor) { return dynamic_cast<const View*>(&ancestor) != nullptr; }));
}

void removeAllSubviews(AppKit::NSView& view);

// Links the views into a closed Tab loop, each to the next and the last to the first.
void chainKeyViews(const std::vector<std::shared_ptr<AppKit::NSView>>& views);

// Whether the view has the keyboard in its window: it is the first responder, or it is a control
// (a text field) whose current field editor is.
bool isFirstResponder(const AppKit::NSView& view);

} // namespace Lintel

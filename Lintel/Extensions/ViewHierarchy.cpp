/*
 * Walks an AppKit view hierarchy: searches below a view or up its superview chain for views that
 * pass a test, empties a view, links views into a key-view loop, and tells whether a view has
 * focus. subviews, firstSubview and firstAncestor assert the main actor; the other functions do
 * not.
 */
#include "Lintel/Extensions/ViewHierarchy.h"

#include "AppKit/NSControl.h"
#include "AppKit/NSText.h"
#include "AppKit/NSWindow.h"

#include "Foundation/MainActor.h"

namespace Lintel {

namespace {

void collect(const AppKit::NSView& view, const ViewTest& where, std::vector<std::shared_ptr<AppKit::NSView>>& found)
{
    // A view's direct children are all tested before any of their descendants: with A holding B
    // and C, and B holding D, the order is B, C, D. The starting view itself is never tested.
    for (const auto& subview : view.subviews()) {
        if (where(*subview))
            found.push_back(subview);
    }
    for (const auto& subview : view.subviews())
        collect(*subview, where, found);
}

} // namespace

std::vector<std::shared_ptr<AppKit::NSView>> subviews(const AppKit::NSView& view, const ViewTest& where)
{
    Foundation::MainActor::assertIsolated("Lintel/NSView");
    std::vector<std::shared_ptr<AppKit::NSView>> found;
    collect(view, where, found);
    return found;
}

std::shared_ptr<AppKit::NSView> firstSubview(const AppKit::NSView& view, const ViewTest& where)
{
    // The whole hierarchy is searched before the first match is taken.
    const auto found = subviews(view, where);
    return found.empty() ? nullptr : found.front();
}

AppKit::NSView* firstAncestor(const AppKit::NSView& view, const ViewTest& where)
{
    Foundation::MainActor::assertIsolated("Lintel/NSView");
    // Starts at the superview, so the view itself is never returned; the pointer does not own the
    // ancestor.
    for (AppKit::NSView* ancestor = view.superview(); ancestor != nullptr; ancestor = ancestor->superview()) {
        if (where(*ancestor))
            return ancestor;
    }
    return nullptr;
}

void removeAllSubviews(AppKit::NSView& view)
{
    // The list is read again each pass because every removal changes it; views go from the last
    // one back.
    while (!view.subviews().empty())
        view.subviews().back()->removeFromSuperview();
}

void chainKeyViews(const std::vector<std::shared_ptr<AppKit::NSView>>& views)
{
    // The last view links back to the first, closing the loop; a single view links to itself, and
    // an empty list does nothing.
    for (std::size_t index = 0; index < views.size(); ++index)
        views[index]->setNextKeyView(views[(index + 1) % views.size()]);
}

bool isFirstResponder(const AppKit::NSView& view)
{
    const auto window = view.window();
    if (!window)
        return false;
    const auto responder = window->firstResponder();
    // Compared by object identity.
    if (responder.get() == &view)
        return true;
    // A control whose text is being edited has it while its field editor does.
    const auto* control = dynamic_cast<const AppKit::NSControl*>(&view);
    if (control == nullptr)
        return false;
    const auto editor = control->currentEditor();
    // A null editor never matches, even when the window has no first responder.
    return editor != nullptr && editor == responder;
}

} // namespace Lintel

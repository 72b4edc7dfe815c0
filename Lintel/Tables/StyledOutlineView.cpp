/*
 * Subclasses the platform outline view for four things. It reads its background from an outline
 * view style, dresses disclosure buttons in the library's images, asks a delegate that adopts
 * StyledOutlineViewDelegate for each item's context menu, and expands an item without animation.
 * classStyle returns a fresh default style on each call, so the background colour is read anew at
 * every move.
 */
#include "Lintel/Tables/StyledOutlineView.h"

#include "Lintel/Styles/LintelResources.h"

#include "AppKit/NSAnimationContext.h"
#include "AppKit/NSButton.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSScrollView.h"
#include "Foundation/MainActor.h"

namespace Lintel {

namespace {

constexpr std::string_view sourceFile = "Lintel/StyledOutlineView";

} // namespace

StyledControlState StyledOutlineView::controlState() const
{
    return viewControlState(isEnabled(), isHighlighted());
}

void StyledOutlineView::applyBackground()
{
    const auto color = classStyle()->backgroundColor();
    setBackgroundColor(color);
    // A view outside any scroll view colours only itself.
    if (AppKit::NSScrollView* scrollView = enclosingScrollView())
        scrollView->setBackgroundColor(color);
}

void StyledOutlineView::viewWillMoveToSuperview(AppKit::NSView* newSuperview)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    NSOutlineView::viewWillMoveToSuperview(newSuperview);
    applyBackground();
}

void StyledOutlineView::viewDidMoveToSuperview()
{
    Foundation::MainActor::assertIsolated(sourceFile);
    NSOutlineView::viewDidMoveToSuperview();
    // Before the move the enclosing scroll view is the old one: the first move into a scroll view
    // would leave it with the default background below the last row.
    applyBackground();
}

std::shared_ptr<AppKit::NSView> StyledOutlineView::makeViewWithIdentifier(const std::string& identifier)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    auto view = NSOutlineView::makeViewWithIdentifier(identifier);
    auto* button = dynamic_cast<AppKit::NSButton*>(view.get());
    // Any other identifier, or a view that is not a button, comes back as the base made it.
    if (identifier != AppKit::NSOutlineViewDisclosureButtonKey || !button)
        return view;
    if (AppKit::NSButtonCell* cell = button->buttonCell())
        cell->setShowsStateBy(AppKit::NSContentsCellMask);
    button->setImage(AppKit::NSImage::named(ImageResources::organiserIconDisclose()));
    button->setAlternateImage(AppKit::NSImage::named(ImageResources::organiserIconDiscloseOpen()));
    button->setTag(disclosureButtonTag);
    return view;
}

std::shared_ptr<AppKit::NSMenu> StyledOutlineView::menuForEvent(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // Converts window coordinates to the view's; a point below the last row has no item, so no
    // menu.
    const AppKit::NSOutlineViewItem clicked = item(rowAtPoint(convertPoint(event.locationInWindow(), nullptr)));
    if (!clicked)
        return nullptr;
    auto* menus = dynamic_cast<StyledOutlineViewDelegate*>(delegate().get());
    return menus ? menus->menuForItem(*this, clicked) : nullptr;
}

void StyledOutlineView::expandItemWithoutAnimation(const AppKit::NSOutlineViewItem& item)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    if (isItemExpanded(item) || !isExpandable(item))
        return;
    // A zero-length group, so that the row opens at once; the children keep their own state.
    AppKit::NSAnimationContext::beginGrouping();
    // The zero duration applies inside this group only; endGrouping must follow to close it.
    AppKit::NSAnimationContext::currentContext().setDuration(0);
    expandItem(item);
    AppKit::NSAnimationContext::endGrouping();
}

} // namespace Lintel

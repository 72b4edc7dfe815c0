/*
 * Three container views: a flipped plain view, a flipped view that fills its bounds with a
 * background colour from a style shared by every such view, and a split view whose divider takes
 * no space and draws nothing.
 */
#include "Lintel/Tables/ContainerViews.h"

#include "AppKit/NSGraphicsContext.h"
#include "Foundation/MainActor.h"

namespace Lintel {

namespace {

// One style for every StyledFlippedView, made lazily on the first read. setStyle assigns through
// this reference, so setting null makes the next read create a new default.
std::shared_ptr<BaseStyle>& sharedFlippedStyle()
{
    static std::shared_ptr<BaseStyle> shared;
    if (!shared)
        shared = std::make_shared<BaseStyle>();
    return shared;
}

} // namespace

bool FlippedView::isFlipped() const
{
    Foundation::MainActor::assertIsolated("Lintel/FlippedView");
    return true;
}

StyledFlippedView::StyledFlippedView(CoreGraphics::CGRect frame) : NSView(frame)
{
    Foundation::MainActor::assertIsolated("Lintel/StyledFlippedView");
    setTranslatesAutoresizingMaskIntoConstraints(false);
    // The colour is read from the style only here, so a later style change reaches only views made
    // after it.
    background = style()->backgroundColor();
}

std::shared_ptr<BaseStyle> StyledFlippedView::style() { return sharedFlippedStyle(); }

void StyledFlippedView::setStyle(std::shared_ptr<BaseStyle> style) { sharedFlippedStyle() = std::move(style); }

bool StyledFlippedView::isFlipped() const
{
    Foundation::MainActor::assertIsolated("Lintel/StyledFlippedView");
    return true;
}

void StyledFlippedView::drawRect(CoreGraphics::CGRect)
{
    // With no colour nothing is drawn, and whatever lies behind the view shows.
    if (!background)
        return;
    background->setFill();
    // Fills the whole bounds, not just the dirty rectangle.
    AppKit::NSGraphicsContext::current()->cgContext().fill(bounds());
}

CoreGraphics::CGFloat NoDividerSplitView::dividerThickness() const
{
    Foundation::MainActor::assertIsolated("Lintel/NoDividerSplitView");
    return 0;
}

std::shared_ptr<AppKit::NSColor> NoDividerSplitView::dividerColor() const
{
    Foundation::MainActor::assertIsolated("Lintel/NoDividerSplitView");
    return AppKit::NSColor::clear();
}

// Does nothing beyond the check, so no divider appears.
void NoDividerSplitView::drawDividerInRect(CoreGraphics::CGRect) { Foundation::MainActor::assertIsolated("Lintel/NoDividerSplitView"); }

} // namespace Lintel

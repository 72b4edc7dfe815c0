/*
 * Base for the library's styled buttons. initWithFrame records an optional fixed width and turns
 * off the cell's own highlighting. The intrinsic size comes from the bezel image less the
 * alignment insets. Drawing adds a focus ring when the button has the keyboard in a key window.
 * flashForSecondaryClick lets subclasses react to right-clicks and Control-clicks.
 */
#include "Lintel/Controls/StyledButton.h"

#include "Lintel/Controls/FocusRing.h"
#include "Lintel/Controls/detail/CellDrawing.h"

#include "AppKit/NSEvent.h"
#include "AppKit/NSImage.h"
#include "Foundation/MainActor.h"

#include <algorithm>

namespace Lintel {

using CoreGraphics::CGFloat;
using CoreGraphics::CGSize;

void StyledButton::initWithFrame(CoreGraphics::CGRect frame, std::optional<CGFloat> fixedWidth)
{
    Foundation::MainActor::assertIsolated("Lintel/StyledButton");
    // Held empty while the base initialiser runs, then set to the given width before configure.
    width.reset();
    NSButton::initWithFrame(frame);
    width = fixedWidth;
    configure();
}

void StyledButton::initWithFrame(CoreGraphics::CGRect frame) { StyledButton::initWithFrame(frame, std::nullopt); }

void StyledButton::configure()
{
    if (auto* cell = styledCell())
        cell->setHighlightsBy(AppKit::NSNoCellMask);
}

bool StyledButton::isSelected() const { return styledCell() && styledCell()->isSelected(); }

void StyledButton::setSelected(bool isSelected)
{
    Foundation::MainActor::assertIsolated("Lintel/StyledButton");
    if (auto* cell = styledCell())
        cell->setSelected(isSelected);
    setNeedsDisplay(true);
}

AppKit::NSEdgeInsets StyledButton::alignmentRectInsets() const
{
    Foundation::MainActor::assertIsolated("Lintel/StyledButton");
    // Uses the shared StyledButtonCell style, not the cell's own class style.
    return styledCell() ? StyledButtonCell::style()->alignmentRectInsets() : NSButton::alignmentRectInsets();
}

CGSize StyledButton::intrinsicContentSize() const
{
    Foundation::MainActor::assertIsolated("Lintel/StyledButton");
    const CGSize base = NSButton::intrinsicContentSize();
    // Example: base 60 x 22, no fixed width, bezel image 80 x 30 and insets top 6, left 5, bottom
    // 4, right 4 give max(60, 80) − 9 = 71 wide and 30 − 10 = 20 high. A fixed width of 50 gives
    // 41 wide.
    const CGFloat working = width.value_or(base.width);
    const auto* cell = styledCell();
    const auto image = cell && isBordered() ? cell->styledBezelImage() : nullptr;
    // Without a styled cell, a border or a bezel image, only the width can differ from the base
    // size.
    if (!image)
        return {working, base.height};
    const AppKit::NSEdgeInsets insets = alignmentRectInsets();
    return {std::max(working, width.value_or(image->size().width)) - insets.left - insets.right,
            image->size().height - insets.top - insets.bottom};
}

void StyledButton::drawRect(CoreGraphics::CGRect dirtyRect)
{
    Foundation::MainActor::assertIsolated("Lintel/StyledButton");
    NSButton::drawRect(dirtyRect);
    const auto* cell = styledCell();
    if (!cell || !showsFocusRing(*this))
        return;
    drawFocusRing(focusRingMaskBounds(), 1, *cell->styledFocusRingColor());
}

bool StyledButton::flashForSecondaryClick(const AppKit::NSEvent& event, const std::function<void()>& respond)
{
    // A right press counts as secondary, and so does a left press with Control. Any other event
    // returns false and is left untouched.
    const bool secondary = event.type() == AppKit::NSEventType::rightMouseDown ||
                           (event.type() == AppKit::NSEventType::leftMouseDown &&
                            (event.eventModifierFlags() & AppKit::NSEventModifierFlagControl) != 0);
    if (!secondary)
        return false;
    // The highlight wraps respond, so the button shows as pressed while it runs.
    highlight(true);
    respond();
    highlight(false);
    return true;
}

} // namespace Lintel

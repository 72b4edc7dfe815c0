/*
 * Implements the pull-down look-alike and its cell. The cell takes its title rectangle and drawn
 * title from the pop-up cell, inset and restyled. The button replaces the pop-up's mouse handling,
 * so a press only highlights and a release inside sends the action, while Space goes to
 * performClick. The title lives in a menu item set directly on the cell instead of the menu, and
 * the label is copied into the cell each time it is set. Intrinsic size and focus ring use the
 * same bezel and ring helpers as the styled pop-up button.
 */
#include "Lintel/Controls/StyledPopDownButton.h"

#include "Lintel/Controls/FocusRing.h"
#include "Lintel/Controls/StyledPopUpButtonCell.h"
#include "Lintel/Controls/detail/CellDrawing.h"
#include "Lintel/Styles/CellControlState.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSImage.h"
#include "Foundation/FatalError.h"
#include "Foundation/MainActor.h"


namespace Lintel {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

std::shared_ptr<StyledPopDownButtonCellStyle> StyledPopDownButtonCell::style()
{
    static const auto shared = std::make_shared<StyledPopDownButtonCellStyle>();
    return shared;
}

// The shared cell rule, with no selected flag of its own.
StyledControlState StyledPopDownButtonCell::controlState() const { return cellControlState(*this); }

CGRect StyledPopDownButtonCell::titleRectForBounds(CGRect rect) const
{
    Foundation::MainActor::assertIsolated(sourceFile());
    // The pop-up cell's own title rectangle is inset by the style's title insets, then centred on
    // the full bounds.
    const CGRect inset = detail::insetIntegral(NSPopUpButtonCell::titleRectForBounds(rect), classStyle()->titleEdgeInsets());
    return detail::centredVertically(inset, rect);
}

CGRect StyledPopDownButtonCell::drawTitle(const AppKit::NSAttributedString& title, CGRect frame, AppKit::NSView& view)
{
    Foundation::MainActor::assertIsolated(sourceFile());
    // The incoming attributes are dropped and only the whole string is kept; it is rebuilt with
    // the cell's label, in the 10-point system font, as the pop-up cell builds it.
    const auto text = detail::popUpTitle(title.wholeString(), styledTextColor(), label(), AppKit::NSColor::secondaryLabelColor(), *classStyle());
    return NSPopUpButtonCell::drawTitle(text, frame, view);
}

void StyledPopDownButton::initWithFrame(CGRect frame)
{
    Foundation::MainActor::assertIsolated("Lintel/StyledPopDownButton");
    // Cleared before the base initialiser makes the cell.
    buttonLabel.reset();
    // false makes the cell a pop-up, not a pull-down.
    NSPopUpButton::initWithFrame(frame, false);
    setFont(AppKit::NSFont::menuFont(11));
}

void StyledPopDownButton::initWithFrame(CGRect, bool)
{
    // The pulling-down initialiser stops the process; the one-argument initialiser is the only way
    // in.
    Foundation::unimplementedInitializer("init(frame:pullsDown:)", "Lintel.StyledPopDownButton");
}

void StyledPopDownButton::setLabel(std::optional<std::string> label)
{
    buttonLabel = std::move(label);
    // The field is stored even without a styled cell, but only a styled cell receives it.
    if (auto* cell = styledCell())
        cell->setLabel(buttonLabel);
}

std::string StyledPopDownButton::title() const
{
    const auto* cell = styledCell();
    // "" when there is no styled cell or it has no menu item.
    return cell && cell->menuItem() ? cell->menuItem()->title() : std::string();
}

void StyledPopDownButton::setTitle(std::string title)
{
    auto* cell = styledCell();
    if (!cell)
        return;
    // With this off, the cell shows its own item rather than the menu's selection; each call makes
    // a fresh item with no action and an empty key equivalent.
    cell->setUsesItemFromMenu(false);
    cell->setMenuItem(std::make_shared<AppKit::NSMenuItem>(std::move(title), std::nullopt, ""));
    setNeedsDisplay(true);
}

AppKit::NSEdgeInsets StyledPopDownButton::alignmentRectInsets() const
{
    return styledCell() ? StyledPopDownButtonCell::style()->alignmentRectInsets() : NSPopUpButton::alignmentRectInsets();
}

CGSize StyledPopDownButton::intrinsicContentSize() const
{
    Foundation::MainActor::assertIsolated("Lintel/StyledPopDownButton");
    const CGSize size = NSPopUpButton::intrinsicContentSize();
    const auto* cell = styledCell();
    if (!cell || !isBordered())
        return size;
    // Unbordered, or without a styled cell, the platform's size stands unchanged.
    return detail::sizedToBezel(size, cell->styledBezelImage(), alignmentRectInsets());
}

void StyledPopDownButton::drawRect(CGRect dirtyRect)
{
    Foundation::MainActor::assertIsolated("Lintel/StyledPopDownButton");
    NSPopUpButton::drawRect(dirtyRect);
    const auto* cell = styledCell();
    // The ring is drawn after the base drawing so it lands on top, and only with a styled cell
    // while showsFocusRing holds.
    if (!cell || !showsFocusRing(*this))
        return;
    drawFocusRing(focusRingMaskBounds(), 1, *cell->styledFocusRingColor());
}

void StyledPopDownButton::mouseDown(const AppKit::NSEvent&)
{
    Foundation::MainActor::assertIsolated("Lintel/StyledPopDownButton");
    // The pop-up's mouseDown is not called, so no menu opens; the press only highlights.
    highlight(true);
}

void StyledPopDownButton::mouseUp(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated("Lintel/StyledPopDownButton");
    highlight(false);
    // The window location is converted into the button's own coordinates before testing against
    // its bounds.
    const auto point = convertPoint(event.locationInWindow(), nullptr);
    // A release outside the bounds, or with no action set, sends nothing.
    if (bounds().contains(point) && action())
        AppKit::NSApplication::shared()->sendAction(*action(), target(), shared_from_this());
}

void StyledPopDownButton::keyDown(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated("Lintel/StyledPopDownButton");
    // Only a single space presses the button. Other keys go to NSButton::keyDown, skipping the
    // pop-up's own key handling, so no key opens the menu.
    if (event.characters() == " ")
        performClick();
    else
        NSButton::keyDown(event);
}

} // namespace Lintel

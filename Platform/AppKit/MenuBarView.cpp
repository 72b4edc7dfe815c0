/*
 * Draws the main menu's titles as a row of labels across a strip of fixed height, and opens the
 * submenu of a title that is clicked, or of the first title at F10. titleFrames lays the titles
 * out left to right, and drawRect, mouseDown and popUpMenu each compute it again, so the layout
 * always follows the menu's current items. popUpMenu keeps openMenu set only for the length of the
 * popUp call, and that is what lights a title's background in drawRect.
 */
#include "AppKit/MenuBarView.h"

#include "AppKit/NSBezierPath.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSMenu.h"
#include "AppKit/NSMenuItem.h"
#include "AppKit/NSString.h"

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

namespace {

// Space on each side of a title's text, inside its frame.
constexpr CGFloat titlePadding = 9;
// Where the first title's frame begins.
constexpr CGFloat leadingInset = 8;
// F10's character: the function keys' code points follow F1's at U+F704.
const std::string f10 = NSEvent::characters(static_cast<NSEventSpecialKey>(0xF70D));

NSStringAttributes titleAttributes(bool highlighted)
{
    // The two variants differ only in alpha, so text measured with either has the same size, and a
    // lit title keeps its frame.
    return {NSFont::systemFont(13), std::make_shared<NSColor>(1, 1, 1, highlighted ? 1.0 : 0.85)};
}

} // namespace

MenuBarView::MenuBarView(std::shared_ptr<NSMenu> mainMenu, CGFloat width)
    : NSView(CGRect{{}, {width, height}})
    , menu(std::move(mainMenu))
{}

std::vector<CGRect> MenuBarView::titleFrames() const
{
    std::vector<CGRect> frames;
    CGFloat x = leadingInset;
    for (const auto& item : menu->items()) {
        // For example, text 30 points wide gives a frame 48 wide: the first frame spans x 8 to 56,
        // and the next one starts at 56.
        const CGFloat width = NSString(item->title()).size(titleAttributes(false)).width + 2 * titlePadding;
        frames.push_back({{x, 0}, {width, height}});
        x += width;
    }
    return frames;
}

void MenuBarView::drawRect(CGRect)
{
    const std::vector<CGRect> frames = titleFrames();
    for (std::size_t index = 0; index < frames.size(); ++index) {
        // An empty openMenu equals no index, so nothing is lit while no menu is open.
        const bool open = openMenu == index;
        if (open) {
            NSColor(1, 1, 1, 0.18).setFill();
            // Inset 2 points across and 3 down, with corners of radius 4.
            NSBezierPath::bezierPathWithRoundedRect(frames[index].insetBy(2, 3), 4, 4)->fill();
        }
        const NSStringAttributes attributes = titleAttributes(open);
        const std::string& title = menu->items()[index]->title();
        const CGFloat lineHeight = NSString(title).size(attributes).height;
        // Centred vertically: with height 24 and a line height of 16, the text sits at y 4,
        // padding-right of the frame's left edge.
        NSString(title).draw({frames[index].minX() + titlePadding, (height - lineHeight) / 2}, attributes);
    }
}

void MenuBarView::mouseDown(const NSEvent& event)
{
    // A null view converts from the window's coordinates into this view's.
    const CGPoint point = convertPoint(event.locationInWindow(), nullptr);
    const std::vector<CGRect> frames = titleFrames();
    for (std::size_t index = 0; index < frames.size(); ++index)
        if (frames[index].contains(point))
            popUpMenu(index);
}

bool MenuBarView::performKeyEquivalent(const NSEvent& event)
{
    const NSEventModifierFlags modifiers = event.eventModifierFlags()
                                           & (NSEventModifierFlagShift | NSEventModifierFlagControl | NSEventModifierFlagOption
                                              | NSEventModifierFlagCommand);
    // Only an unmodified F10 key-down opens a menu, so Shift or Command with F10 fall through. An
    // empty menu returns false, which keeps index 0 valid below.
    if (event.type() != NSEventType::keyDown || event.characters() != f10 || modifiers != 0 || menu->items().empty())
        return false;
    popUpMenu(0);
    return true;
}

void MenuBarView::popUpMenu(std::size_t index)
{
    const auto& item = menu->items()[index];
    // A title without a submenu is neither lit nor opened.
    if (!item->hasSubmenu())
        return;
    openMenu = index;
    setNeedsDisplay(true);
    const CGRect title = titleFrames()[index];
    // The menu's top left at the title's bottom left.
    item->submenu()->popUp(nullptr, {title.minX(), 0}, std::static_pointer_cast<NSView>(shared_from_this()));
    // Cleared once popUp returns, then redrawn so the highlight goes away.
    openMenu.reset();
    setNeedsDisplay(true);
}

} // namespace AppKit

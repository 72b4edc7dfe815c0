/*
 * Keeps the cell's menu and selected item, and observes the menu's add and remove notifications so
 * that menuItemsChanged can repair the selection after edits. The title and image come from
 * titleItem: the first item when pulling down, the selected item for a pop-up, or a private item
 * when fromMenu is false. Layout reserves room at the right for a chevron, which
 * drawBezelWithFrame strokes over the base bezel.
 */
#include "AppKit/NSPopUpButtonCell.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSGraphicsContext.h"

#include "Foundation/NotificationCenter.h"

#include <algorithm>

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

namespace {

// The chevron's room at the right, and the title's inset from the left.
constexpr CGFloat arrowWidth = 18;
constexpr CGFloat titleInset = 6;

} // namespace

void NSPopUpButtonCell::initTextCell(const std::string& string) { initTextCell(string, false); }

void NSPopUpButtonCell::initTextCell(const std::string& string, bool pullsDown)
{
    NSButtonCell::initTextCell(string);
    // Set before setMenu, whose menuItemsChanged picks the first selection by this mode.
    pulling = pullsDown;
    setImagePosition(NSCellImagePosition::imageLeft);
    setMenu(std::make_shared<NSMenu>());
}

void NSPopUpButtonCell::setMenu(std::shared_ptr<NSMenu> menu)
{
    cellMenu = std::move(menu);
    selected = nullptr;
    auto& center = Foundation::NotificationCenter::defaultCenter();
    const auto changed = [this](const Foundation::Notification&) { menuItemsChanged(); };
    // The observations end with the cell, which they point into.
    addObservation = cellMenu ? center.addObserver(NSMenuDidAddItemNotification, cellMenu.get(), changed) : nullptr;
    removeObservation = cellMenu ? center.addObserver(NSMenuDidRemoveItemNotification, cellMenu.get(), changed) : nullptr;
    // Example: a pop-up given a menu of A and B selects A; a pull-down selects nothing.
    menuItemsChanged();
}

void NSPopUpButtonCell::menuItemsChanged()
{
    // A selection that menuHolding still finds, in the menu or a submenu, stays. Example: pop-up
    // items A, B, C with B selected; removing B falls back to A.
    if (selected && cellMenu && cellMenu->menuHolding(*selected))
        return;
    selected = nullptr;
    if (!pulling && cellMenu && !cellMenu->items().empty())
        selected = cellMenu->items().front();
}

long NSPopUpButtonCell::indexOfSelectedItem() const
{
    if (!selected || !cellMenu)
        return -1;
    const auto& items = cellMenu->items();
    const auto found = std::ranges::find(items, selected);
    // An item selected inside a submenu gives -1, as only top-level items are searched.
    return found == items.end() ? -1 : static_cast<long>(found - items.begin());
}

void NSPopUpButtonCell::selectItemAtIndex(long index)
{
    const long count = cellMenu ? cellMenu->numberOfItems() : 0;
    // Negative and too-large indexes, and a missing menu, select nothing.
    selected = index >= 0 && index < count ? cellMenu->items()[static_cast<std::size_t>(index)] : nullptr;
}

std::shared_ptr<NSMenuItem> NSPopUpButtonCell::titleItem() const
{
    if (!fromMenu)
        return ownItem;
    if (pulling)
        return cellMenu && !cellMenu->items().empty() ? cellMenu->items().front() : nullptr;
    return selected;
}

std::string NSPopUpButtonCell::title() const
{
    const auto item = titleItem();
    return item ? item->title() : std::string();
}

void NSPopUpButtonCell::setTitle(std::string title)
{
    if (!fromMenu) {
        // The title lives in a fresh item with no action, replacing any earlier one.
        ownItem = std::make_shared<NSMenuItem>(std::move(title), std::nullopt, "");
        return;
    }
    if (!cellMenu)
        return;
    const auto& items = cellMenu->items();
    if (pulling) {
        if (!items.empty())
            items.front()->setTitle(std::move(title));
        return;
    }
    // A pop-up selects the first item with exactly this title; with none the selection stays, and
    // no item is renamed.
    const auto found = std::ranges::find_if(items, [&title](const auto& item) { return item->title() == title; });
    if (found != items.end())
        selected = *found;
}

std::shared_ptr<NSImage> NSPopUpButtonCell::image() const
{
    const auto item = titleItem();
    return item ? item->image() : nullptr;
}

CGRect NSPopUpButtonCell::titleRectForBounds(CGRect rect) const
{
    const CGRect title = NSButtonCell::titleRectForBounds(rect);
    if (title.isEmpty())
        return title;
    // Example: bounds at x 0, 100 wide, base title at x 2: left becomes 6 and width 100 - 18 - 6 =
    // 76.
    const CGFloat left = std::max(title.minX(), rect.minX() + titleInset);
    return {{left, title.minY()}, {std::max<CGFloat>(0, rect.maxX() - arrowWidth - left), title.height()}};
}

CGSize NSPopUpButtonCell::cellSizeForBounds(CGRect rect) const
{
    const CGSize size = NSButtonCell::cellSizeForBounds(rect);
    return {size.width + arrowWidth, size.height};
}

void NSPopUpButtonCell::drawBezelWithFrame(CGRect frame, NSView& view)
{
    NSButtonCell::drawBezelWithFrame(frame, view);
    const auto context = NSGraphicsContext::current();
    if (!context)
        return;
    CoreGraphics::CGContext& cg = context->cgContext();
    // Centred in the 18-point chevron room, 9 points from the right edge.
    const CGFloat x = frame.maxX() - arrowWidth / 2;
    const CGFloat y = frame.midY();
    // Pointing down the screen in flipped and unflipped views alike.
    const CGFloat down = context->isFlipped() ? 1.5 : -1.5;
    CoreGraphics::CGMutablePath chevron;
    // Unflipped, down is -1.5: the ends sit at y + 1.5 and the tip at y - 1.5, lower on screen,
    // giving a downward V.
    chevron.move({x - 3, y - down});
    chevron.addLine({x, y + down});
    chevron.addLine({x + 3, y - down});
    cg.saveGState();
    cg.setStrokeColor(NSColor::controlTextColor()->withAlphaComponent(isEnabled() ? 0.85 : 0.4)->cgColor());
    cg.setLineWidth(1.5);
    cg.setLineCap(CoreGraphics::CGLineCap::round);
    cg.setLineJoin(CoreGraphics::CGLineJoin::round);
    cg.beginPath();
    cg.addPath(chevron);
    cg.strokePath();
    cg.restoreGState();
}

} // namespace AppKit

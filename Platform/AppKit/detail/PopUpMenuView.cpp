/*
 * Lays out and draws a pop-up menu as one column of rows in a flipped space, and maps points and
 * arrow-key steps onto its entries. The constructor measures each title once, and fittingSize,
 * rowRect and entryAt take their geometry from the same row heights and padding, so hit testing
 * and drawing agree on where a row is. setLitEntry keeps the lit entry and asks for a redraw only
 * when it changes; drawRect reads it to paint the selection.
 */
#include "AppKit/detail/PopUpMenuView.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSString.h"
#include "AppKit/NSWindow.h"
#include "AppKit/SurfaceLook.h"

#include <algorithm>
#include <cmath>

namespace AppKit::detail {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

namespace {

constexpr CGFloat commandHeight = 22;
constexpr CGFloat separatorHeight = 11;
constexpr CGFloat verticalPadding = 5;
// Room left and right of the titles.
constexpr CGFloat leadingInset = 22;
constexpr CGFloat trailingInset = 18;

// Headers get a smaller bold font and, like disabled entries, the dimmed colour; a lit entry is
// white whatever its kind. Only the colour depends on lit, so measuring with lit false gives the
// same size.
NSStringAttributes attributes(const MenuEntry& entry, bool lit, const SurfaceLook& look)
{
    const bool header = entry.kind == MenuEntry::Kind::header;
    const auto font = header ? NSFont::systemFont(11, NSFont::Weight::bold) : NSFont::systemFont(13);
    const auto colour = lit                           ? NSColor::white()
                        : header || !entry.enabled ? std::make_shared<NSColor>(look.dimmedText)
                                                   : std::make_shared<NSColor>(look.text);
    return {font, colour};
}

} // namespace

PopUpMenuView::PopUpMenuView(std::vector<MenuEntry> entries, CGFloat minimumWidth)
    : entries(std::move(entries)), leastWidth(std::max(minimumWidth, CGFloat(120)))
{
    // Laying text out is the dearest part of showing a menu: each title is measured once.
    for (const MenuEntry& entry : this->entries)
        titleSizes.push_back(NSString(entry.title).size(attributes(entry, false, SurfaceLook::current())));
}

CGFloat PopUpMenuView::rowHeight(std::size_t entry) const
{
    // Separators take 11 points and every other kind takes 22.
    return entries[entry].kind == MenuEntry::Kind::separator ? separatorHeight : commandHeight;
}

CGSize PopUpMenuView::fittingSize() const
{
    CGFloat width = leastWidth;
    // Example: a command, a separator and a command give 10 + 22 + 11 + 22 = 65 points. The width
    // is the widest title plus 40 points of insets, rounded up, and never less than leastWidth.
    CGFloat height = 2 * verticalPadding;
    for (std::size_t entry = 0; entry < entries.size(); ++entry) {
        height += rowHeight(entry);
        width = std::max(width, std::ceil(leadingInset + titleSizes[entry].width + trailingInset));
    }
    return {width, height};
}

CGRect PopUpMenuView::rowRect(std::size_t entry) const
{
    // Rows differ in height, so a row's top is the sum of those above it: the third entry after a
    // command and a separator starts at 5 + 22 + 11 = 38.
    CGFloat top = verticalPadding;
    for (std::size_t before = 0; before < entry; ++before)
        top += rowHeight(before);
    return {{0, top}, {bounds().size.width, rowHeight(entry)}};
}

std::optional<std::size_t> PopUpMenuView::entryAt(CGPoint point) const
{
    // Points left or right of the view miss every row, and points in the top or bottom padding
    // fall through the loop, so both give none.
    if (point.x < 0 || point.x >= bounds().size.width)
        return std::nullopt;
    for (std::size_t entry = 0; entry < entries.size(); ++entry) {
        const CGRect row = rowRect(entry);
        if (point.y >= row.minY() && point.y < row.maxY())
            return entry;
    }
    return std::nullopt;
}

bool PopUpMenuView::isChoosable(std::size_t entry) const
{
    // An index past the end answers false instead of reading out of range.
    return entry < entries.size() && entries[entry].kind == MenuEntry::Kind::command && entries[entry].enabled;
}

bool PopUpMenuView::opensSubmenu(std::size_t entry) const
{
    return entry < entries.size() && entries[entry].kind == MenuEntry::Kind::submenu && entries[entry].enabled;
}

std::optional<std::size_t> PopUpMenuView::neighbour(bool after) const
{
    const std::size_t count = entries.size();
    // With nothing lit, the walk starts at the far end so that its first step lands on the first
    // entry going down or on the last going up. Example: 4 entries going down start at 3, and (3 +
    // 1) % 4 = 0. With no entries the loop never runs.
    std::size_t at = lit ? *lit : (after ? count - 1 : 0);
    for (std::size_t step = 0; step < count; ++step) {
        // Going up adds count - 1 instead of subtracting 1, so the unsigned index wraps from 0 to
        // the last entry.
        at = after ? (at + 1) % count : (at + count - 1) % count;
        if (canBeLit(at))
            return at;
    }
    return std::nullopt;
}

void PopUpMenuView::setLitEntry(std::optional<std::size_t> entry)
{
    // A separator, a header, a disabled entry or an index out of range clears the lit entry
    // instead.
    if (entry && !canBeLit(*entry))
        entry.reset();
    if (entry == lit)
        return;
    lit = entry;
    setNeedsDisplay(true);
}

void PopUpMenuView::drawRect(CGRect)
{
    CoreGraphics::CGContext& context = NSGraphicsContext::current()->cgContext();
    const CGRect all = bounds();
    const auto window = this->window();
    // With no window, SurfaceLook::of is asked with no appearance.
    const SurfaceLook& surface = SurfaceLook::of(window ? window->appearance() : std::nullopt);
    context.setFillColor(surface.border);
    // The border colour fills the whole bounds and the background then fills all but a one-point
    // rim, which leaves a one-point border.
    context.fill(all);
    context.setFillColor(surface.background);
    context.fill(all.insetBy(1, 1));
    for (std::size_t entry = 0; entry < entries.size(); ++entry) {
        const MenuEntry& shown = entries[entry];
        const CGRect row = rowRect(entry);
        if (shown.kind == MenuEntry::Kind::separator) {
            context.setFillColor(surface.separator);
            // A one-point line across the row's vertical middle, 8 points in from each side.
            context.fill({{8, row.midY() - 0.5}, {row.size.width - 16, 1}});
            continue;
        }
        const bool isLit = lit == entry;
        if (isLit) {
            context.setFillColor(surface.selection);
            context.fill(row.insetBy(4, 0));
        }
        const NSStringAttributes look = attributes(shown, isLit, surface);
        // Centres the measured title in its row: a 16-point title in a 22-point row starts 3
        // points down.
        const CGFloat textTop = row.minY() + (row.size.height - titleSizes[entry].height) / 2;
        // Headers start 10 points in; all other titles start at the 22-point leading inset.
        NSString(shown.title).draw({shown.kind == MenuEntry::Kind::header ? 10 : leadingInset, textTop}, look);
        if (shown.kind == MenuEntry::Kind::submenu) {
            // A small triangle pointing right, in the title's colour.
            const CGFloat tipX = row.maxX() - 10;
            CoreGraphics::CGMutablePath arrow;
            arrow.move({tipX - 5, row.midY() - 4.5});
            arrow.addLine({tipX, row.midY()});
            arrow.addLine({tipX - 5, row.midY() + 4.5});
            arrow.closeSubpath();
            context.setFillColor(look.foregroundColor->cgColor());
            context.beginPath();
            context.addPath(arrow);
            context.fillPath();
        }
    }
}

} // namespace AppKit::detail

#pragma once

#include "AppKit/MenuDriver.h"
#include "AppKit/NSView.h"

#include <optional>
#include <vector>

namespace AppKit::detail {

// A pop-up menu's content: its entries one under the other, the lit one on the selection colour,
// a submenu's entry with an arrow at its end, in the look of its window's appearance.
// Its space is flipped (origin top left, y down), in points. Main thread.
class PopUpMenuView final : public NSView {
public:
    // At least `minimumWidth` points wide, and never narrower than the menus' own least width.
    PopUpMenuView(std::vector<MenuEntry> entries, CoreGraphics::CGFloat minimumWidth = 0);

    bool isFlipped() const override { return true; }
    void drawRect(CoreGraphics::CGRect dirtyRect) override;

    // The size that shows every entry whole.
    CoreGraphics::CGSize fittingSize() const override;
    // The entry's row, in the view's space.
    CoreGraphics::CGRect rowRect(std::size_t entry) const;
    // The entry whose row holds the point of the view's space; none outside the rows.
    std::optional<std::size_t> entryAt(CoreGraphics::CGPoint point) const;
    const MenuEntry& entry(std::size_t entry) const { return entries[entry]; }
    // Whether choosing the entry means anything: an enabled command.
    bool isChoosable(std::size_t entry) const;
    // Whether the entry opens a submenu: an enabled submenu entry.
    bool opensSubmenu(std::size_t entry) const;
    // The entry after (or before) the lit one, round the end, that can be lit (a choosable one
    // or one that opens a submenu); none when there is none.
    std::optional<std::size_t> neighbour(bool after) const;

    std::optional<std::size_t> litEntry() const { return lit; }
    void setLitEntry(std::optional<std::size_t> entry);

private:
    CoreGraphics::CGFloat rowHeight(std::size_t entry) const;
    bool canBeLit(std::size_t entry) const { return isChoosable(entry) || opensSubmenu(entry); }

    std::vector<MenuEntry> entries;
    CoreGraphics::CGFloat leastWidth;
    // Each entry's title laid out, as the entries are numbered.
    std::vector<CoreGraphics::CGSize> titleSizes;
    std::optional<std::size_t> lit;
};

} // namespace AppKit::detail

/*
 * Shows a combo box's items as a menu through the menu driver and turns a choice into a selection.
 * The items, matching and arrow geometry stay in the combo box cell, and each item call forwards
 * to it, reading as empty when the cell is of another class. A press on the arrow strip and the
 * down-arrow command both lead to popUpList, which posts its notifications around the menu's run.
 */
#include "AppKit/NSComboBox.h"

#include "AppKit/MenuDriver.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSWindow.h"

#include "Foundation/MainActor.h"

namespace AppKit {

namespace {

NSCellClass& comboBoxesCellClass()
{
    // This is kept apart from the class NSControl holds, so setting one leaves the other alone; it
    // takes effect for boxes made afterwards.
    static NSCellClass cellClass = NSCellClass::of<NSComboBoxCell>();
    return cellClass;
}

} // namespace

NSCellClass NSComboBox::cellClassOfComboBoxes() { return comboBoxesCellClass(); }

void NSComboBox::setCellClass(NSCellClass cellClass) { comboBoxesCellClass() = cellClass; }

std::size_t NSComboBox::numberOfItems() const { return comboBoxCell() ? comboBoxCell()->numberOfItems() : 0; }

void NSComboBox::addItemWithObjectValue(std::any object)
{
    if (auto* cell = comboBoxCell())
        cell->addItemWithObjectValue(std::move(object));
}

void NSComboBox::addItemsWithObjectValues(const std::vector<std::any>& objects)
{
    if (auto* cell = comboBoxCell())
        cell->addItemsWithObjectValues(objects);
}

void NSComboBox::removeAllItems()
{
    if (auto* cell = comboBoxCell())
        cell->removeAllItems();
}

std::any NSComboBox::itemObjectValueAtIndex(long index) const
{
    return comboBoxCell() ? comboBoxCell()->itemObjectValueAtIndex(index) : std::any();
}

long NSComboBox::indexOfSelectedItem() const { return comboBoxCell() ? comboBoxCell()->indexOfSelectedItem() : -1; }

void NSComboBox::selectItemAtIndex(long index)
{
    auto* cell = comboBoxCell();
    if (!cell)
        return;
    cell->selectItemAtIndex(index);
    // While the text is edited, the field editor shows it rather than the cell, so the editor is
    // given the cell's new string too.
    if (const auto editor = currentEditor())
        editor->setString(cell->stringValue());
    invalidateIntrinsicContentSize();
    setNeedsDisplay(true);
}

void NSComboBox::popUpList()
{
    Foundation::MainActor::assertIsolated("AppKit/NSComboBox");
    auto* cell = comboBoxCell();
    const auto driver = MenuDriver::current();
    const auto window = this->window();
    if (!cell || !driver || !window || cell->numberOfItems() == 0)
        return;
    // The box may be let go by whoever hears the notifications.
    const auto self = shared_from_this();
    auto& center = Foundation::NotificationCenter::defaultCenter();
    center.post(NSComboBoxWillPopUpNotification, self);
    std::vector<MenuEntry> entries;
    // Entries follow the items' order, so the index the menu returns is the item's index.
    for (std::size_t index = 0; index < cell->numberOfItems(); ++index)
        entries.push_back({.title = cell->itemTitleAtIndex(index)});
    if (const long current = cell->indexOfItemEqualToValue(); current >= 0)
        entries[static_cast<std::size_t>(current)].lit = true;
    // The list hangs from the field's bottom left corner.
    const CoreGraphics::CGPoint bottomLeft{0, isFlipped() ? bounds().size.height : 0};
    // Flipped, the bottom edge is at y = height (a 22-point field gives (0, 22)); unflipped, it is
    // at y = 0. Converting to nullptr gives window coordinates for the driver.
    const CoreGraphics::CGPoint location = convert(CoreGraphics::CGRect{bottomLeft, {}}, nullptr).origin;
    // As wide as the box, at least.
    const std::optional<std::size_t> chosen = driver->popUpMenu(entries, std::nullopt, location, frame().size.width, window);
    // The count is read again because the items may have changed while the menu ran.
    if (chosen && *chosen < cell->numberOfItems()) {
        selectItemAtIndex(static_cast<long>(*chosen));
        center.post(NSComboBoxSelectionDidChangeNotification, self);
        noteTextSent();
    }
    // Posted whether or not an item was chosen.
    center.post(NSComboBoxWillDismissNotification, self);
    setNeedsDisplay(true);
}

void NSComboBox::mouseDown(const NSEvent& event)
{
    if (isEnabled() && comboBoxCell() &&
        comboBoxCell()->buttonRectForBounds(bounds()).contains(convertPoint(event.locationInWindow(), nullptr))) {
        popUpList();
        return;
    }
    NSTextField::mouseDown(event);
}

bool NSComboBox::doCommandBySelector(const Selector& selector)
{
    Foundation::MainActor::assertIsolated("AppKit/NSComboBox");
    // Only moveDown: with items to show opens the list; every other command, and moveDown: with an
    // empty list, goes to the text field. Returning true tells the caller the command was handled.
    if (selector != "moveDown:" || numberOfItems() == 0)
        return NSTextField::doCommandBySelector(selector);
    popUpList();
    return true;
}

} // namespace AppKit

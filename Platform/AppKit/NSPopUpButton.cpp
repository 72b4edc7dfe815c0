/*
 * Forwards the menu and selection calls to the button's pop-up cell; with a cell of another class
 * or no menu, each call does nothing or gives an empty answer. popUpMenu is the one path for
 * choosing: it highlights the button, lets popUpChoosing return the chosen item, then updates the
 * cell's selection and sends an action. A pull-down runs a temporary menu without the title item,
 * but that menu holds the same item objects.
 */
#include "AppKit/NSPopUpButton.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSEvent.h"
#include "Foundation/MainActor.h"

#include <algorithm>

namespace AppKit {

void NSPopUpButton::initWithFrame(CoreGraphics::CGRect frame) { NSPopUpButton::initWithFrame(frame, false); }

void NSPopUpButton::initWithFrame(CoreGraphics::CGRect frame, bool pullsDown)
{
    // The base builds the cell from cellClass, so popUpCell is available only after this call.
    NSButton::initWithFrame(frame);
    if (auto* cell = popUpCell())
        cell->setPullsDown(pullsDown);
}

std::shared_ptr<NSMenu> NSPopUpButton::menu() const
{
    const auto* cell = popUpCell();
    return cell ? cell->menu() : nullptr;
}

void NSPopUpButton::setMenu(std::shared_ptr<NSMenu> menu)
{
    Foundation::MainActor::assertIsolated("AppKit/NSPopUpButton");
    if (auto* cell = popUpCell())
        cell->setMenu(std::move(menu));
    invalidateIntrinsicContentSize();
}

bool NSPopUpButton::pullsDown() const { return popUpCell() && popUpCell()->pullsDown(); }

bool NSPopUpButton::autoenablesItems() const
{
    const auto menu = this->menu();
    // No menu answers true, as a newly made menu does.
    return !menu || menu->autoenablesItems();
}

void NSPopUpButton::setAutoenablesItems(bool autoenables)
{
    if (const auto menu = this->menu())
        menu->setAutoenablesItems(autoenables);
}

void NSPopUpButton::removeAllItems()
{
    Foundation::MainActor::assertIsolated("AppKit/NSPopUpButton");
    if (const auto menu = this->menu())
        menu->removeAllItems();
    else
        setMenu(std::make_shared<NSMenu>());
    setNeedsDisplay(true);
}

const std::vector<std::shared_ptr<NSMenuItem>>& NSPopUpButton::itemArray() const
{
    // A static empty list, so the returned reference stays valid without a menu.
    static const std::vector<std::shared_ptr<NSMenuItem>> none;
    const auto* cell = popUpCell();
    return cell && cell->menu() ? cell->menu()->items() : none;
}

long NSPopUpButton::indexOfSelectedItem() const
{
    const auto* cell = popUpCell();
    return cell ? cell->indexOfSelectedItem() : -1;
}

std::shared_ptr<NSMenuItem> NSPopUpButton::selectedItem() const
{
    const auto* cell = popUpCell();
    return cell ? cell->selectedItem() : nullptr;
}

void NSPopUpButton::selectItem(long index)
{
    Foundation::MainActor::assertIsolated("AppKit/NSPopUpButton");
    if (auto* cell = popUpCell())
        cell->selectItemAtIndex(index);
    setNeedsDisplay(true);
}

void NSPopUpButton::selectItem(std::shared_ptr<NSMenuItem> item)
{
    Foundation::MainActor::assertIsolated("AppKit/NSPopUpButton");
    if (auto* cell = popUpCell())
        cell->selectItem(std::move(item));
    setNeedsDisplay(true);
}

bool NSPopUpButton::selectItemWithTag(long tag)
{
    Foundation::MainActor::assertIsolated("AppKit/NSPopUpButton");
    const auto& items = itemArray();
    // Searches top-level items only, in menu order.
    const auto found = std::ranges::find_if(items, [tag](const auto& item) { return item->tag() == tag; });
    if (found == items.end())
        return false;
    selectItem(*found);
    return true;
}

void NSPopUpButton::mouseDown(const NSEvent&) { popUpMenu(); }

void NSPopUpButton::keyDown(const NSEvent& event)
{
    if (event.characters() == " ") {
        popUpMenu();
        return;
    }
    NSButton::keyDown(event);
}

void NSPopUpButton::popUpMenu()
{
    Foundation::MainActor::assertIsolated("AppKit/NSPopUpButton");
    auto* cell = popUpCell();
    const auto menu = this->menu();
    // Checked before highlighting, so a disabled button shows no press.
    if (!isEnabled() || !cell || !menu)
        return;
    const auto self = std::static_pointer_cast<NSView>(shared_from_this());
    highlight(true);
    std::shared_ptr<NSMenuItem> chosen;
    if (cell->pullsDown()) {
        // The first item is the title the button shows, not a command of the menu.
        const auto& items = menu->items();
        const auto shown = std::make_shared<NSMenu>(menu->title());
        // Example: items Title, Copy, Paste show Copy and Paste; the new menu shares the item
        // objects, so menuHolding below still finds the chosen one.
        shown->setItems(items.empty() ? items : std::vector(items.begin() + 1, items.end()));
        shown->setMinimumWidth(frame().size.width);
        // No item is placed at the button; the menu opens at the bounds' minX and maxY.
        chosen = shown->popUpChoosing(nullptr, {bounds().minX(), bounds().maxY()}, self);
    } else {
        // The menu covers the button, at least as wide as it.
        menu->setMinimumWidth(frame().size.width);
        // The selected item is placed at the button's vertical middle.
        chosen = menu->popUpChoosing(cell->selectedItem(), {bounds().minX(), bounds().midY()}, self);
    }
    highlight(false);
    // Dismissed without a choice: the selection stays and no action is sent.
    if (!chosen)
        return;
    // An item a delegate made as its menu opened is made afresh at every opening: a command (an
    // Open Recent document), which runs and is not kept as the choice.
    const NSMenu* holder = menu->menuHolding(*chosen);
    // An item that no menu of the button holds is still selected.
    if (!holder || !holder->delegate()) {
        cell->selectItem(chosen);
        setNeedsDisplay(true);
    }
    // The item's own action goes out through the application with the item's target; otherwise the
    // button sends its own.
    if (const auto& itemAction = chosen->action())
        NSApplication::shared()->sendAction(*itemAction, chosen->target(), chosen);
    else
        sendAction(action(), target());
}

} // namespace AppKit

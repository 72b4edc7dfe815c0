/*
 * Implements the pop-up helpers that need no type parameter: the main-thread check, replacing a
 * pop-up's menu, and stepping through items. Stepping selects an item, then sends the pop-up's
 * action through the application. Both step functions are registered once, by the header's inline
 * initializer, as action messages that any pop-up answers.
 */
#include "Lintel/Extensions/PopUpBinding.h"

#include "AppKit/NSApplication.h"
#include "Foundation/MainActor.h"

namespace Lintel {
namespace {

bool choosable(const AppKit::NSMenuItem& item)
{
    return item.isEnabled() && !item.isSeparatorItem();
}

void sendChoice(AppKit::NSPopUpButton& popUp)
{
    if (const auto& action = popUp.action())
        AppKit::NSApplication::shared()->sendAction(*action, popUp.target(), popUp.shared_from_this());
}

// Runs the step when the receiver is a pop-up.
AppKit::NSObject::CategoryAction stepAction(void (*step)(AppKit::NSPopUpButton&))
{
    return [step](AppKit::NSObject& receiver, const std::shared_ptr<AppKit::NSObject>&) {
        const auto popUp = dynamic_cast<AppKit::NSPopUpButton*>(&receiver);
        if (popUp)
            step(*popUp);
        return popUp != nullptr;
    };
}

} // namespace

void detail::assertPopUpOnMainActor(std::source_location location) noexcept
{
    Foundation::MainActor::assertIsolated("Lintel/NSPopUpButton", location);
}

void detail::fillPopUp(AppKit::NSPopUpButton& popUp, std::shared_ptr<AppKit::NSMenu> menu)
{
    popUp.removeAllItems();
    // A null menu is replaced by an empty one, so the pop-up always ends with a menu of its own.
    popUp.setMenu(menu ? std::move(menu) : std::make_shared<AppKit::NSMenu>());
}

void selectNextItem(AppKit::NSPopUpButton& popUp)
{
    detail::assertPopUpOnMainActor();
    const auto& items = popUp.itemArray();
    const auto count = static_cast<long>(items.size());
    // The fallback is the first item, or -1 when there are no items; the loop starts after the
    // selection and does not wrap round.
    long chosen = count > 0 ? 0 : -1;
    for (long index = popUp.indexOfSelectedItem() + 1; index < count; ++index) {
        if (choosable(*items[index])) {
            chosen = index;
            break;
        }
    }
    popUp.selectItem(chosen);
    sendChoice(popUp);
}

void selectPreviousItem(AppKit::NSPopUpButton& popUp)
{
    detail::assertPopUpOnMainActor();
    const auto& items = popUp.itemArray();
    // The fallback is the last item, which is -1 for an empty pop-up.
    long chosen = static_cast<long>(items.size()) - 1;
    for (long index = popUp.indexOfSelectedItem() - 1; index >= 0; --index) {
        if (choosable(*items[index])) {
            chosen = index;
            break;
        }
    }
    popUp.selectItem(chosen);
    sendChoice(popUp);
}

bool detail::addPopUpStepActions()
{
    // The && short-circuits, so the second action is added only when the first one was.
    return AppKit::NSObject::addCategoryAction(selectNextItemSelector, stepAction(selectNextItem))
        && AppKit::NSObject::addCategoryAction(selectPreviousItemSelector, stepAction(selectPreviousItem));
}

} // namespace Lintel

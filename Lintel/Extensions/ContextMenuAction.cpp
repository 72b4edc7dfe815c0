/*
 * Implements the action registered in the header: it pops up a sending button's menu at the (minX,
 * maxY) corner of its bounds.
 */
#include "Lintel/Extensions/ContextMenuAction.h"

#include "AppKit/NSButton.h"

namespace Lintel {

void popUpContextMenuForButton(const std::shared_ptr<AppKit::NSObject>& sender)
{
    const auto button = std::dynamic_pointer_cast<AppKit::NSButton>(sender);
    // Senders that are not buttons, and buttons without a menu, are ignored.
    if (!button || !button->menu())
        return;
    const auto bounds = button->bounds();
    button->menu()->popUp(nullptr, {bounds.minX(), bounds.maxY()}, button);
}

} // namespace Lintel

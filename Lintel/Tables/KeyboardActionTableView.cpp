/*
 * A table view that lets the base handle a key release first, then sends its selector to its
 * target when the released key is one of the trigger keys.
 */
#include "Lintel/Tables/KeyboardActionTableView.h"

#include "Foundation/MainActor.h"

#include <algorithm>

namespace Lintel {

namespace {

constexpr std::string_view sourceFile = "Lintel/KeyboardActionTableView";

} // namespace

void KeyboardActionTableView::initWithFrame(CoreGraphics::CGRect frame)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // Reset here as well as in the member initialisers, so initialising again restores the
    // defaults.
    keyboardActionTriggers = {AppKit::NSEventSpecialKey::carriageReturn, AppKit::NSEventSpecialKey::enter};
    action.reset();
    NSTableView::initWithFrame(frame);
}

void KeyboardActionTableView::keyUp(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    NSTableView::keyUp(event);
    const auto key = event.specialKey();
    // Keys with no special-key value never trigger. Each release of a matching key sends the
    // action once.
    if (key && std::ranges::find(keyboardActionTriggers, *key) != keyboardActionTriggers.end())
        sendAction(action, target());
}

} // namespace Lintel

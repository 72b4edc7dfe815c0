/*
 * Applies SwiftUI modifiers to the wrapped content, choosing by the running macOS version where a
 * modifier exists only from 26.0.0 on.
 */
#include "Lintel/SwiftUI/Backport.h"

#include "Foundation/ProcessInfo.h"

namespace Lintel {
namespace {

bool runsMacOS26OrLater()
{
    // Asked again at each call; the answer is not stored.
    return Foundation::ProcessInfo::processInfo().isOperatingSystemAtLeast({26, 0, 0});
}

} // namespace

using namespace SwiftUI;

View Backport::onEscapeKey(std::function<void()> perform) const
{
    // perform is captured by value, so the closure keeps its own copy of the action; the repeat
    // phase makes a held escape run it again at each repeat.
    return content.onKeyPress(KeyPress::Phases::down() | KeyPress::Phases::repeat(), [perform](const KeyPress& press) {
        if (press.key != KeyEquivalent::escape())
            return KeyPress::Result::ignored;
        perform();
        return KeyPress::Result::handled;
    });
}

View Backport::softScrollEdges() const
{
    return runsMacOS26OrLater() ? content.scrollEdgeEffectStyle(ScrollEdgeEffectStyle::soft, Edge::all) : content;
}

View Backport::frameWidthBeforeMacOS26(CGFloat width) const
{
    return runsMacOS26OrLater() ? content : content.frame(width, std::nullopt);
}

View Backport::alternatingRows(bool enabled) const
{
    return content.alternatingRowBackgrounds(enabled ? AlternatingRowBackgroundsBehavior::enabled
                                                     : AlternatingRowBackgroundsBehavior::disabled);
}

View Backport::scaledBackground(const Color& color) const
{
    // Scaling by 1.5 about the centre: content 100 points wide gets a background 150 wide,
    // reaching 25 beyond each side.
    return content.background(View(color).scaleEffect(1.5));
}

} // namespace Lintel

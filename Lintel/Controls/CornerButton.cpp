/*
 * Gives corner buttons one shared cell style and a menu that pops up just below them. mouseDown
 * highlights first. It then pops the alternate menu for a single click inside the bounds, or sends
 * a right-click or Control-click through flashForSecondaryClick, or falls through to normal button
 * tracking. In the first two cases it clears the highlight itself. rightMouseDown takes the same
 * secondary-click path before it defers to the base class.
 */
#include "Lintel/Controls/CornerButton.h"

#include "AppKit/NSEvent.h"
#include "Foundation/FatalError.h"
#include "Foundation/MainActor.h"

namespace Lintel {

std::shared_ptr<CornerButtonCellStyle> CornerButtonCell::style()
{
    // One style object, made on the first call and shared by every cell of this class.
    static const auto shared = std::make_shared<CornerButtonCellStyle>();
    return shared;
}

void CornerButtonCell::initTextCell(const std::string& string)
{
    Foundation::MainActor::assertIsolated("Lintel/CornerButtonCell");
    StyledButtonCell::initTextCell(string);
    setBezelStyle(AppKit::NSBezelStyle::shadowlessSquare);
    setButtonType(AppKit::NSButtonType::momentaryChange);
}

void CornerButtonCell::initImageCell(std::shared_ptr<AppKit::NSImage> image)
{
    Foundation::MainActor::assertIsolated("Lintel/CornerButtonCell");
    StyledButtonCell::initImageCell(std::move(image));
    setBezelStyle(AppKit::NSBezelStyle::shadowlessSquare);
    setButtonType(AppKit::NSButtonType::momentaryChange);
}

void CornerButton::initWithFrame(CoreGraphics::CGRect frame)
{
    Foundation::MainActor::assertIsolated("Lintel/CornerButton");
    // Cleared before the base initialiser runs, so a new button starts without a menu.
    menuToPop.reset();
    StyledButton::initWithFrame(frame, std::nullopt);
}

void CornerButton::initWithFrame(CoreGraphics::CGRect, std::optional<CoreGraphics::CGFloat>)
{
    Foundation::unimplementedInitializer("init(frame:fixedWidth:)", "Lintel.CornerButton");
}

void CornerButton::popMenu()
{
    // The point is in the button's own coordinates. For bounds (0, 0, 40, 20) the menu opens at
    // (0, 24).
    if (menuToPop)
        menuToPop->popUp(nullptr, {bounds().minX(), bounds().maxY() + 4}, std::static_pointer_cast<AppKit::NSView>(shared_from_this()));
}

bool CornerButton::handleSecondaryClick(const AppKit::NSEvent& event)
{
    return flashForSecondaryClick(event, [this] { popMenu(); });
}

void CornerButton::mouseDown(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated("Lintel/CornerButton");
    highlight(true);
    const auto location = convertPoint(event.locationInWindow(), nullptr);
    // A double click, or a press outside the bounds, skips the menu and goes on to the
    // secondary-click check.
    if (menuToPop && event.clickCount() <= 1 && bounds().contains(location)) {
        popMenu();
    } else if (!handleSecondaryClick(event)) {
        // The press is tracked as a button's until its release, which takes the highlight off.
        StyledButton::mouseDown(event);
        return;
    }
    // Reached only after the menu has popped or a secondary click has been handled, since the
    // tracking branch returned above.
    highlight(false);
}

void CornerButton::rightMouseDown(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated("Lintel/CornerButton");
    if (!handleSecondaryClick(event))
        StyledButton::rightMouseDown(event);
}

} // namespace Lintel

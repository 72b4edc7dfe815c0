/*
 * Draws and drives a toggle button whose cell can lay a "more" indicator over its styled bezel,
 * and whose press and hold, right-click or control-click sends a second action. ToolButton keeps
 * its own copy of the indicator flag and pushes it into its cell when that cell is a
 * ToolButtonCell, and every ToolButtonCell draws from one shared style. A left press first waits
 * for its release without taking it off the queue, then either sends the secondary action or goes
 * to the secondary-click check and StyledButton's tracking.
 */
#include "Lintel/Controls/ToolButton.h"

#include "Lintel/Controls/detail/CellDrawing.h"
#include "Lintel/Extensions/ImageOperations.h"
#include "Lintel/Styles/LintelResources.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSWindow.h"
#include "Foundation/FatalError.h"
#include "Foundation/MainActor.h"

#include <algorithm>

namespace Lintel {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

std::shared_ptr<ToolButtonCellStyle> ToolButtonCell::style()
{
    // Built on the first call and returned to every caller afterwards, so all tool cells read the
    // same style object and see any change made to it.
    static const auto shared = std::make_shared<ToolButtonCellStyle>();
    return shared;
}

void ToolButtonCell::initTextCell(const std::string& string)
{
    Foundation::MainActor::assertIsolated("Lintel/ToolButtonCell");
    moreIcon = false;
    StyledButtonCell::initTextCell(string);
}

void ToolButtonCell::initImageCell(std::shared_ptr<AppKit::NSImage> image)
{
    Foundation::MainActor::assertIsolated("Lintel/ToolButtonCell");
    moreIcon = false;
    StyledButtonCell::initImageCell(std::move(image));
}

void ToolButtonCell::drawBezelWithFrame(CGRect frame, AppKit::NSView& view)
{
    Foundation::MainActor::assertIsolated("Lintel/ToolButtonCell");
    StyledButtonCell::drawBezelWithFrame(frame, view);
    if (!moreIcon || !AppKit::NSGraphicsContext::current())
        return;
    if (const auto more = AppKit::NSImage::named(ImageResources::cornerToolMore()))
        tinted(more, *AppKit::NSColor::controlTextColor())->draw(frame, 1.0, true);
}

void ToolButton::initWithFrame(CGRect frame)
{
    Foundation::MainActor::assertIsolated("Lintel/ToolButton");
    moreIcon = false;
    target.reset();
    action.reset();
    // The call is qualified, so it reaches StyledButton's two-argument initialiser directly
    // instead of this class's override, which would stop the process.
    StyledButton::initWithFrame(frame, std::nullopt);
}

void ToolButton::initWithFrame(CGRect, std::optional<CoreGraphics::CGFloat>)
{
    Foundation::unimplementedInitializer("init(frame:fixedWidth:)", "Lintel.ToolButton");
}

void ToolButton::configure()
{
    StyledButton::configure();
    setBezelStyle(AppKit::NSBezelStyle::regularSquare);
    setButtonType(AppKit::NSButtonType::toggle);
    setImagePosition(AppKit::NSCellImagePosition::imageOnly);
    setImageScaling(AppKit::NSImageScaling::none);
}

void ToolButton::setShowMoreIcon(bool show)
{
    Foundation::MainActor::assertIsolated("Lintel/ToolButton");
    moreIcon = show;
    // The cast yields null when setCellClass has installed some other cell class; the flag is then
    // kept only on the button and nothing is redrawn.
    if (auto* toolCell = dynamic_cast<ToolButtonCell*>(cell().get())) {
        toolCell->setShowMoreIcon(show);
        setNeedsDisplay(true);
    }
}

CGSize ToolButton::intrinsicContentSize() const
{
    Foundation::MainActor::assertIsolated("Lintel/ToolButton");
    const CGSize styled = StyledButton::intrinsicContentSize();
    const auto* toolCell = dynamic_cast<const ToolButtonCell*>(cell().get());
    // Example: a styled size of 20×18 with a 24×24 background gives 24×24, and a styled size of
    // 30×18 gives 30×24, because the height always comes from the background.
    const auto image = toolCell && isBordered() ? ToolButtonCell::style()->bezelImageFor(toolCell->controlState()) : nullptr;
    if (!image)
        return styled;
    return {std::max(styled.width, image->size().width), image->size().height};
}

void ToolButton::sendSecondaryAction()
{
    if (action)
        AppKit::NSApplication::shared()->sendAction(*action, target.lock(), shared_from_this());
}

bool ToolButton::handleSecondaryClick(const AppKit::NSEvent& event)
{
    return flashForSecondaryClick(event, [this] { sendSecondaryAction(); });
}

void ToolButton::mouseDown(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated("Lintel/ToolButton");
    highlight(true);
    const auto location = convertPoint(event.locationInWindow(), nullptr);
    // The second click of a double-click, a press outside the bounds, or a button with no action
    // or no window skips the wait.
    if (action && window() && event.clickCount() <= 1 && bounds().contains(location)) {
        // This waits until now plus the double-click interval for a left mouse-up. The false
        // leaves that event queued, so StyledButton's tracking still receives it.
        const auto release = AppKit::NSApplication::shared()->nextEvent(
            AppKit::NSEventMaskFromType(AppKit::NSEventType::leftMouseUp),
            Foundation::Date::now().addingTimeInterval(AppKit::NSEvent::doubleClickInterval()), Foundation::RunLoop::Mode::defaultMode, false);
        // No release before the deadline counts as a press and hold, which sends the secondary
        // action instead of tracking.
        if (!release) {
            sendSecondaryAction();
            highlight(false);
            return;
        }
    }
    // A release in time, or a press that skipped the wait, can still be a control-click, which
    // handleSecondaryClick takes with its own flash.
    if (handleSecondaryClick(event)) {
        highlight(false);
        return;
    }
    // The press is tracked as a button's until its release, which takes the highlight off.
    StyledButton::mouseDown(event);
}

void ToolButton::rightMouseDown(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated("Lintel/ToolButton");
    if (!handleSecondaryClick(event))
        StyledButton::rightMouseDown(event);
}

} // namespace Lintel

/*
 * Makes a cursor button step a pop-up button through its items. sendAction replaces whatever
 * action it is given with the previous-item or next-item selector, chosen by Shift at the moment
 * of sending. The cell draws the image at half strength only while it is highlighted.
 */
#include "Lintel/Controls/PopUpCyclingButton.h"

#include "Lintel/Extensions/PopUpBinding.h"

#include "AppKit/NSEvent.h"
#include "AppKit/NSPopUpButton.h"
#include "Foundation/FatalError.h"
#include "Foundation/MainActor.h"

namespace Lintel {

void PopUpCyclingButtonCell::drawImage(const std::shared_ptr<AppKit::NSImage>& image, CoreGraphics::CGRect frame, AppKit::NSView&)
{
    Foundation::MainActor::assertIsolated("Lintel/PopUpCyclingButtonCell");
    if (image)
        image->draw(imageRectForBounds(frame), isHighlighted() ? 0.5 : 1.0, true);
}

void PopUpCyclingButton::initWithFrame(CoreGraphics::CGRect frame)
{
    Foundation::MainActor::assertIsolated("Lintel/PopUpCyclingButton");
    CursorButton::initWithFrame(frame);
    setImagePosition(AppKit::NSCellImagePosition::imageTrailing);
}

bool PopUpCyclingButton::sendAction(const std::optional<AppKit::Selector>&, const std::shared_ptr<AppKit::NSObject>& target)
{
    Foundation::MainActor::assertIsolated("Lintel/PopUpCyclingButton");
    // A target that is not a pop-up button stops the process here, before any action is sent.
    if (!std::dynamic_pointer_cast<AppKit::NSPopUpButton>(target))
        Foundation::fatalError("Lintel.PopUpCyclingButton: the target must be a pop-up button");
    // This reads the current modifier state rather than the event's, so Shift held at send time
    // decides the direction.
    const bool backwards = (AppKit::NSEvent::modifierFlags() & AppKit::NSEventModifierFlagShift) != 0;
    return CursorButton::sendAction(backwards ? selectPreviousItemSelector : selectNextItemSelector, target);
}

} // namespace Lintel

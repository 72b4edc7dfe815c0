/*
 * A popover holding a single text field that cannot be edited, styled from a shared PopoverStyle,
 * plus a controller that fills, sizes, shows and hides it. make builds the popover, and configure
 * sets its look and pins the field inside a padded container. The controller sizes the popover to
 * the field's intrinsic size plus twice the padding. showRelativeToRect keeps a weak reference to
 * the positioning view, and close clears it.
 */
#include "Lintel/Tables/SimpleTextViewPopover.h"

#include "Lintel/Extensions/ViewLayout.h"

#include "AppKit/NSControl.h"

namespace Lintel {

std::shared_ptr<SimpleTextViewPopover> SimpleTextViewPopover::make()
{
    // new is used directly because the constructor is private; configure runs once the object is
    // owned.
    auto popover = std::shared_ptr<SimpleTextViewPopover>(new SimpleTextViewPopover);
    popover->configure();
    return popover;
}

std::shared_ptr<PopoverStyle> SimpleTextViewPopover::style()
{
    // One style for every popover, made on the first call and never replaced.
    static const auto shared = std::make_shared<PopoverStyle>();
    return shared;
}

void SimpleTextViewPopover::configure()
{
    const auto style = classStyle();
    // With no appearance name the popover keeps its default appearance.
    if (style->appearanceName())
        setAppearance(style->appearanceName());
    setAnimates(true);
    // With application-defined behaviour the popover does not close by itself when the user clicks
    // elsewhere.
    setBehavior(AppKit::NSPopoverBehavior::applicationDefined);
    textField = AppKit::make<AppKit::NSTextField>({});
    textField->setFont(style->font());
    textField->setTextColor(style->textColor());
    textField->setBordered(false);
    textField->setBezeled(false);
    textField->setDrawsBackground(false);
    textField->setEditable(false);
    textField->setSelectable(false);
    textField->setFocusRingType(AppKit::NSFocusRingType::none);
    const auto container = std::make_shared<AppKit::NSView>();
    container->setTranslatesAutoresizingMaskIntoConstraints(false);
    container->addSubview(textField);
    // Pinned with the padding the content size leaves around the text: pinned any further in,
    // the text would be cut.
    const CoreGraphics::CGSize padding = style->padding();
    pinEdges(*textField, container.get(), {padding.height, padding.width, padding.height, padding.width});
    const auto controller = std::make_shared<AppKit::NSViewController>();
    controller->setView(container);
    setContentViewController(controller);
}

void SimpleTextViewPopover::showRelativeToRect(CoreGraphics::CGRect rect, AppKit::NSView& view, AppKit::NSRectEdge preferredEdge)
{
    // The view must be owned by a shared_ptr, and only a weak reference is kept, so the popover
    // does not keep the view alive.
    positioningView = std::static_pointer_cast<AppKit::NSView>(view.shared_from_this());
    NSPopover::showRelativeToRect(rect, view, preferredEdge);
}

void SimpleTextViewPopover::close()
{
    // Cleared before the base closes the popover.
    positioningView.reset();
    NSPopover::close();
}

CoreGraphics::CGSize SimpleTextViewPopoverController::fittingSize() const
{
    const CoreGraphics::CGSize text = shownPopover->contentTextField()->intrinsicContentSize();
    const CoreGraphics::CGSize padding = SimpleTextViewPopover::style()->padding();
    // Example: a 120 by 16 text with 8 by 4 padding gives a 136 by 24 content size.
    return {text.width + 2 * padding.width, text.height + 2 * padding.height};
}

void SimpleTextViewPopoverController::show(const std::optional<std::string>& message, AppKit::NSView& view,
                                           AppKit::NSRectEdge preferredEdge)
{
    // An absent message shows as an empty string.
    shownPopover->contentTextField()->setStringValue(message.value_or(""));
    shownPopover->setContentSize(fittingSize());
    // Placed against the view's whole bounds.
    shownPopover->showRelativeToRect(view.bounds(), view, preferredEdge);
}

void SimpleTextViewPopoverController::hide(const std::shared_ptr<AppKit::NSObject>& sender) { shownPopover->performClose(sender); }

void SimpleTextViewPopoverController::update(bool focused, const std::optional<std::string>& message, AppKit::NSView& view)
{
    // An empty message still counts as present and shows the popover.
    if (focused && message) {
        if (shownPopover->isShown()) {
            // A longer message would be cut at the old size.
            shownPopover->contentTextField()->setStringValue(*message);
            shownPopover->setContentSize(fittingSize());
        } else {
            show(message, view, AppKit::NSRectEdge::maxY);
        }
    } else if (shownPopover->isShown()) {
        // The view must be owned by a shared_ptr to act as the sender.
        hide(std::static_pointer_cast<AppKit::NSObject>(view.shared_from_this()));
    }
}

} // namespace Lintel

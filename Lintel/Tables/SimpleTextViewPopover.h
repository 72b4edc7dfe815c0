#pragma once

#include "Lintel/Styles/PopoverStyle.h"
#include "Lintel/Styles/StyledControl.h"

#include "AppKit/NSPopover.h"
#include "AppKit/NSTextField.h"

#include <memory>
#include <optional>
#include <string>

namespace Lintel {

// A popover that shows one line of text in the popover style: dark, its text in the style's font
// and colour, with the style's padding around it. Its owner shows and closes it; nothing else
// does. Main thread.
class SimpleTextViewPopover : public AppKit::NSPopover, public StyledControl<PopoverStyle> {
public:
    // Made ready to show, with its text field in place.
    static std::shared_ptr<SimpleTextViewPopover> make();

    static std::shared_ptr<PopoverStyle> style();
    std::shared_ptr<PopoverStyle> classStyle() const override { return style(); }
    // Always the default state.
    StyledControlState controlState() const override { return state; }

    const std::shared_ptr<AppKit::NSTextField>& contentTextField() const { return textField; }
    // The view of the latest showing; null once closed or once that view is gone.
    AppKit::NSView* currentPositioningView() const { return positioningView.lock().get(); }

    void showRelativeToRect(CoreGraphics::CGRect rect, AppKit::NSView& view, AppKit::NSRectEdge preferredEdge) override;
    void close() override;

private:
    SimpleTextViewPopover() = default;
    void configure();

    std::shared_ptr<AppKit::NSTextField> textField;
    std::weak_ptr<AppKit::NSView> positioningView;
    StyledControlState state = StyledControlState::defaultState;
};

// Shows a message in a SimpleTextViewPopover next to a view. Main thread.
class SimpleTextViewPopoverController {
public:
    SimpleTextViewPopoverController() : shownPopover(SimpleTextViewPopover::make()) {}

    const std::shared_ptr<SimpleTextViewPopover>& popover() const { return shownPopover; }

    // Sets the text (empty for none) and sizes the popover to it with the style's padding on
    // each side, then shows it at the edge of the view's bounds; shown already, it moves there.
    void show(const std::optional<std::string>& message, AppKit::NSView& view, AppKit::NSRectEdge preferredEdge);
    void hide(const std::shared_ptr<AppKit::NSObject>& sender);
    // What a validating field does at each focus or text change: with the focus and a message,
    // shows the message above (max y of) the view, or, shown already, replaces its text and fits
    // the size to it where it is; otherwise hides a shown popover, with the view as sender.
    void update(bool focused, const std::optional<std::string>& message, AppKit::NSView& view);

private:
    CoreGraphics::CGSize fittingSize() const;

    std::shared_ptr<SimpleTextViewPopover> shownPopover;
};

} // namespace Lintel

#pragma once

#include "Lintel/Styles/Selectable.h"
#include "Lintel/Styles/ValidatingField.h"
#include "Lintel/Tables/FirstResponderAwareTextField.h"
#include "Lintel/Tables/SimpleTextViewPopover.h"
#include "Lintel/Tables/TrackingSlider.h"

#include "AppKit/NSView.h"
#include "Combine/AnyCancellable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Lintel {

// A plain text field inside a bezel of the view's own: "lui-textfield" with a focus ring while
// the field has the keyboard ("Highlight/System", or the invalid ring colour when invalid), and
// "lui-textfield-error" without one when invalid and unfocused. Its owner's message shows in a
// popover above the view while the field has the focus. Made with an image, the view puts an icon
// showing it at its left, which works as a stepper for a value its owner binds, and whose click
// gives the text field the keyboard. Unflipped. Main thread.
class ValidatingPropertiesField : public AppKit::NSView, public Selectable, public ValidatingField {
public:
    // The view with its text field from its left to its right edge, centred on its height.
    static std::shared_ptr<ValidatingPropertiesField> make();
    // The view with a continuous 14 x 24 icon showing the image, 3 points in from its left and
    // centred on it, and the text field from 8 points past the icon to 3 points short of the right,
    // centred too.
    static std::shared_ptr<ValidatingPropertiesField> make(std::shared_ptr<AppKit::NSImage> image);

    // Null when made without an image.
    const std::shared_ptr<TrackingSlider>& icon() const { return iconSlider; }

    std::shared_ptr<AppKit::NSTextField> textField() const override { return field; }
    const std::shared_ptr<FirstResponderAwareTextField>& focusAwareTextField() const { return field; }

    // Recolours the text (the text input colour, or the invalid one) and redraws. True when created.
    bool isValid() const override { return valid; }
    void setValid(bool isValid) override;
    // True exactly while the text field has the keyboard focus; setting it updates the popover
    // and redraws.
    bool isSelected() const override { return selected; }
    void setSelected(bool isSelected) override;
    std::optional<std::string> message() const override { return currentMessage; }
    void setMessage(std::optional<std::string> message) override { currentMessage = std::move(message); }
    // Kept for the owner; nothing reads it.
    const std::optional<std::string>& override_() const { return overrideText; }
    void setOverride(std::optional<std::string> text) { overrideText = std::move(text); }
    std::optional<std::string> toolTip() const override { return NSView::toolTip(); }
    void setToolTip(std::optional<std::string> toolTip) override { NSView::setToolTip(std::move(toolTip)); }

    const SimpleTextViewPopoverController& popoverController() const { return controller; }

    bool isFlipped() const override { return false; }
    void drawRect(CoreGraphics::CGRect dirtyRect) override;
    // The ring of the drawing, on the bounds widened by 2 on the left and right.
    void drawFocusRing(const AppKit::NSColor& strokeColor, const AppKit::NSColor* fillColor) const;

private:
    ValidatingPropertiesField() = default;
    void configureTextField();
    void updateMessagePopover();

    bool valid = true;
    bool selected = false;
    std::optional<std::string> currentMessage;
    std::optional<std::string> overrideText;
    std::shared_ptr<FirstResponderAwareTextField> field;
    std::shared_ptr<TrackingSlider> iconSlider;
    std::vector<Combine::AnyCancellable> cancellables;
    SimpleTextViewPopoverController controller;
};

} // namespace Lintel

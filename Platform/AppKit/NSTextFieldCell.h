#pragma once

#include "AppKit/NSCell.h"
#include "AppKit/NSColor.h"

#include <memory>
#include <optional>
#include <string>

namespace AppKit {

// The cell of a text field or label: its text colour, its background, and the placeholder shown
// while it is empty. Main thread.
class NSTextFieldCell : public NSActionCell {
public:
    // Black text when created.
    std::shared_ptr<NSColor> textColor() const { return color; }
    virtual void setTextColor(std::shared_ptr<NSColor> textColor) { color = std::move(textColor); }
    // None when created; drawn only when drawsBackground is set.
    std::shared_ptr<NSColor> backgroundColor() const { return fill; }
    void setBackgroundColor(std::shared_ptr<NSColor> backgroundColor) { fill = std::move(backgroundColor); }
    bool drawsBackground() const { return backgroundDrawn; }
    void setDrawsBackground(bool draws) { backgroundDrawn = draws; }
    // Shown in grey while the value is empty.
    virtual std::optional<std::string> placeholderString() const { return placeholder; }
    virtual void setPlaceholderString(std::optional<std::string> string) { placeholder = std::move(string); }
    // Shown in its own look in place of the placeholder string when set; none when created.
    const std::optional<NSAttributedString>& placeholderAttributedString() const { return attributedPlaceholder; }
    void setPlaceholderAttributedString(std::optional<NSAttributedString> string) { attributedPlaceholder = std::move(string); }

    NSAttributedString attributedStringValue() const override;
    // The background, then the interior. The platform's bezel and border artwork is not drawn:
    // the library's cells draw their own.
    void drawWithFrame(CoreGraphics::CGRect frame, NSView& view) override;
    // The value, or the placeholder, in the title rectangle; nothing while the field editor
    // shows the text.
    void drawInteriorWithFrame(CoreGraphics::CGRect frame, NSView& view) override;
    // The editor also takes the text and background colours.
    NSText& setUpFieldEditorAttributes(NSText& textObject) override;

private:
    std::shared_ptr<NSColor> color = NSColor::black();
    std::shared_ptr<NSColor> fill;
    bool backgroundDrawn = false;
    std::optional<std::string> placeholder;
    std::optional<NSAttributedString> attributedPlaceholder;
};

} // namespace AppKit

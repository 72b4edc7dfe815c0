#pragma once

#include "Lintel/Styles/ControlStyle.h"

namespace Lintel {

// The look of a text field: the text input colours, its placeholder, the space around its text,
// and "lui-textfield" bezels with focus and error images. Main thread.
class TextFieldCellStyle : public ControlStyle {
public:
    TextFieldCellStyle();

    std::shared_ptr<AppKit::NSColor> placeholderTextColor() const { return stored.placeholderTextColor; }
    void setPlaceholderTextColor(std::shared_ptr<AppKit::NSColor> color) { stored.placeholderTextColor = std::move(color); }
    std::shared_ptr<AppKit::NSColor> placeholderBackground() const { return stored.placeholderBackground; }
    void setPlaceholderBackground(std::shared_ptr<AppKit::NSColor> color) { stored.placeholderBackground = std::move(color); }
    // The space between the field's frame and its text, in points.
    AppKit::NSEdgeInsets padding() const { return stored.padding; }
    void setPadding(AppKit::NSEdgeInsets insets) { stored.padding = insets; }

private:
    struct {
        std::shared_ptr<AppKit::NSColor> placeholderTextColor;
        std::shared_ptr<AppKit::NSColor> placeholderBackground;
        AppKit::NSEdgeInsets padding;
    } stored;
};

} // namespace Lintel

#pragma once

#include "Lintel/Styles/BaseStyle.h"

#include "AppKit/NSEdgeInsets.h"
#include "AppKit/NSImageResizingMode.h"
#include "SwiftUI/Geometry.h"
#include "SwiftUI/ImageResizingMode.h"

namespace AppKit {
class NSFont;
}

namespace Lintel {

// The look of a control in each of its states: fonts, text and background colours, bezel images
// keyed by state with their stretching, layout insets and focus ring colours; and the lookups
// that pick one of these for a state. The defaults come from the style constants. Main thread.
class ControlStyle : public BaseStyle {
public:
    ControlStyle();

    std::shared_ptr<AppKit::NSFont> font() const { return stored.font; }
    void setFont(std::shared_ptr<AppKit::NSFont> font) { stored.font = std::move(font); }
    std::shared_ptr<AppKit::NSColor> textColor() const { return stored.textColor; }
    void setTextColor(std::shared_ptr<AppKit::NSColor> color) { stored.textColor = std::move(color); }
    // Behind the text; the cells use it directly.
    std::shared_ptr<AppKit::NSColor> textBackgroundColor() const { return stored.textBackgroundColor; }
    void setTextBackgroundColor(std::shared_ptr<AppKit::NSColor> color) { stored.textBackgroundColor = std::move(color); }
    // The cells use it directly.
    std::shared_ptr<AppKit::NSFont> selectedFont() const { return stored.selectedFont; }
    void setSelectedFont(std::shared_ptr<AppKit::NSFont> font) { stored.selectedFont = std::move(font); }
    std::shared_ptr<AppKit::NSColor> selectedTextColor() const { return stored.selectedTextColor; }
    void setSelectedTextColor(std::shared_ptr<AppKit::NSColor> color) { stored.selectedTextColor = std::move(color); }
    std::shared_ptr<AppKit::NSColor> selectedBackgroundColor() const { return stored.selectedBackgroundColor; }
    void setSelectedBackgroundColor(std::shared_ptr<AppKit::NSColor> color) { stored.selectedBackgroundColor = std::move(color); }
    std::shared_ptr<AppKit::NSColor> disabledTextColor() const { return stored.disabledTextColor; }
    void setDisabledTextColor(std::shared_ptr<AppKit::NSColor> color) { stored.disabledTextColor = std::move(color); }
    std::shared_ptr<AppKit::NSColor> disabledBackgroundColor() const { return stored.disabledBackgroundColor; }
    void setDisabledBackgroundColor(std::shared_ptr<AppKit::NSColor> color) { stored.disabledBackgroundColor = std::move(color); }
    std::shared_ptr<AppKit::NSColor> highlightedTextColor() const { return stored.highlightedTextColor; }
    void setHighlightedTextColor(std::shared_ptr<AppKit::NSColor> color) { stored.highlightedTextColor = std::move(color); }
    std::shared_ptr<AppKit::NSColor> highlightedBackgroundColor() const { return stored.highlightedBackgroundColor; }
    void setHighlightedBackgroundColor(std::shared_ptr<AppKit::NSColor> color) { stored.highlightedBackgroundColor = std::move(color); }
    std::shared_ptr<AppKit::NSColor> invalidTextColor() const { return stored.invalidTextColor; }
    void setInvalidTextColor(std::shared_ptr<AppKit::NSColor> color) { stored.invalidTextColor = std::move(color); }
    std::shared_ptr<AppKit::NSColor> invalidBackgroundColor() const { return stored.invalidBackgroundColor; }
    void setInvalidBackgroundColor(std::shared_ptr<AppKit::NSColor> color) { stored.invalidBackgroundColor = std::move(color); }
    // What the cells draw behind the control, by state; empty until set.
    const StateImageTable& bezelImages() const { return stored.bezelImages; }
    void setBezelImages(StateImageTable table) { stored.bezelImages = std::move(table); }
    AppKit::NSEdgeInsets bezelImageCapInsets() const { return stored.bezelImageCapInsets; }
    void setBezelImageCapInsets(AppKit::NSEdgeInsets insets) { stored.bezelImageCapInsets = insets; }
    AppKit::NSImageResizingMode bezelImageResizingMode() const { return stored.bezelImageResizingMode; }
    void setBezelImageResizingMode(AppKit::NSImageResizingMode mode) { stored.bezelImageResizingMode = mode; }
    // The bezel images, insets and stretching kept for SwiftUI presentations of the control;
    // stored only.
    const StateImageTable& swiftUIBezelImages() const { return stored.swiftUIBezelImages; }
    void setSwiftUIBezelImages(StateImageTable table) { stored.swiftUIBezelImages = std::move(table); }
    SwiftUI::EdgeInsets swiftUIBezelImageCapInsets() const { return stored.swiftUIBezelImageCapInsets; }
    void setSwiftUIBezelImageCapInsets(SwiftUI::EdgeInsets insets) { stored.swiftUIBezelImageCapInsets = insets; }
    SwiftUI::ImageResizingMode swiftUIBezelImageResizingMode() const { return stored.swiftUIBezelImageResizingMode; }
    void setSwiftUIBezelImageResizingMode(SwiftUI::ImageResizingMode mode) { stored.swiftUIBezelImageResizingMode = mode; }
    // Points, top, left, bottom, right.
    AppKit::NSEdgeInsets alignmentRectInsets() const { return stored.alignmentRectInsets; }
    void setAlignmentRectInsets(AppKit::NSEdgeInsets insets) { stored.alignmentRectInsets = insets; }
    AppKit::NSEdgeInsets edgeInsets() const { return stored.edgeInsets; }
    void setEdgeInsets(AppKit::NSEdgeInsets insets) { stored.edgeInsets = insets; }
    std::shared_ptr<AppKit::NSColor> focusRingColor() const { return stored.focusRingColor; }
    void setFocusRingColor(std::shared_ptr<AppKit::NSColor> color) { stored.focusRingColor = std::move(color); }
    std::shared_ptr<AppKit::NSColor> invalidFocusRingColor() const { return stored.invalidFocusRingColor; }
    void setInvalidFocusRingColor(std::shared_ptr<AppKit::NSColor> color) { stored.invalidFocusRingColor = std::move(color); }

    // `invalidFocusRingColor` when `invalid` is set, else `focusRingColor`.
    std::shared_ptr<AppKit::NSColor> focusRingColorFor(StyledControlState state) const;
    // The first that applies: disabled, invalid, selected, then highlighted for any of
    // `highlighted`, `on` and `mixed`; else `textColor`.
    std::shared_ptr<AppKit::NSColor> textColorFor(StyledControlState state) const;
    // The first that applies, in another order than the text's: invalid, highlighted (for any of
    // `highlighted`, `on` and `mixed`), selected, disabled; else the base background colour.
    std::shared_ptr<AppKit::NSColor> backgroundColorFor(StyledControlState state) const;
    // The bezel image for the state (Lintel::imageFor), or null.
    std::shared_ptr<AppKit::NSImage> bezelImageFor(StyledControlState state) const;

private:
    struct {
        std::shared_ptr<AppKit::NSFont> font;
        std::shared_ptr<AppKit::NSColor> textColor;
        std::shared_ptr<AppKit::NSColor> textBackgroundColor;
        std::shared_ptr<AppKit::NSFont> selectedFont;
        std::shared_ptr<AppKit::NSColor> selectedTextColor;
        std::shared_ptr<AppKit::NSColor> selectedBackgroundColor;
        std::shared_ptr<AppKit::NSColor> disabledTextColor;
        std::shared_ptr<AppKit::NSColor> disabledBackgroundColor;
        std::shared_ptr<AppKit::NSColor> highlightedTextColor;
        std::shared_ptr<AppKit::NSColor> highlightedBackgroundColor;
        std::shared_ptr<AppKit::NSColor> invalidTextColor;
        std::shared_ptr<AppKit::NSColor> invalidBackgroundColor;
        StateImageTable bezelImages;
        AppKit::NSEdgeInsets bezelImageCapInsets;
        AppKit::NSImageResizingMode bezelImageResizingMode;
        StateImageTable swiftUIBezelImages;
        SwiftUI::EdgeInsets swiftUIBezelImageCapInsets;
        SwiftUI::ImageResizingMode swiftUIBezelImageResizingMode;
        AppKit::NSEdgeInsets alignmentRectInsets;
        AppKit::NSEdgeInsets edgeInsets;
        std::shared_ptr<AppKit::NSColor> focusRingColor;
        std::shared_ptr<AppKit::NSColor> invalidFocusRingColor;
    } stored;
};

} // namespace Lintel

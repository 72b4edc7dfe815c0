#pragma once

#include "Lintel/Styles/BaseStyle.h"

#include "CoreGraphics/CGGeometry.h"

namespace AppKit {
class NSFont;
}

namespace Lintel {

// The look of a window: the base look, with the space around its content and its text. Main
// thread.
class WindowStyle : public BaseStyle {
public:
    WindowStyle();

    // Points.
    CoreGraphics::CGSize padding() const { return stored.padding; }
    void setPadding(CoreGraphics::CGSize padding) { stored.padding = padding; }
    std::shared_ptr<AppKit::NSFont> font() const { return stored.font; }
    void setFont(std::shared_ptr<AppKit::NSFont> font) { stored.font = std::move(font); }
    std::shared_ptr<AppKit::NSColor> textColor() const { return stored.textColor; }
    void setTextColor(std::shared_ptr<AppKit::NSColor> color) { stored.textColor = std::move(color); }

private:
    struct {
        CoreGraphics::CGSize padding;
        std::shared_ptr<AppKit::NSFont> font;
        std::shared_ptr<AppKit::NSColor> textColor;
    } stored;
};

} // namespace Lintel

#pragma once

#include "Lintel/Styles/BaseStyle.h"
#include "Lintel/Styles/StyledView.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSSplitView.h"
#include "AppKit/NSView.h"

#include <memory>

namespace Lintel {

// A plain container that lays out from its top left. Main thread.
class FlippedView : public AppKit::NSView {
public:
    using NSView::NSView;
    bool isFlipped() const override;
};

// A flipped container on the background colour of a shared style ("Background/Normal" unless the
// style is replaced), taken once when the view is made: replacing the style later changes no
// existing view. It is placed by its constraints. Main thread.
class StyledFlippedView : public AppKit::NSView, public StyledView<BaseStyle> {
public:
    explicit StyledFlippedView(CoreGraphics::CGRect frame = {});

    // Made on first use: dark aqua, emphasized backgrounds, not opaque, on "Background/Normal".
    static std::shared_ptr<BaseStyle> style();
    static void setStyle(std::shared_ptr<BaseStyle> style);
    std::shared_ptr<BaseStyle> classStyle() const override { return style(); }

    bool isFlipped() const override;
    // The colour taken when the view was made; none draws nothing.
    const std::shared_ptr<AppKit::NSColor>& backgroundColor() const { return background; }
    void drawRect(CoreGraphics::CGRect dirtyRect) override;

private:
    std::shared_ptr<AppKit::NSColor> background;
};

// A split view whose subviews touch: its divider has no thickness, a clear colour, and is never
// drawn. Main thread.
class NoDividerSplitView : public AppKit::NSSplitView {
public:
    using NSSplitView::NSSplitView;
    CoreGraphics::CGFloat dividerThickness() const override;
    std::shared_ptr<AppKit::NSColor> dividerColor() const override;
    void drawDividerInRect(CoreGraphics::CGRect rect) override;
};

} // namespace Lintel

#pragma once

#include "Lintel/Controls/StyledButton.h"
#include "Lintel/Styles/ToolButtonCellStyle.h"

#include "AppKit/NSEvent.h"
#include "AppKit/NSObject.h"

#include <memory>
#include <optional>
#include <string>

namespace Lintel {

// The cell of the tool button: the corner tool backgrounds of one ToolButtonCellStyle by state,
// and the more indicator over them on request. Main thread.
class ToolButtonCell : public StyledButtonCell {
public:
    static std::shared_ptr<ToolButtonCellStyle> style();
    std::shared_ptr<ButtonCellStyle> classStyle() const override { return style(); }

    void initTextCell(const std::string& string) override;
    void initImageCell(std::shared_ptr<AppKit::NSImage> image) override;

    // Whether "corner-tool-more" is drawn over the background; false when created.
    bool showMoreIcon() const { return moreIcon; }
    void setShowMoreIcon(bool show) { moreIcon = show; }

    // The styled bezel, then the more indicator (tinted, over the whole frame, at full strength even
    // when disabled) when it shows.
    void drawBezelWithFrame(CoreGraphics::CGRect frame, AppKit::NSView& view) override;

private:
    bool moreIcon = false;
};

// The library's square, image-only tool button: a toggle whose press and hold, right-click or
// control-click sends its secondary action instead of its action. Made with AppKit::make (a fixed
// width is not available). Main thread.
class ToolButton : public StyledButton {
public:
    void initWithFrame(CoreGraphics::CGRect frame) override;
    // Not available: stops the process, naming the class and the initialiser.
    void initWithFrame(CoreGraphics::CGRect frame, std::optional<CoreGraphics::CGFloat> fixedWidth) override;
    // A styled cell highlighting by nothing, then: a regular square toggle, image only, unscaled.
    void configure() override;

    AppKit::NSCellClass cellClass() const override { return AppKit::NSCellClass::of<ToolButtonCell>(); }
    static void setCellClass(AppKit::NSCellClass cellClass) { StyledButton::setCellClass(cellClass); }

    // Copied to a tool cell, which then redraws; only stored with another cell. False when created.
    bool showMoreIcon() const { return moreIcon; }
    void setShowMoreIcon(bool show);
    // Held weakly: once it is gone the secondary action goes up the responder chain.
    std::shared_ptr<AppKit::NSObject> secondaryTarget() const { return target.lock(); }
    void setSecondaryTarget(const std::shared_ptr<AppKit::NSObject>& secondaryTarget) { target = secondaryTarget; }
    // Without one, a press and hold is an ordinary press. None when created.
    const std::optional<AppKit::Selector>& secondaryAction() const { return action; }
    void setSecondaryAction(std::optional<AppKit::Selector> secondaryAction) { action = std::move(secondaryAction); }

    // The styled size; bordered with a tool cell and a background for its state, the wider of
    // that and the background by the background's height (no alignment insets taken off).
    CoreGraphics::CGSize intrinsicContentSize() const override;

    // A right-click, or a left press with Control: highlight, send the secondary action (when set),
    // unhighlight; true. Any other event: false.
    bool handleSecondaryClick(const AppKit::NSEvent& event);
    // With a secondary action, in a window, a single press inside waits up to the double-click
    // interval for the release (leaving it queued): none in time is a press and hold, which sends
    // the secondary action. Otherwise a control-click sends it, and anything else tracks as a
    // button.
    void mouseDown(const AppKit::NSEvent& event) override;
    void rightMouseDown(const AppKit::NSEvent& event) override;

private:
    void sendSecondaryAction();

    bool moreIcon = false;
    std::weak_ptr<AppKit::NSObject> target;
    std::optional<AppKit::Selector> action;
};

} // namespace Lintel

#pragma once

#include "Lintel/Controls/StyledButton.h"
#include "Lintel/Styles/CornerButtonCellStyle.h"

#include "AppKit/NSMenu.h"

#include <memory>
#include <optional>
#include <string>

namespace Lintel {

// The cell of the corner button: a shadowless-square, momentary-change push button drawn from one
// CornerButtonCellStyle. Main thread.
class CornerButtonCell : public StyledButtonCell {
public:
    static std::shared_ptr<CornerButtonCellStyle> style();
    std::shared_ptr<ButtonCellStyle> classStyle() const override { return style(); }

    void initTextCell(const std::string& string) override;
    void initImageCell(std::shared_ptr<AppKit::NSImage> image) override;
};

// A button that pops up its alternate menu just under itself: at a single click inside, a
// right-click or a control-click. Without the menu it tracks clicks as a styled button does, and
// right- and control-clicks only flash it. Made with AppKit::make (a fixed width is not available).
// Main thread.
class CornerButton : public StyledButton {
public:
    void initWithFrame(CoreGraphics::CGRect frame) override;
    // Not available: stops the process, naming the class and the initialiser.
    void initWithFrame(CoreGraphics::CGRect frame, std::optional<CoreGraphics::CGFloat> fixedWidth) override;

    AppKit::NSCellClass cellClass() const override { return AppKit::NSCellClass::of<CornerButtonCell>(); }
    static void setCellClass(AppKit::NSCellClass cellClass) { StyledButton::setCellClass(cellClass); }

    // Kept strongly; none when created.
    const std::shared_ptr<AppKit::NSMenu>& alternateMenu() const { return menuToPop; }
    void setAlternateMenu(std::shared_ptr<AppKit::NSMenu> menu) { menuToPop = std::move(menu); }

    // A right-click, or a left press with Control: highlight, pop the menu (when set), unhighlight;
    // true. Any other event: false.
    bool handleSecondaryClick(const AppKit::NSEvent& event);
    void mouseDown(const AppKit::NSEvent& event) override;
    void rightMouseDown(const AppKit::NSEvent& event) override;

private:
    // At the bottom left of the bounds, 4 points below it, in the button's space.
    void popMenu();

    std::shared_ptr<AppKit::NSMenu> menuToPop;
};

} // namespace Lintel

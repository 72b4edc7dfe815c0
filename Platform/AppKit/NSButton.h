#pragma once

#include "AppKit/NSButtonCell.h"
#include "AppKit/NSControl.h"
#include "AppKit/NSControlStateValue.h"
#include "AppKit/NSMenu.h"

#include <memory>
#include <string>

namespace AppKit {

// A push, toggle or check button, drawn and laid out by its NSButtonCell, which may carry a menu
// of its own. Made with make<NSButton>(frame). Main thread.
//
// A button takes the keyboard (the layer runs with full keyboard access): Tab reaches it, and a
// click or Space presses it. A click highlights it until the release; a release inside gives it
// its next state (for every kind of button: the masks decide whether the state shows) and sends
// its action.
class NSButton : public NSControl {
public:
    using NSControl::NSControl;

    NSCellClass cellClass() const override { return NSCellClass::of<NSButtonCell>(); }
    // The cell as a button cell; null when it is another.
    NSButtonCell* buttonCell() const { return dynamic_cast<NSButtonCell*>(cell().get()); }

    // The cell's; off (and nothing stored) without a button cell.
    NSControlStateValue state() const;
    void setState(NSControlStateValue state);
    virtual std::string title() const;
    virtual void setTitle(std::string title);
    std::shared_ptr<NSImage> image() const;
    void setImage(std::shared_ptr<NSImage> image);
    std::shared_ptr<NSImage> alternateImage() const;
    void setAlternateImage(std::shared_ptr<NSImage> image);
    NSCellImagePosition imagePosition() const;
    void setImagePosition(NSCellImagePosition position);
    NSImageScaling imageScaling() const;
    void setImageScaling(NSImageScaling scaling);
    NSBezelStyle bezelStyle() const;
    void setBezelStyle(NSBezelStyle style);
    bool isBordered() const;
    void setBordered(bool isBordered);
    void setButtonType(NSButtonType type);

    // Highlights the cell (or takes the highlight off) and redraws.
    void highlight(bool flag);
    // As a click does: highlights, gives the next state, sends the action, then unhighlights.
    void performClick();

    // The cell's size.
    CoreGraphics::CGSize intrinsicContentSize() const override;
    // Buttons lay out from their top left, as text does.
    bool isFlipped() const override { return true; }
    bool acceptsFirstResponder() const override { return true; }
    // Space presses the button; other keys go on along the responder chain.
    void keyDown(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;

    // The button's own menu (a context menu); null when none.
    virtual std::shared_ptr<NSMenu> menu() const { return buttonMenu; }
    virtual void setMenu(std::shared_ptr<NSMenu> menu) { buttonMenu = std::move(menu); }

private:
    std::shared_ptr<NSMenu> buttonMenu;
};

} // namespace AppKit

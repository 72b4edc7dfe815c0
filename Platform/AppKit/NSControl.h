#pragma once

#include "AppKit/NSCell.h"
#include "AppKit/NSControlSize.h"
#include "AppKit/NSObject.h"
#include "AppKit/NSView.h"

#include <any>
#include <memory>
#include <optional>
#include <typeinfo>

namespace AppKit {

class NSText;

// A class of cells, as a value: its name for comparison, and how to make a new text cell of it.
struct NSCellClass {
    const std::type_info* type = nullptr;
    std::shared_ptr<NSCell> (*make)() = nullptr;

    template <class Cell>
    static NSCellClass of()
    {
        return {&typeid(Cell), [] { return std::static_pointer_cast<NSCell>(makeTextCell<Cell>()); }};
    }
    friend bool operator==(const NSCellClass& a, const NSCellClass& b) { return a.type == b.type || (a.type && b.type && *a.type == *b.type); }
};

// Makes a view in two phases: constructs it, then runs its frame initialiser, through which
// subclasses set themselves up (a control makes its cell of its cellClass there).
template <class View, class... Arguments>
std::shared_ptr<View> make(CoreGraphics::CGRect frame, Arguments&&... arguments)
{
    auto view = std::make_shared<View>(std::forward<Arguments>(arguments)...);
    view->initWithFrame(frame);
    return view;
}

// A view the user acts on: each action sends the control's action message to its target, or up
// the responder chain when it has none. A control made with make<Control>(frame) draws and keeps
// its value in a cell of its class's cellClass; its value, font, alignment and enabled state are
// the cell's. Main thread.
//
// Mouse tracking: a press highlights the cell, drags re-highlight it while inside the bounds, and
// the release inside sends the action (a continuous control also sends it at each drag).
class NSControl : public NSView {
public:
    using NSView::NSView;

    // Sets the frame and makes the cell.
    virtual void initWithFrame(CoreGraphics::CGRect frame);

    // The class of the cell a new control makes: the class last set (none at first).
    static NSCellClass cellClassOfControls();
    static void setCellClass(NSCellClass cellClass);
    // The class this control's initialiser makes its cell of; a subclass answers its own.
    virtual NSCellClass cellClass() const { return cellClassOfControls(); }
    const std::shared_ptr<NSCell>& cell() const { return controlCell; }
    // The control becomes the cell's control view.
    virtual void setCell(std::shared_ptr<NSCell> cell);

    // Held weakly.
    std::shared_ptr<NSObject> target() const { return controlTarget.lock(); }
    void setTarget(const std::shared_ptr<NSObject>& target) { controlTarget = target; }
    const std::optional<Selector>& action() const { return controlAction; }
    void setAction(std::optional<Selector> action) { controlAction = std::move(action); }
    // The cell's tag, or the control's own without an action cell; 0 when created.
    long tag() const;
    void setTag(long tag);
    // How large the control is drawn; regular when created. Stored: the layer draws every size
    // alike.
    NSControlSize controlSize() const { return size; }
    void setControlSize(NSControlSize controlSize) { size = controlSize; }
    // Whether tracking sends the action at each change, not only at the end; false when created.
    bool isContinuous() const { return continuous; }
    void setContinuous(bool isContinuous) { continuous = isContinuous; }

    // The value; a control without a cell keeps a number of its own (0 when created).
    std::string stringValue() const;
    virtual void setStringValue(const std::string& string);
    std::any objectValue() const;
    void setObjectValue(std::any value);
    virtual double doubleValue() const;
    virtual void setDoubleValue(double doubleValue);
    long integerValue() const;
    void setIntegerValue(long value);
    int intValue() const;
    // True when created.
    bool isEnabled() const;
    void setEnabled(bool isEnabled);
    // The cell's; a control without a cell keeps its own (false when created).
    bool isHighlighted() const { return controlCell ? controlCell->isHighlighted() : highlighted; }
    void setHighlighted(bool isHighlighted);
    std::shared_ptr<NSFont> font() const { return controlCell ? controlCell->font() : nullptr; }
    void setFont(std::shared_ptr<NSFont> font);
    NSTextAlignment alignment() const { return controlCell ? controlCell->alignment() : NSTextAlignment::natural; }
    void setAlignment(NSTextAlignment alignment);
    NSLineBreakMode lineBreakMode() const { return controlCell ? controlCell->lineBreakMode() : NSLineBreakMode::byWordWrapping; }
    void setLineBreakMode(NSLineBreakMode mode);

    // The field editor while the control's text is edited; null otherwise.
    virtual std::shared_ptr<NSText> currentEditor() const { return nullptr; }
    // Resizes the frame to the cell's size.
    void sizeToFit();

    // Sends the action through the application with this control as sender; false when none
    // answered or there is no action.
    virtual bool sendAction(const std::optional<Selector>& action, const std::shared_ptr<NSObject>& target);

    void drawRect(CoreGraphics::CGRect dirtyRect) override;
    // The cell's focus ring mask, around which the platform draws its ring while the control has
    // the keyboard.
    CoreGraphics::CGRect focusRingMaskBounds() const override;
    void drawFocusRingMask() override;
    void mouseDown(const NSEvent& event) override;
    void mouseDragged(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;

protected:
    // Whether a press the control took is being tracked, until its release.
    bool isTracking() const { return tracking; }

private:
    bool inside(const NSEvent& event) const;

    std::shared_ptr<NSCell> controlCell;
    std::weak_ptr<NSObject> controlTarget;
    std::optional<Selector> controlAction;
    double value = 0;
    bool enabled = true;
    bool highlighted = false;
    long ownTag = 0;
    bool continuous = false;
    bool tracking = false;
    NSControlSize size = NSControlSize::regular;
};

} // namespace AppKit

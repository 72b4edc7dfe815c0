#pragma once

#include "AppKit/NSControl.h"
#include "AppKit/NSText.h"
#include "AppKit/NSTextFieldCell.h"

#include "Foundation/NotificationCenter.h"

#include <memory>
#include <optional>
#include <string>

namespace AppKit {

// Posted by a text field, with itself as object, as its text is edited: at the first change of
// an editing session, at every change, and when the session ends ("NSTextMovement" in the user
// info tells how).
inline const std::string NSControlTextDidBeginEditingNotification = "NSControlTextDidBeginEditingNotification";
inline const std::string NSControlTextDidChangeNotification = "NSControlTextDidChangeNotification";
inline const std::string NSControlTextDidEndEditingNotification = "NSControlTextDidEndEditingNotification";

// The shape of a bezeled text field's bezel.
enum class NSTextFieldBezelStyle : unsigned { square = 0, rounded = 1 };

// Hears a text field's editing, after each notification of the same name is posted.
class NSTextFieldDelegate {
public:
    virtual ~NSTextFieldDelegate() = default;
    virtual void controlTextDidBeginEditing(const Foundation::Notification& notification) { (void)notification; }
    virtual void controlTextDidChange(const Foundation::Notification& notification) { (void)notification; }
    virtual void controlTextDidEndEditing(const Foundation::Notification& notification) { (void)notification; }
};

// A field of text. Made with make<NSTextField>(frame) it is editable, selectable, bezeled, draws
// its background (its cell's), and hugs its content vertically (750) but not across (250). While it is edited, its window's field editor lies over its
// text as a subview and has the keyboard in its place. Its space is flipped. Main thread.
//
// Editing starts when the field becomes first responder (a click, Tab, or makeFirstResponder),
// with all its text selected, or with the insertion point where a click fell. It ends when the
// editor gives up the keyboard (a click on another view), on Tab and Shift-Tab (the next or
// previous key view takes the keyboard), on Return (the field sends its action and keeps the
// keyboard, its text selected again) and on Escape, which takes back what was typed: the field
// shows again the text it held when editing began (its delegate hears of the change) and keeps
// the keyboard, that text selected, without an action. At the end the field takes the editor's
// text, posts NSControlTextDidEndEditingNotification and tells its delegate. It sends its action on
// Return, and at any other end but Escape when the text changed.
class NSTextField : public NSControl, public NSTextDelegate {
public:
    using NSControl::NSControl;

    void initWithFrame(CoreGraphics::CGRect frame) override;
    // The class of the cell a new field makes: NSTextFieldCell unless set otherwise.
    static NSCellClass cellClassOfTextFields();
    static void setCellClass(NSCellClass cellClass);
    NSCellClass cellClass() const override { return cellClassOfTextFields(); }

    // Held weakly.
    NSTextFieldDelegate* delegate() const;
    std::shared_ptr<NSObject> delegateObject() const { return fieldDelegate.lock(); }
    void setDelegate(const std::shared_ptr<NSObject>& delegate) { fieldDelegate = delegate; }

    // The cell's flags and colours (see NSTextFieldCell); false, none or 0 without a cell.
    bool isEditable() const;
    void setEditable(bool isEditable);
    bool isSelectable() const;
    void setSelectable(bool isSelectable);
    bool isBezeled() const;
    void setBezeled(bool isBezeled);
    bool isBordered() const;
    void setBordered(bool isBordered);
    bool drawsBackground() const;
    void setDrawsBackground(bool draws);
    std::shared_ptr<NSColor> textColor() const;
    void setTextColor(std::shared_ptr<NSColor> color);
    std::shared_ptr<NSColor> backgroundColor() const;
    void setBackgroundColor(std::shared_ptr<NSColor> color);
    std::optional<std::string> placeholderString() const;
    void setPlaceholderString(std::optional<std::string> string);
    bool allowsDefaultTighteningForTruncation() const;
    void setAllowsDefaultTighteningForTruncation(bool allows);
    // Square when created; stored: the library's cells draw their own bezels.
    NSTextFieldBezelStyle bezelStyle() const { return fieldBezelStyle; }
    void setBezelStyle(NSTextFieldBezelStyle style) { fieldBezelStyle = style; }
    // Lines the text may take, 0 for any number; stored for layout.
    long maximumNumberOfLines() const { return maximumLines; }
    void setMaximumNumberOfLines(long lines) { maximumLines = lines; }
    // Whether the full text shows as a tool tip where it is cut; stored.
    bool allowsExpansionToolTips() const { return expansionToolTips; }
    void setAllowsExpansionToolTips(bool allows) { expansionToolTips = allows; }

    // Starts editing with all the text selected; nothing happens outside a window or when the
    // field is neither editable nor selectable.
    void selectText();
    std::shared_ptr<NSText> currentEditor() const override;

    // The text's width and height with the cell's frame; an editable field has no intrinsic width.
    CoreGraphics::CGSize intrinsicContentSize() const override;
    bool isFlipped() const override { return true; }
    bool acceptsFirstResponder() const override;
    // While enabled and editable.
    bool editsText() const override { return isEnabled() && isEditable(); }
    bool becomeFirstResponder() override;
    void mouseDown(const NSEvent& event) override;
    void mouseDragged(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;
    void setStringValue(const std::string& string) override;

    // The field editor's notifications; overrides call these first.
    void textDidBeginEditing(const Foundation::Notification& notification) override;
    void textDidChange(const Foundation::Notification& notification) override;
    void textDidEndEditing(const Foundation::Notification& notification) override;
    // Escape ("cancelOperation:") takes back what was typed, as above.
    bool doCommandBySelector(const Selector& selector) override;

protected:
    // Whether an edit that ends so sends the action: on Return, and at any other end but Escape
    // when the text changed.
    virtual bool sendsActionAtEnd(NSTextMovement movement, bool changed) const
    {
        return movement == NSTextMovement::returnKey || (changed && movement != NSTextMovement::cancel);
    }
    // The owner heard of the text the field shows now while it is edited (a choice from a list):
    // ending the session sends no action for it, and Escape goes back to it.
    void noteTextSent() { textAtStart = stringValue(); }

private:
    NSTextFieldCell* textCell() const { return dynamic_cast<NSTextFieldCell*>(cell().get()); }
    void post(const std::string& name, std::map<std::string, std::any> userInfo = {});
    // Places the window's field editor over the text for a new session.
    std::shared_ptr<NSText> beginEditing(const NSEvent* event);
    // Ends the session with the editor's text: a new one begins at once, the text selected, where
    // the field keeps the keyboard; otherwise the editor leaves the field.
    void finishEditing(NSText& editor, NSTextMovement movement, bool keepsKeyboard);

    std::weak_ptr<NSObject> fieldDelegate;
    NSTextFieldBezelStyle fieldBezelStyle = NSTextFieldBezelStyle::square;
    long maximumLines = 0;
    bool expansionToolTips = false;
    std::string textAtStart;
};

} // namespace AppKit

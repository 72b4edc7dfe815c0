#pragma once

#include "AppKit/LineEditor.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSString.h"
#include "AppKit/NSView.h"

#include "Foundation/NSRange.h"
#include "Foundation/NotificationCenter.h"

#include <memory>
#include <string>

namespace AppKit {

class NSFont;
class NSText;

// How editing ended, as the end notification's "NSTextMovement" tells it.
enum class NSTextMovement : long { other = 0, returnKey = 0x10, tab = 0x11, backtab = 0x12, cancel = 0x17 };

inline const std::string NSTextDidBeginEditingNotification = "NSTextDidBeginEditingNotification";
inline const std::string NSTextDidChangeNotification = "NSTextDidChangeNotification";
inline const std::string NSTextDidEndEditingNotification = "NSTextDidEndEditingNotification";
// The user-info key of the end notification; its value is an NSTextMovement.
inline const std::string NSTextMovementUserInfoKey = "NSTextMovement";

// Hears of a text object's editing: the first change, every change, and the end. The text
// object posts the same as notifications, with itself as object, before telling its delegate.
class NSTextDelegate {
public:
    virtual ~NSTextDelegate() = default;
    virtual void textDidBeginEditing(const Foundation::Notification& notification) { (void)notification; }
    virtual void textDidChange(const Foundation::Notification& notification) { (void)notification; }
    virtual void textDidEndEditing(const Foundation::Notification& notification) { (void)notification; }
    // A command a key asks of the text object ("cancelOperation:" for Escape, "moveUp:" and
    // "moveDown:" for the arrows without Shift, Control or Command), offered to the delegate
    // first: true when the delegate carried it out, and the text object then does not.
    virtual bool doCommandBySelector(const Selector& selector)
    {
        (void)selector;
        return false;
    }
};

// One line of editable text: a window's field editor, which edits whichever text field is being
// edited and takes the keyboard in its place. It edits, takes keys and clicks, and scrolls as
// LineEditor says (the up and down arrows unless the delegate carries out their command itself);
// Return, Tab, Shift-Tab and Escape end editing (Escape unless the delegate carries out
// "cancelOperation:" itself). Ranges count bytes of the UTF-8
// text and always fall between whole characters. Its space is flipped. Main thread.
class NSText : public NSView {
public:
    explicit NSText(CoreGraphics::CGRect frame = {});

    const std::string& string() const { return editor.string(); }
    // Replaces the whole text, selecting nothing at its end, and forgets what could be undone.
    void setString(const std::string& string);
    Foundation::NSRange selectedRange() const
    {
        return {editor.selectionStart(), editor.selectionEnd() - editor.selectionStart()};
    }
    // Clamped to the text and widened to whole characters.
    void setSelectedRange(Foundation::NSRange range);

    std::shared_ptr<NSFont> font() const { return editor.attributes().font; }
    void setFont(std::shared_ptr<NSFont> font);
    std::shared_ptr<NSColor> textColor() const { return editor.attributes().foregroundColor; }
    void setTextColor(std::shared_ptr<NSColor> color);
    NSTextAlignment alignment() const { return textAlignment; }
    void setAlignment(NSTextAlignment alignment);
    std::shared_ptr<NSColor> backgroundColor() const { return background; }
    void setBackgroundColor(std::shared_ptr<NSColor> color) { background = std::move(color); }
    // Whether the view fills its bounds with the background colour first; true when created.
    bool drawsBackground() const { return backgroundDrawn; }
    void setDrawsBackground(bool draws) { backgroundDrawn = draws; }
    bool isEditable() const { return editor.isEditable(); }
    void setEditable(bool isEditable) { editor.setEditable(isEditable); }

    // Held weakly.
    NSTextDelegate* delegate() const;
    std::shared_ptr<NSObject> delegateObject() const { return delegateReference.lock(); }
    // A new delegate starts a new editing session: its first change posts the begin notification.
    void setDelegate(const std::shared_ptr<NSObject>& delegate);

    // Editing as the keys above do it, for the owner too.
    void deleteBackward();
    void deleteForward();
    void selectAll();
    void cut();
    void copy();
    void paste();
    void undo();
    // Ends editing as the movement says: posts the end notification and tells the delegate.
    // Nothing happens while the text view edits nothing.
    void endEditing(NSTextMovement movement);

    // How far the text is scrolled to the left to keep the insertion point in sight, in points.
    CoreGraphics::CGFloat horizontalScrollOffset() const { return editor.horizontalScrollOffset(); }
    // Where the insertion point is drawn for the offset, in the view's space.
    CoreGraphics::CGFloat locationOfCharacter(std::size_t index) const { return editor.locationOfCharacter(index); }

    bool isFlipped() const override { return true; }
    bool acceptsFirstResponder() const override { return true; }
    // Giving up the keyboard ends editing.
    bool resignFirstResponder() override;
    void keyDown(const NSEvent& event) override;
    void mouseDown(const NSEvent& event) override;
    void mouseDragged(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;
    void drawRect(CoreGraphics::CGRect dirtyRect) override;
    void setFrame(CoreGraphics::CGRect frame) override;

protected:
    // Subclasses draw the selection in their own colours.
    virtual std::shared_ptr<NSColor> selectionBackgroundColor() const;
    virtual std::shared_ptr<NSColor> selectionForegroundColor() const;
    virtual std::shared_ptr<NSColor> insertionPointDrawColor() const;

private:
    // Redraws after the editor acted, and tells of a change.
    void edited(bool changed);
    // Offers a key's command to the delegate; whether it carried it out.
    bool delegateDoesCommand(const Selector& selector);
    void post(const std::string& name, NSTextMovement movement = NSTextMovement::other);

    LineEditor editor;
    NSTextAlignment textAlignment = NSTextAlignment::natural;
    std::shared_ptr<NSColor> background = NSColor::white();
    bool backgroundDrawn = true;
    std::weak_ptr<NSObject> delegateReference;
    bool began = false;
};

// The text view: an NSText with the colours of its insertion point and selection. The field
// editor of every window is one. Main thread.
class NSTextView : public NSText {
public:
    using NSText::NSText;

    // The text's colour when created.
    std::shared_ptr<NSColor> insertionPointColor() const { return caretColor; }
    void setInsertionPointColor(std::shared_ptr<NSColor> color) { caretColor = std::move(color); }
    // How selected text is drawn: its colour and its background.
    struct SelectedTextAttributes {
        std::shared_ptr<NSColor> foregroundColor;
        std::shared_ptr<NSColor> backgroundColor;
    };
    const SelectedTextAttributes& selectedTextAttributes() const { return selectedAttributes; }
    void setSelectedTextAttributes(SelectedTextAttributes attributes) { selectedAttributes = std::move(attributes); }

protected:
    std::shared_ptr<NSColor> selectionBackgroundColor() const override;
    std::shared_ptr<NSColor> selectionForegroundColor() const override;
    std::shared_ptr<NSColor> insertionPointDrawColor() const override;

private:
    std::shared_ptr<NSColor> caretColor;
    SelectedTextAttributes selectedAttributes{nullptr, std::make_shared<NSColor>(0.16, 0.33, 0.58, 1)};
};

} // namespace AppKit

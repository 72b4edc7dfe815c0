/*
 * Runs a text field's editing through its window's shared field editor. Becoming first responder
 * has the cell place the editor over the text. The editor's notifications come back through
 * textDidChange and textDidEndEditing, and finishEditing copies the editor's text into the
 * control, posts the end notification, may send the action and moves the keyboard on. textAtStart
 * is taken when a session begins and again whenever one ends with the field keeping the keyboard;
 * Escape restores it, and it decides whether the text changed. The flag and colour accessors
 * forward to the cell and do nothing when there is none or it is not an NSTextFieldCell.
 */
#include "AppKit/NSTextField.h"

#include "AppKit/NSWindow.h"

#include "Foundation/MainActor.h"

namespace AppKit {

namespace {

NSCellClass& textFieldsCellClass()
{
    // A function-local static, so every field shares one class, set through setCellClass and made
    // on first use.
    static NSCellClass cellClass = NSCellClass::of<NSTextFieldCell>();
    return cellClass;
}

NSTextMovement movementOf(const Foundation::Notification& notification)
{
    // A movement that is missing, or stored as another type, counts as other.
    const auto found = notification.userInfo.find(NSTextMovementUserInfoKey);
    if (found == notification.userInfo.end())
        return NSTextMovement::other;
    const auto* movement = std::any_cast<NSTextMovement>(&found->second);
    return movement ? *movement : NSTextMovement::other;
}

} // namespace

void NSTextField::initWithFrame(CoreGraphics::CGRect frame)
{
    NSControl::initWithFrame(frame);
    // A field keeps to its line's height, and stretches across.
    setContentHuggingPriority(750, NSLayoutConstraintOrientation::vertical);
    // Null when the cell's class does not derive from NSTextFieldCell; such a cell keeps its own
    // flags and colours.
    if (auto* cell = textCell()) {
        cell->setEditable(true);
        cell->setSelectable(true);
        cell->setBezeled(true);
        cell->setDrawsBackground(true);
        cell->setTextColor(NSColor::controlTextColor());
        cell->setBackgroundColor(NSColor::textBackgroundColor());
    }
}

NSCellClass NSTextField::cellClassOfTextFields() { return textFieldsCellClass(); }

void NSTextField::setCellClass(NSCellClass cellClass) { textFieldsCellClass() = cellClass; }

// Null when the delegate is gone or does not implement NSTextFieldDelegate; a live object of
// another type is still kept as delegateObject.
NSTextFieldDelegate* NSTextField::delegate() const { return dynamic_cast<NSTextFieldDelegate*>(fieldDelegate.lock().get()); }

bool NSTextField::isEditable() const { return cell() && cell()->isEditable(); }

void NSTextField::setEditable(bool isEditable)
{
    if (cell())
        cell()->setEditable(isEditable);
    // Editability decides whether the field has an intrinsic width, so layout must ask again.
    invalidateIntrinsicContentSize();
}

bool NSTextField::isSelectable() const { return cell() && cell()->isSelectable(); }

void NSTextField::setSelectable(bool isSelectable)
{
    if (cell())
        cell()->setSelectable(isSelectable);
}

bool NSTextField::isBezeled() const { return cell() && cell()->isBezeled(); }

void NSTextField::setBezeled(bool isBezeled)
{
    if (cell())
        cell()->setBezeled(isBezeled);
    // The next layout asks the cell's size again.
    invalidateIntrinsicContentSize();
}

bool NSTextField::isBordered() const { return cell() && cell()->isBordered(); }

void NSTextField::setBordered(bool isBordered)
{
    if (cell())
        cell()->setBordered(isBordered);
    invalidateIntrinsicContentSize();
}

bool NSTextField::drawsBackground() const { return textCell() && textCell()->drawsBackground(); }

void NSTextField::setDrawsBackground(bool draws)
{
    if (auto* cell = textCell())
        cell->setDrawsBackground(draws);
    setNeedsDisplay(true);
}

std::shared_ptr<NSColor> NSTextField::textColor() const { return textCell() ? textCell()->textColor() : nullptr; }

void NSTextField::setTextColor(std::shared_ptr<NSColor> color)
{
    if (auto* cell = textCell())
        cell->setTextColor(std::move(color));
    setNeedsDisplay(true);
}

std::shared_ptr<NSColor> NSTextField::backgroundColor() const { return textCell() ? textCell()->backgroundColor() : nullptr; }

void NSTextField::setBackgroundColor(std::shared_ptr<NSColor> color)
{
    if (auto* cell = textCell())
        cell->setBackgroundColor(std::move(color));
    setNeedsDisplay(true);
}

std::optional<std::string> NSTextField::placeholderString() const
{
    return textCell() ? textCell()->placeholderString() : std::nullopt;
}

void NSTextField::setPlaceholderString(std::optional<std::string> string)
{
    if (auto* cell = textCell())
        cell->setPlaceholderString(std::move(string));
    setNeedsDisplay(true);
}

bool NSTextField::allowsDefaultTighteningForTruncation() const
{
    return cell() && cell()->allowsDefaultTighteningForTruncation();
}

void NSTextField::setAllowsDefaultTighteningForTruncation(bool allows)
{
    if (cell())
        cell()->setAllowsDefaultTighteningForTruncation(allows);
}

std::shared_ptr<NSText> NSTextField::currentEditor() const
{
    const auto window = this->window();
    if (!window)
        return nullptr;
    const auto& editor = window->fieldEditor();
    // The window has one field editor for all its fields; it belongs to this field only while its
    // delegate is this field.
    return editor->delegateObject().get() == this ? editor : nullptr;
}

// A disabled field never takes the keyboard, even when editable.
bool NSTextField::acceptsFirstResponder() const { return isEnabled() && (isEditable() || isSelectable()); }

bool NSTextField::becomeFirstResponder()
{
    if (!acceptsFirstResponder())
        return false;
    // No event, so the cell selects all the text instead of placing the insertion point.
    beginEditing(nullptr);
    return true;
}

std::shared_ptr<NSText> NSTextField::beginEditing(const NSEvent* event)
{
    const auto window = this->window();
    if (!window || !cell())
        return nullptr;
    const auto editor = window->fieldEditor();
    // The text that Escape restores and that finishEditing compares with to tell whether anything
    // changed.
    textAtStart = stringValue();
    const auto self = std::static_pointer_cast<NSObject>(shared_from_this());
    if (event)
        cell()->editWithFrame(bounds(), *this, *editor, self, event);
    else
        cell()->selectWithFrame(bounds(), *this, *editor, self, 0, stringValue().size());
    // The editor, not the field, becomes first responder; the field hears of the editing as its
    // delegate.
    window->makeFirstResponder(editor);
    setNeedsDisplay(true);
    return editor;
}

void NSTextField::selectText()
{
    Foundation::MainActor::assertIsolated("AppKit/NSTextField");
    if (!window() || !cell() || !(isEditable() || isSelectable()))
        return;
    if (const auto editor = currentEditor()) {
        editor->selectAll();
        return;
    }
    // Not yet editing: becoming first responder runs becomeFirstResponder, which begins a session
    // with all the text selected.
    window()->makeFirstResponder(shared_from_this());
}

void NSTextField::mouseDown(const NSEvent& event)
{
    // While editing, clicks and drags go to the editor so they move its insertion point and
    // selection.
    if (const auto editor = currentEditor())
        editor->mouseDown(event);
    else
        NSView::mouseDown(event);
}

void NSTextField::mouseDragged(const NSEvent& event)
{
    if (const auto editor = currentEditor())
        editor->mouseDragged(event);
    else
        NSView::mouseDragged(event);
}

void NSTextField::mouseUp(const NSEvent& event)
{
    if (const auto editor = currentEditor())
        editor->mouseUp(event);
    else
        NSView::mouseUp(event);
}

void NSTextField::setStringValue(const std::string& string)
{
    NSControl::setStringValue(string);
    // The editor shows what the field holds, even the same text again: its insertion point goes
    // to the end, as the platform's does.
    if (const auto editor = currentEditor())
        editor->setString(string);
    setNeedsDisplay(true);
}

CoreGraphics::CGSize NSTextField::intrinsicContentSize() const
{
    if (!cell())
        return NSControl::intrinsicContentSize();
    const CoreGraphics::CGSize size = cell()->cellSize();
    // NSViewNoIntrinsicMetric leaves an editable field's width to its constraints or its current
    // frame, as constrainedFrame does with open lengths.
    return {isEditable() ? NSViewNoIntrinsicMetric : size.width, size.height};
}

void NSTextField::post(const std::string& name, std::map<std::string, std::any> userInfo)
{
    // The centre hears first, then the delegate; the object is null when the field is not held by
    // a shared pointer.
    const Foundation::Notification notification{name, weak_from_this().lock(), std::move(userInfo)};
    Foundation::NotificationCenter::defaultCenter().post(notification);
    const auto keep = fieldDelegate.lock();
    auto* target = dynamic_cast<NSTextFieldDelegate*>(keep.get());
    if (target == nullptr)
        return;
    // Any name other than these two goes to controlTextDidEndEditing.
    if (name == NSControlTextDidBeginEditingNotification)
        target->controlTextDidBeginEditing(notification);
    else if (name == NSControlTextDidChangeNotification)
        target->controlTextDidChange(notification);
    else
        target->controlTextDidEndEditing(notification);
}

void NSTextField::textDidBeginEditing(const Foundation::Notification&) { post(NSControlTextDidBeginEditingNotification); }

void NSTextField::textDidChange(const Foundation::Notification&)
{
    // NSControl's setter, not this class's, so the typed text is not written back into the editor,
    // which would move its insertion point.
    if (const auto editor = currentEditor())
        NSControl::setStringValue(editor->string());
    post(NSControlTextDidChangeNotification);
}

void NSTextField::textDidEndEditing(const Foundation::Notification& notification)
{
    const NSTextMovement movement = movementOf(notification);
    // Only Return keeps the keyboard; any other end lets the editor leave the field.
    if (const auto editor = currentEditor())
        finishEditing(*editor, movement, movement == NSTextMovement::returnKey);
}

bool NSTextField::doCommandBySelector(const Selector& selector)
{
    const auto editor = currentEditor();
    if (selector != "cancelOperation:" || !editor)
        return NSTextDelegate::doCommandBySelector(selector);
    const auto keep = shared_from_this();
    // The field never keeps showing text its owner was not sent.
    if (editor->string() != textAtStart) {
        editor->setString(textAtStart);
        // Goes through textDidChange so the value follows the editor and the delegate hears of the
        // change.
        textDidChange(Foundation::Notification{NSTextDidChangeNotification, editor, {}});
    }
    // The field keeps the keyboard with the restored text selected; cancel sends no action.
    finishEditing(*editor, NSTextMovement::cancel, true);
    return true;
}

void NSTextField::finishEditing(NSText& editor, NSTextMovement movement, bool keepsKeyboard)
{
    // Holds the field alive while the notification, delegate and action run.
    const auto keep = shared_from_this();
    NSControl::setStringValue(editor.string());
    // Compared before textAtStart is reset below, so a Return after typing counts as changed.
    const bool changed = stringValue() != textAtStart;
    if (keepsKeyboard) {
        textAtStart = stringValue();
        // The editor stays this field's, so currentEditor still finds it and a new session begins
        // at once.
        editor.setDelegate(std::static_pointer_cast<NSObject>(keep));
        editor.selectAll();
    } else if (cell()) {
        cell()->endEditing(editor);
    }
    setNeedsDisplay(true);
    post(NSControlTextDidEndEditingNotification, {{NSTextMovementUserInfoKey, movement}});
    if (sendsActionAtEnd(movement, changed))
        sendAction(action(), target());
    const auto window = this->window();
    if (!window)
        return;
    // The keyboard moves on only after the notification and action.
    if (movement == NSTextMovement::tab)
        window->selectKeyViewFollowingView(*this);
    else if (movement == NSTextMovement::backtab)
        window->selectKeyViewPrecedingView(*this);
}

} // namespace AppKit

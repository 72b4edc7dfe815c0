/*
 * Wraps a one-line LineEditor as a view: edits, keys and clicks go to the editor, and each is
 * followed by a redraw. The editor's report of a change becomes the begin and change
 * notifications, each posted to the default center and then passed to the delegate. The first
 * change after a delegate is set posts begin before change, and setDelegate starts that over.
 * Ending editing posts the end notification with its movement, but only while a delegate is alive.
 * Drawing fills the background, then has the editor draw the line in the selection colours a
 * subclass may supply, with a caret only in the key window's first responder.
 */
#include "AppKit/NSText.h"

#include "AppKit/NSEvent.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSWindow.h"
#include "Foundation/MainActor.h"

namespace AppKit {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

namespace {

// The name each main-thread check in this file is given.
constexpr std::string_view sourceFile = "AppKit/NSText";

} // namespace

NSText::NSText(CGRect frame)
    : NSView(frame)
{
    // One point is kept free for the insertion point after the text, as setFrame does: a frame 100
    // wide gives the editor 99.
    editor.setRoom(frame.size.width - 1);
}

void NSText::edited(bool changed)
{
    // Redraws even without a change, since a moved selection or caret still alters what is drawn.
    setNeedsDisplay(true);
    if (!changed)
        return;
    // The notifications and delegate calls below may drop the last owner of this object, so a
    // strong reference holds it until they finish.
    const auto keep = weak_from_this().lock();
    // began stays true until setDelegate clears it, so only the first change of a session posts
    // the begin notification, always ahead of its change notification.
    if (!began) {
        began = true;
        post(NSTextDidBeginEditingNotification);
    }
    post(NSTextDidChangeNotification);
}

void NSText::setString(const std::string& string)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    editor.setString(string);
    setNeedsDisplay(true);
}

void NSText::setSelectedRange(Foundation::NSRange range)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    editor.setSelectedRange(range.location, range.length);
    setNeedsDisplay(true);
}

void NSText::setFont(std::shared_ptr<NSFont> font)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // Copies the current attributes and replaces only the font, so colour and the rest stay as
    // they were.
    NSStringAttributes attributes = editor.attributes();
    attributes.font = std::move(font);
    editor.setAttributes(std::move(attributes));
    setNeedsDisplay(true);
}

void NSText::setTextColor(std::shared_ptr<NSColor> color)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    NSStringAttributes attributes = editor.attributes();
    attributes.foregroundColor = std::move(color);
    editor.setAttributes(std::move(attributes));
    setNeedsDisplay(true);
}

void NSText::setAlignment(NSTextAlignment alignment)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    textAlignment = alignment;
    editor.setAlignment(alignment);
    setNeedsDisplay(true);
}

// The delegate is held as an NSObject: this is null once it is gone or when it does not implement
// NSTextDelegate.
NSTextDelegate* NSText::delegate() const { return dynamic_cast<NSTextDelegate*>(delegateReference.lock().get()); }

void NSText::setDelegate(const std::shared_ptr<NSObject>& delegate)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    delegateReference = delegate;
    // Clearing began makes the new delegate's first change post the begin notification again.
    began = false;
}

void NSText::post(const std::string& name, NSTextMovement movement)
{
    Foundation::Notification notification{name, weak_from_this().lock(), {}};
    // Only the end notification carries the movement, under NSTextMovementUserInfoKey.
    if (name == NSTextDidEndEditingNotification)
        notification.userInfo[NSTextMovementUserInfoKey] = movement;
    // Observers of the center hear each notification before the delegate does.
    Foundation::NotificationCenter::defaultCenter().post(notification);
    // The delegate may end this object's editing, or the object itself: hold both meanwhile.
    const auto keep = delegateReference.lock();
    NSTextDelegate* const target = dynamic_cast<NSTextDelegate*>(keep.get());
    if (target == nullptr)
        return;
    // Any name other than the two below reaches textDidEndEditing.
    if (name == NSTextDidBeginEditingNotification)
        target->textDidBeginEditing(notification);
    else if (name == NSTextDidChangeNotification)
        target->textDidChange(notification);
    else
        target->textDidEndEditing(notification);
}

void NSText::deleteBackward()
{
    Foundation::MainActor::assertIsolated(sourceFile);
    edited(editor.deleteBackward());
}

void NSText::deleteForward()
{
    Foundation::MainActor::assertIsolated(sourceFile);
    edited(editor.deleteForward());
}

void NSText::selectAll()
{
    Foundation::MainActor::assertIsolated(sourceFile);
    editor.selectAll();
    setNeedsDisplay(true);
}

void NSText::copy()
{
    Foundation::MainActor::assertIsolated(sourceFile);
    editor.copy();
}

void NSText::cut()
{
    Foundation::MainActor::assertIsolated(sourceFile);
    edited(editor.cut());
}

void NSText::paste()
{
    Foundation::MainActor::assertIsolated(sourceFile);
    edited(editor.paste());
}

void NSText::undo()
{
    Foundation::MainActor::assertIsolated(sourceFile);
    edited(editor.undo());
}

void NSText::endEditing(NSTextMovement movement)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // With no living delegate nothing is being edited, so neither a notification nor a delegate
    // call follows.
    if (delegateReference.expired())
        return;
    const auto keep = weak_from_this().lock();
    post(NSTextDidEndEditingNotification, movement);
}

bool NSText::resignFirstResponder()
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // Losing the keyboard ends editing with the movement other, then redraws so the caret goes
    // away.
    endEditing(NSTextMovement::other);
    setNeedsDisplay(true);
    return true;
}

bool NSText::delegateDoesCommand(const Selector& selector)
{
    const auto keep = delegateReference.lock();
    auto* target = dynamic_cast<NSTextDelegate*>(keep.get());
    // False when there is no delegate or it is not an NSTextDelegate, so the key then falls
    // through to the editor.
    return target && target->doCommandBySelector(selector);
}

void NSText::keyDown(const NSEvent& event)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    using Action = LineEditor::KeyResult::Action;
    const auto key = event.specialKey();
    // Plain means none of Shift, Control or Command is held; other modifiers do not count.
    const bool plain = (event.eventModifierFlags() & (NSEventModifierFlagShift | NSEventModifierFlagControl | NSEventModifierFlagCommand)) == 0;
    // Plain up and down arrows go to the delegate as moveUp: or moveDown: first; when it carries
    // them out, the editor never sees the key.
    if (plain && (key == NSEventSpecialKey::upArrow || key == NSEventSpecialKey::downArrow)
        && delegateDoesCommand(key == NSEventSpecialKey::upArrow ? "moveUp:" : "moveDown:"))
        return;
    const LineEditor::KeyResult result = editor.keyDown(event);
    switch (result.action) {
    case Action::ignored:
        // Keys the editor did not use are handed to NSView's keyDown.
        NSView::keyDown(event);
        return;
    case Action::handled:
        edited(result.changed);
        return;
    case Action::returnKey:
        // Return, Tab and Shift-Tab end editing with their movement and leave the text as it is.
        endEditing(NSTextMovement::returnKey);
        return;
    case Action::tab:
        endEditing(NSTextMovement::tab);
        return;
    case Action::backtab:
        endEditing(NSTextMovement::backtab);
        return;
    case Action::cancel:
        // Escape is offered as cancelOperation: first, and ends editing only when the delegate
        // declines it.
        if (!delegateDoesCommand("cancelOperation:"))
            endEditing(NSTextMovement::cancel);
        return;
    }
}

void NSText::mouseDown(const NSEvent& event)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // The click is converted from window to view space and only its x is used, the text being one
    // line; Shift extends the selection.
    editor.mouseDown(convertPoint(event.locationInWindow(), nullptr).x, event.clickCount(),
                     (event.eventModifierFlags() & NSEventModifierFlagShift) != 0);
    setNeedsDisplay(true);
}

void NSText::mouseDragged(const NSEvent& event)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    editor.mouseDragged(convertPoint(event.locationInWindow(), nullptr).x);
    setNeedsDisplay(true);
}

void NSText::mouseUp(const NSEvent&) { Foundation::MainActor::assertIsolated(sourceFile); }

void NSText::setFrame(CGRect frame)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    NSView::setFrame(frame);
    // One point stays free for the insertion point after the text.
    editor.setRoom(bounds().width() - 1);
}

// The same colour values as NSTextView's default selection background.
std::shared_ptr<NSColor> NSText::selectionBackgroundColor() const { return std::make_shared<NSColor>(0.16, 0.33, 0.58, 1); }

std::shared_ptr<NSColor> NSText::selectionForegroundColor() const { return nullptr; }

std::shared_ptr<NSColor> NSText::insertionPointDrawColor() const { return editor.attributes().foregroundColor; }

void NSText::drawRect(CGRect)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const auto context = NSGraphicsContext::current();
    if (!context)
        return;
    CoreGraphics::CGContext& cg = context->cgContext();
    // The background is filled only when drawing it is turned on and a colour is set.
    if (backgroundDrawn && background) {
        cg.setFillColor(background->cgColor());
        cg.fill(bounds());
    }
    const auto window = this->window();
    // The caret is drawn only while this view is first responder of the key window; otherwise
    // caretColor stays null.
    const bool caretShown = window && window->firstResponder().get() == this && window->isKeyWindow();
    std::shared_ptr<NSColor> caretColor;
    if (caretShown)
        caretColor = insertionPointDrawColor() ? insertionPointDrawColor() : NSColor::black();
    // The line sits at the top, as a text field cell draws it.
    editor.draw(cg, {0, 0}, {selectionBackgroundColor(), selectionForegroundColor(), caretColor});
}

std::shared_ptr<NSColor> NSTextView::selectionBackgroundColor() const { return selectedAttributes.backgroundColor; }

std::shared_ptr<NSColor> NSTextView::selectionForegroundColor() const { return selectedAttributes.foregroundColor; }

std::shared_ptr<NSColor> NSTextView::insertionPointDrawColor() const
{
    // The view's own caret colour when one is set, otherwise the text colour.
    return caretColor ? caretColor : NSText::insertionPointDrawColor();
}

} // namespace AppKit

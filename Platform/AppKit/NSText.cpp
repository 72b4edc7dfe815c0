#include "AppKit/NSText.h"

#include "AppKit/NSEvent.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSPasteboard.h"
#include "AppKit/NSWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

namespace {

// The code point that starts at the offset, and how many bytes it takes; a broken sequence
// counts as one byte.
std::pair<char32_t, std::size_t> decode(const std::string& text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (at + length > text.size())
        return {lead, 1};
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t index = 1; index < length; ++index) {
        const auto byte = static_cast<unsigned char>(text[at + index]);
        if ((byte & 0xC0) != 0x80)
            return {lead, 1};
        code = (code << 6) | (byte & 0x3F);
    }
    return {code, length};
}

constexpr char32_t zeroWidthJoiner = 0x200D;

// Marks that join the character before them: combining marks, variation selectors, skin tones.
bool joinsPrevious(char32_t code)
{
    return (code >= 0x0300 && code <= 0x036F) || (code >= 0x1AB0 && code <= 0x1AFF) || (code >= 0x1DC0 && code <= 0x1DFF) ||
           (code >= 0x20D0 && code <= 0x20FF) || (code >= 0xFE00 && code <= 0xFE0F) || (code >= 0xFE20 && code <= 0xFE2F) ||
           (code >= 0x1F3FB && code <= 0x1F3FF) || code == zeroWidthJoiner;
}

bool isContinuation(const std::string& text, std::size_t at)
{
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

std::size_t codePointBefore(const std::string& text, std::size_t at)
{
    std::size_t start = at - 1;
    while (start > 0 && isContinuation(text, start) && at - start < 4)
        --start;
    return start;
}

// The end of the character that starts at the offset.
std::size_t nextBoundary(const std::string& text, std::size_t at)
{
    if (at >= text.size())
        return text.size();
    char32_t previous = decode(text, at).first;
    at += decode(text, at).second;
    while (at < text.size()) {
        const auto [code, length] = decode(text, at);
        if (!joinsPrevious(code) && previous != zeroWidthJoiner)
            break;
        previous = code;
        at += length;
    }
    return at;
}

// The start of the character that ends at the offset.
std::size_t previousBoundary(const std::string& text, std::size_t at)
{
    if (at == 0)
        return 0;
    std::size_t start = codePointBefore(text, at);
    while (start > 0) {
        const char32_t code = decode(text, start).first;
        const std::size_t before = codePointBefore(text, start);
        if (!joinsPrevious(code) && decode(text, before).first != zeroWidthJoiner)
            break;
        start = before;
    }
    return start;
}

// The nearest character start at or before the offset.
std::size_t boundaryAtOrBefore(const std::string& text, std::size_t at)
{
    at = std::min(at, text.size());
    std::size_t boundary = 0;
    while (boundary < at) {
        const std::size_t next = nextBoundary(text, boundary);
        if (next > at)
            break;
        boundary = next;
    }
    return boundary;
}

bool isWordCharacter(char32_t code)
{
    return code >= 0x80 || (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
           code == '_';
}

bool typesText(const std::string& characters)
{
    return !characters.empty() &&
           std::none_of(characters.begin(), characters.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

} // namespace

void NSText::setString(const std::string& string)
{
    text = string;
    anchor = caret = text.size();
    undoStack.clear();
    redoStack.clear();
    lastEdit = Edit::none;
    scrollOffset = 0;
    scrollToCaret();
    setNeedsDisplay(true);
}

void NSText::setSelectedRange(Foundation::NSRange range)
{
    const std::size_t start = boundaryAtOrBefore(text, range.location);
    const std::size_t end = std::min(text.size(), range.location + range.length);
    anchor = start;
    caret = end <= start ? start : (boundaryAtOrBefore(text, end) == end ? end : nextBoundary(text, boundaryAtOrBefore(text, end)));
    lastEdit = Edit::none;
    scrollToCaret();
    setNeedsDisplay(true);
}

void NSText::setFont(std::shared_ptr<NSFont> font)
{
    attributes.font = std::move(font);
    scrollToCaret();
    setNeedsDisplay(true);
}

void NSText::setTextColor(std::shared_ptr<NSColor> color)
{
    attributes.foregroundColor = std::move(color);
    setNeedsDisplay(true);
}

void NSText::setAlignment(NSTextAlignment alignment)
{
    textAlignment = alignment;
    setNeedsDisplay(true);
}

NSTextDelegate* NSText::delegate() const { return dynamic_cast<NSTextDelegate*>(delegateReference.lock().get()); }

void NSText::setDelegate(const std::shared_ptr<NSObject>& delegate)
{
    delegateReference = delegate;
    began = false;
}

void NSText::post(const std::string& name, NSTextMovement movement)
{
    Foundation::Notification notification{name, weak_from_this().lock(), {}};
    if (name == NSTextDidEndEditingNotification)
        notification.userInfo[NSTextMovementUserInfoKey] = movement;
    Foundation::NotificationCenter::defaultCenter().post(notification);
    // The delegate may end this object's editing, or the object itself: hold both meanwhile.
    const auto keep = delegateReference.lock();
    NSTextDelegate* const target = dynamic_cast<NSTextDelegate*>(keep.get());
    if (target == nullptr)
        return;
    if (name == NSTextDidBeginEditingNotification)
        target->textDidBeginEditing(notification);
    else if (name == NSTextDidChangeNotification)
        target->textDidChange(notification);
    else
        target->textDidEndEditing(notification);
}

void NSText::changed()
{
    scrollToCaret();
    setNeedsDisplay(true);
    const auto keep = weak_from_this().lock();
    if (!began) {
        began = true;
        post(NSTextDidBeginEditingNotification);
    }
    post(NSTextDidChangeNotification);
}

void NSText::replaceSelection(const std::string& with, Edit kind)
{
    // A run of typing, or of deleting, is undone as one.
    if (kind == Edit::other || kind != lastEdit)
        undoStack.push_back({text, anchor, caret});
    redoStack.clear();
    lastEdit = kind;
    const std::size_t start = selectionStart();
    text.replace(start, selectionEnd() - start, with);
    anchor = caret = start + with.size();
    changed();
}

void NSText::insertText(const std::string& typed)
{
    if (!editable || typed.empty())
        return;
    replaceSelection(typed, Edit::typing);
}

void NSText::deleteBackward()
{
    if (!editable)
        return;
    if (anchor == caret) {
        if (caret == 0)
            return;
        anchor = previousBoundary(text, caret);
    }
    replaceSelection({}, Edit::deleting);
}

void NSText::deleteForward()
{
    if (!editable)
        return;
    if (anchor == caret) {
        if (caret == text.size())
            return;
        caret = nextBoundary(text, caret);
    }
    replaceSelection({}, Edit::deleting);
}

void NSText::selectAll()
{
    anchor = 0;
    caret = text.size();
    lastEdit = Edit::none;
    scrollToCaret();
    setNeedsDisplay(true);
}

void NSText::copy()
{
    if (anchor == caret)
        return;
    const auto pasteboard = NSPasteboard::general();
    pasteboard->clearContents();
    pasteboard->setString(text.substr(selectionStart(), selectionEnd() - selectionStart()), NSPasteboardTypeString);
}

void NSText::cut()
{
    if (!editable || anchor == caret)
        return;
    copy();
    replaceSelection({}, Edit::other);
}

void NSText::paste()
{
    if (!editable)
        return;
    std::string pasted = NSPasteboard::general()->string(NSPasteboardTypeString).value_or("");
    // One line: line breaks become spaces.
    std::replace_if(pasted.begin(), pasted.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    if (!pasted.empty())
        replaceSelection(pasted, Edit::other);
}

void NSText::undo()
{
    if (undoStack.empty())
        return;
    redoStack.push_back({text, anchor, caret});
    const Snapshot before = undoStack.back();
    undoStack.pop_back();
    text = before.text;
    anchor = before.anchor;
    caret = before.caret;
    lastEdit = Edit::none;
    changed();
}

void NSText::redo()
{
    if (redoStack.empty())
        return;
    undoStack.push_back({text, anchor, caret});
    const Snapshot after = redoStack.back();
    redoStack.pop_back();
    text = after.text;
    anchor = after.anchor;
    caret = after.caret;
    lastEdit = Edit::none;
    changed();
}

void NSText::endEditing(NSTextMovement movement)
{
    if (delegateReference.expired())
        return;
    const auto keep = weak_from_this().lock();
    post(NSTextDidEndEditingNotification, movement);
}

bool NSText::resignFirstResponder()
{
    endEditing(NSTextMovement::other);
    setNeedsDisplay(true);
    return true;
}

void NSText::moveCaret(std::size_t to, bool extend)
{
    caret = to;
    if (!extend)
        anchor = to;
    lastEdit = Edit::none;
    scrollToCaret();
    setNeedsDisplay(true);
}

std::size_t NSText::wordStart(std::size_t index) const
{
    while (index > 0 && !isWordCharacter(decode(text, previousBoundary(text, index)).first))
        index = previousBoundary(text, index);
    while (index > 0 && isWordCharacter(decode(text, previousBoundary(text, index)).first))
        index = previousBoundary(text, index);
    return index;
}

std::size_t NSText::wordEnd(std::size_t index) const
{
    while (index < text.size() && !isWordCharacter(decode(text, index).first))
        index = nextBoundary(text, index);
    while (index < text.size() && isWordCharacter(decode(text, index).first))
        index = nextBoundary(text, index);
    return index;
}

void NSText::keyDown(const NSEvent& event)
{
    const NSEventModifierFlags flags = event.eventModifierFlags();
    const bool shift = (flags & NSEventModifierFlagShift) != 0;
    const bool command = (flags & (NSEventModifierFlagControl | NSEventModifierFlagCommand)) != 0;
    const bool byWord = (flags & NSEventModifierFlagControl) != 0;
    if (const auto key = event.specialKey()) {
        switch (*key) {
        case NSEventSpecialKey::leftArrow:
            if (anchor != caret && !shift)
                moveCaret(selectionStart(), false);
            else
                moveCaret(byWord ? wordStart(caret) : previousBoundary(text, caret), shift);
            return;
        case NSEventSpecialKey::rightArrow:
            if (anchor != caret && !shift)
                moveCaret(selectionEnd(), false);
            else
                moveCaret(byWord ? wordEnd(caret) : nextBoundary(text, caret), shift);
            return;
        case NSEventSpecialKey::upArrow:
        case NSEventSpecialKey::home:
        case NSEventSpecialKey::pageUp:
            moveCaret(0, shift);
            return;
        case NSEventSpecialKey::downArrow:
        case NSEventSpecialKey::end:
        case NSEventSpecialKey::pageDown:
            moveCaret(text.size(), shift);
            return;
        case NSEventSpecialKey::deleteBackward:
            deleteBackward();
            return;
        case NSEventSpecialKey::deleteForward:
            deleteForward();
            return;
        case NSEventSpecialKey::carriageReturn:
        case NSEventSpecialKey::enter:
            endEditing(NSTextMovement::returnKey);
            return;
        case NSEventSpecialKey::tab:
            endEditing(shift ? NSTextMovement::backtab : NSTextMovement::tab);
            return;
        case NSEventSpecialKey::backTab:
            endEditing(NSTextMovement::backtab);
            return;
        }
    }
    const std::string& characters = event.characters();
    if (characters == "\x1b") {
        endEditing(NSTextMovement::cancel);
        return;
    }
    if (command && characters.size() == 1) {
        switch (characters[0]) {
        case 'a': case 'A': selectAll(); return;
        case 'x': case 'X': cut(); return;
        case 'c': case 'C': copy(); return;
        case 'v': case 'V': paste(); return;
        case 'z': case 'Z': shift || characters[0] == 'Z' ? redo() : undo(); return;
        case 'y': case 'Y': redo(); return;
        default: break;
        }
    }
    if (!command && typesText(characters)) {
        insertText(characters);
        return;
    }
    NSView::keyDown(event);
}

void NSText::mouseDown(const NSEvent& event)
{
    const std::size_t index = characterIndexForPoint(convertPoint(event.locationInWindow(), nullptr));
    dragClicks = std::min(event.clickCount(), 3);
    if (dragClicks >= 3) {
        selectAll();
    } else if (dragClicks == 2) {
        std::size_t start = index;
        std::size_t end = index;
        if (index < text.size() && isWordCharacter(decode(text, index).first)) {
            start = wordStart(nextBoundary(text, index));
            end = wordEnd(index);
        } else if (index < text.size()) {
            end = nextBoundary(text, index);
        }
        anchor = start;
        moveCaret(end, true);
    } else {
        moveCaret(index, (event.eventModifierFlags() & NSEventModifierFlagShift) != 0);
    }
    dragOrigin = selectionStart();
}

void NSText::mouseDragged(const NSEvent& event)
{
    if (dragClicks >= 3)
        return;
    std::size_t index = characterIndexForPoint(convertPoint(event.locationInWindow(), nullptr));
    if (dragClicks == 2)
        index = index < dragOrigin ? wordStart(index) : wordEnd(index);
    anchor = dragOrigin;
    moveCaret(index, true);
}

void NSText::mouseUp(const NSEvent&) {}

CGFloat NSText::widthOf(std::size_t end) const
{
    return NSString(text.substr(0, end)).size(attributes).width;
}

CGFloat NSText::textOrigin() const
{
    const CGFloat room = bounds().width() - 1;
    const CGFloat width = widthOf(text.size());
    if (width > room)
        return -scrollOffset;
    switch (textAlignment) {
    case NSTextAlignment::center:
        return std::floor((room - width) / 2);
    case NSTextAlignment::right:
        return room - width;
    default:
        return 0;
    }
}

CGFloat NSText::locationOfCharacter(std::size_t index) const { return textOrigin() + widthOf(index); }

std::size_t NSText::characterIndexForPoint(CGPoint point) const
{
    std::size_t best = 0;
    CGFloat bestDistance = std::numeric_limits<CGFloat>::infinity();
    for (std::size_t index = 0;; index = nextBoundary(text, index)) {
        const CGFloat distance = std::abs(locationOfCharacter(index) - point.x);
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
        if (index >= text.size())
            break;
    }
    return best;
}

void NSText::scrollToCaret()
{
    const CGFloat room = bounds().width() - 1;
    const CGFloat width = widthOf(text.size());
    if (width <= room || room <= 0) {
        scrollOffset = 0;
        return;
    }
    const CGFloat at = widthOf(caret);
    if (at - scrollOffset > room)
        scrollOffset = at - room;
    if (at < scrollOffset)
        scrollOffset = at;
    // No empty space after the text while it is wider than the view.
    scrollOffset = std::clamp<CGFloat>(scrollOffset, 0, width - room);
}

void NSText::setFrame(CGRect frame)
{
    NSView::setFrame(frame);
    scrollToCaret();
}

std::shared_ptr<NSColor> NSText::selectionBackgroundColor() const { return std::make_shared<NSColor>(0.16, 0.33, 0.58, 1); }

std::shared_ptr<NSColor> NSText::selectionForegroundColor() const { return nullptr; }

std::shared_ptr<NSColor> NSText::insertionPointDrawColor() const { return attributes.foregroundColor; }

void NSText::drawRect(CGRect)
{
    const auto context = NSGraphicsContext::current();
    if (!context)
        return;
    CoreGraphics::CGContext& cg = context->cgContext();
    const CGRect area = bounds();
    if (backgroundDrawn && background) {
        cg.setFillColor(background->cgColor());
        cg.fill(area);
    }
    const CGFloat lineHeight = NSString(text).size(attributes).height;
    // The line sits at the top, as a text field cell draws it.
    const CGFloat top = 0;
    const CGFloat origin = textOrigin();
    const std::size_t start = selectionStart();
    const std::size_t end = selectionEnd();
    const auto window = this->window();
    const bool focused = window && window->firstResponder().get() == this;
    if (start != end) {
        const CGFloat from = origin + widthOf(start);
        const CGFloat to = origin + widthOf(end);
        if (const auto color = selectionBackgroundColor()) {
            cg.setFillColor(color->cgColor());
            cg.fill({{from, top}, {to - from, lineHeight}});
        }
    }
    NSString(text).draw(CGPoint{origin, top}, attributes);
    if (start != end) {
        if (const auto color = selectionForegroundColor()) {
            NSStringAttributes selected = attributes;
            selected.foregroundColor = color;
            NSString(text.substr(start, end - start)).draw(CGPoint{origin + widthOf(start), top}, selected);
        }
    } else if (focused && window->isKeyWindow()) {
        const auto color = insertionPointDrawColor();
        cg.setFillColor(color ? color->cgColor() : CoreGraphics::CGColor::black());
        cg.fill({{std::round(origin + widthOf(caret)), top}, {1, lineHeight}});
    }
}

std::shared_ptr<NSColor> NSTextView::selectionBackgroundColor() const { return selectedAttributes.backgroundColor; }

std::shared_ptr<NSColor> NSTextView::selectionForegroundColor() const { return selectedAttributes.foregroundColor; }

std::shared_ptr<NSColor> NSTextView::insertionPointDrawColor() const
{
    return caretColor ? caretColor : NSText::insertionPointDrawColor();
}

} // namespace AppKit

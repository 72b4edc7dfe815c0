/*
 * Holds the state of a one-line editor and changes it in response to edits, keys and the mouse.
 * Every edit goes through replaceSelection into setText, which rebuilds the character boundaries,
 * drops the cached layout and scrolls again. Every selection change goes through select, which
 * also ends the current run of typing or deleting for undo. Positions come from line(), laid out
 * lazily, shifted by textOrigin for alignment and scrolling. draw uses that same layout, so clicks
 * land on the characters as they are painted.
 */
#include "AppKit/LineEditor.h"

#include "AppKit/NSEvent.h"
#include "AppKit/NSPasteboard.h"

#include <algorithm>
#include <cmath>

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;

namespace {

// Text counts as typed only when it is non-empty and has no ASCII control byte or DEL. UTF-8 lead
// and continuation bytes compare as unsigned values of 0x80 and above, so they pass. A tab or
// "\x1b" does not.
bool typesText(const std::string& characters)
{
    return !characters.empty() &&
           std::none_of(characters.begin(), characters.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

} // namespace

// text is declared before boundaries, so it already exists, empty, when boundaries is built over
// it.
LineEditor::LineEditor()
    : boundaries(text)
{}

void LineEditor::setText(std::string newText, std::size_t newAnchor, std::size_t newCaret)
{
    text = std::move(newText);
    // Boundaries and layout are both rebuilt here whenever the text changes, so later boundary and
    // position queries match the new text.
    boundaries = CoreGraphics::TextBoundaries(text);
    laidOut.reset();
    anchor = newAnchor;
    caret = newCaret;
    scrollToCaret();
}

void LineEditor::setString(std::string string)
{
    const std::size_t end = string.size();
    undoStack.clear();
    redoStack.clear();
    // With the history cleared and lastEdit reset, the next edit starts a fresh undo entry.
    lastEdit = Edit::none;
    scrollOffset = 0;
    setText(std::move(string), end, end);
}

void LineEditor::setSelectedRange(std::size_t location, std::size_t length)
{
    const std::size_t start = boundaries.characterAtOrBefore(location);
    // Capping length at the text's size keeps location + length from wrapping for a huge length.
    // For example, with 5 bytes, location 3 and length SIZE_MAX, the end is min(5, 3 + 5) = 5. max
    // keeps the end from falling before the start.
    const std::size_t end = boundaries.characterAtOrAfter(std::min(text.size(), location + std::min(length, text.size())));
    select(start, std::max(start, end));
}

void LineEditor::select(std::size_t from, std::size_t to)
{
    anchor = from;
    caret = to;
    // Any change of selection ends the run, so typing after moving the caret becomes its own undo
    // step.
    lastEdit = Edit::none;
    scrollToCaret();
}

// Extending keeps the anchor, so Shift-moves grow or shrink the selection from where it began.
void LineEditor::moveCaret(std::size_t to, bool extend) { select(extend ? anchor : to, to); }

void LineEditor::selectAll() { select(0, text.size()); }

void LineEditor::replaceSelection(const std::string& with, Edit kind)
{
    // A run of typing, or of deleting, is undone as one.
    if (kind == Edit::other || kind != lastEdit)
        undoStack.push_back({text, anchor, caret});
    // A new edit always discards whatever could be redone.
    redoStack.clear();
    lastEdit = kind;
    // The caret lands just after the inserted text. For example, replacing bytes 2 to 5 of
    // "abcdefg" with "XY" gives "abXYfg" with the caret at 4.
    const std::size_t start = selectionStart();
    std::string changed = text;
    changed.replace(start, selectionEnd() - start, with);
    setText(std::move(changed), start + with.size(), start + with.size());
}

bool LineEditor::insertText(const std::string& typed)
{
    if (!editable || typed.empty())
        return false;
    replaceSelection(typed, Edit::typing);
    return true;
}

bool LineEditor::deleteBackward()
{
    if (!editable || (!hasSelection() && caret == 0))
        return false;
    if (!hasSelection())
        anchor = boundaries.previousCharacter(caret);
    replaceSelection({}, Edit::deleting);
    return true;
}

bool LineEditor::deleteForward()
{
    if (!editable || (!hasSelection() && caret == text.size()))
        return false;
    if (!hasSelection())
        caret = boundaries.nextCharacter(caret);
    replaceSelection({}, Edit::deleting);
    return true;
}

void LineEditor::copy() const
{
    // copy does not check editable, so read-only text can still be copied.
    if (!hasSelection())
        return;
    const auto pasteboard = NSPasteboard::general();
    pasteboard->clearContents();
    pasteboard->setString(text.substr(selectionStart(), selectionEnd() - selectionStart()), NSPasteboardTypeString);
}

bool LineEditor::cut()
{
    if (!editable || !hasSelection())
        return false;
    copy();
    // A cut is Edit::other, so it is always an undo step of its own.
    replaceSelection({}, Edit::other);
    return true;
}

bool LineEditor::paste()
{
    if (!editable)
        return false;
    // When the pasteboard holds no string, the paste becomes empty and returns false without
    // making an edit.
    std::string pasted = NSPasteboard::general()->string(NSPasteboardTypeString).value_or("");
    // One line: line breaks become spaces.
    std::replace_if(pasted.begin(), pasted.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    if (pasted.empty())
        return false;
    replaceSelection(pasted, Edit::other);
    return true;
}

bool LineEditor::restore(std::vector<Snapshot>& from, std::vector<Snapshot>& to)
{
    if (from.empty())
        return false;
    // The current state is pushed onto the opposite stack, so undo and redo reverse each other.
    // Resetting lastEdit stops the next keystroke from merging into the restored state.
    to.push_back({text, anchor, caret});
    Snapshot snapshot = std::move(from.back());
    from.pop_back();
    lastEdit = Edit::none;
    setText(std::move(snapshot.text), snapshot.anchor, snapshot.caret);
    return true;
}

bool LineEditor::undo() { return restore(undoStack, redoStack); }

bool LineEditor::redo() { return restore(redoStack, undoStack); }

LineEditor::KeyResult LineEditor::keyDown(const NSEvent& event)
{
    using Action = KeyResult::Action;
    const NSEventModifierFlags flags = event.eventModifierFlags();
    const bool shift = (flags & NSEventModifierFlagShift) != 0;
    // Control or Command works as the shortcut modifier. Only Control also makes the arrow keys
    // move by word, so Command-Left still moves by one character.
    const bool command = (flags & (NSEventModifierFlagControl | NSEventModifierFlagCommand)) != 0;
    const bool byWord = (flags & NSEventModifierFlagControl) != 0;
    const auto moved = [&](std::size_t to) {
        moveCaret(to, shift);
        return KeyResult{Action::handled};
    };
    const auto edited = [](bool changed) { return KeyResult{Action::handled, changed}; };
    if (const auto key = event.specialKey()) {
        switch (*key) {
        case NSEventSpecialKey::leftArrow:
            // Without Shift, an existing selection collapses to its nearer edge instead of moving
            // from the caret.
            if (hasSelection() && !shift)
                return moved(selectionStart());
            return moved(byWord ? boundaries.previousWordStart(caret) : boundaries.previousCharacter(caret));
        case NSEventSpecialKey::rightArrow:
            if (hasSelection() && !shift)
                return moved(selectionEnd());
            return moved(byWord ? boundaries.nextWordEnd(caret) : boundaries.nextCharacter(caret));
        case NSEventSpecialKey::upArrow:
        case NSEventSpecialKey::home:
        case NSEventSpecialKey::pageUp:
            return moved(0);
        case NSEventSpecialKey::downArrow:
        case NSEventSpecialKey::end:
        case NSEventSpecialKey::pageDown:
            return moved(text.size());
        case NSEventSpecialKey::deleteBackward:
            return edited(deleteBackward());
        case NSEventSpecialKey::deleteForward:
            return edited(deleteForward());
        case NSEventSpecialKey::carriageReturn:
        case NSEventSpecialKey::enter:
            return {Action::returnKey};
        case NSEventSpecialKey::tab:
            return {shift ? Action::backtab : Action::tab};
        case NSEventSpecialKey::backTab:
            return {Action::backtab};
        }
    }
    const std::string& characters = event.characters();
    // Escape arrives as this single character, not as a special key.
    if (characters == "\x1b")
        return {Action::cancel};
    if (command && characters.size() == 1) {
        switch (characters[0]) {
        case 'a': case 'A': selectAll(); return {Action::handled};
        case 'x': case 'X': return edited(cut());
        case 'c': case 'C': copy(); return {Action::handled};
        case 'v': case 'V': return edited(paste());
        // Shift-Z may arrive as an uppercase 'Z', so an uppercase Z redoes as well.
        case 'z': case 'Z': return edited(shift || characters[0] == 'Z' ? redo() : undo());
        case 'y': case 'Y': return edited(redo());
        default: break;
        }
    }
    // A key held with a shortcut modifier never types. For example, Control-Q returns ignored.
    if (!command && typesText(characters))
        return edited(insertText(characters));
    return {Action::ignored};
}

void LineEditor::mouseDown(CGFloat x, int clickCount, bool extend)
{
    // Clicks beyond three count as a triple click.
    dragClicks = std::min(clickCount, 3);
    if (dragClicks >= 3) {
        selectAll();
    } else if (dragClicks == 2) {
        const auto [start, end] = boundaries.wordAt(characterUnder(x));
        select(start, end);
    } else {
        moveCaret(characterIndexForPosition(x), extend);
    }
    // A drag after a single click moves the insertion point away from where the selection is anchored.
    dragStart = dragClicks == 1 ? anchor : selectionStart();
    // dragEnd keeps the end of the first selected word, so a word drag always keeps that word
    // covered.
    dragEnd = selectionEnd();
}

void LineEditor::mouseDragged(CGFloat x)
{
    // After a triple click, a drag leaves the whole text selected.
    if (dragClicks >= 3)
        return;
    if (dragClicks == 1) {
        select(dragStart, characterIndexForPosition(x));
        return;
    }
    const auto [start, end] = boundaries.wordAt(characterUnder(x));
    // Before the first word, the selection is anchored at that word's end; otherwise it is
    // anchored at its start. For example, if the first word is 4 to 8, dragging onto word 0 to 3
    // selects 8 to 0, and onto word 10 to 14 selects 4 to 14.
    if (start < dragStart)
        select(dragEnd, start);
    else
        select(dragStart, std::max(end, dragEnd));
}

void LineEditor::setAttributes(NSStringAttributes attributes)
{
    textAttributes = std::move(attributes);
    // New attributes change measurement, so the layout is dropped and the scroll is worked out
    // again.
    laidOut.reset();
    scrollToCaret();
}

void LineEditor::setRoom(CGFloat width)
{
    room = width;
    scrollToCaret();
}

const CoreGraphics::CGTextLine& LineEditor::line() const
{
    // laidOut is mutable so const methods can fill the cache; setText and setAttributes reset it.
    if (!laidOut)
        laidOut = NSString(text).line(textAttributes);
    return *laidOut;
}

CGFloat LineEditor::lineHeight() const { return NSString(text).size(textAttributes).height; }

CGFloat LineEditor::textOrigin() const
{
    const CGFloat width = line().width();
    // Text wider than the room is drawn from the left and shifted by the scroll. Alignment applies
    // only when the text fits.
    if (width > room)
        return -scrollOffset;
    switch (textAlignment) {
    case NSTextAlignment::center:
        // The centred origin is floored to a whole point: room 101 and width 40 give 30.
        return std::floor((room - width) / 2);
    case NSTextAlignment::right:
        return room - width;
    default:
        return 0;
    }
}

CGFloat LineEditor::locationOfCharacter(std::size_t index) const { return textOrigin() + line().offsetForStringIndex(index); }

std::size_t LineEditor::characterIndexForPosition(CGFloat x) const { return line().stringIndexForPosition(x - textOrigin()); }

// The character that the position falls on, not the nearest boundary: a double click on the left
// half of a letter is on that letter. Before the text, the first; past it, the last.
std::size_t LineEditor::characterUnder(CGFloat x) const { return line().characterAtPosition(x - textOrigin()); }

void LineEditor::scrollToCaret()
{
    const CGFloat width = line().width();
    // A room of zero or less, as before setRoom is called, means no scrolling.
    if (width <= room || room <= 0) {
        scrollOffset = 0;
        return;
    }
    const CGFloat at = line().offsetForStringIndex(caret);
    // With room 100 and the caret at 250, the offset becomes 150, putting the caret at the right
    // edge. Moving the caret back to 120 gives 120 < 150, so the offset becomes 120 and the caret
    // sits at the left edge.
    if (at - scrollOffset > room)
        scrollOffset = at - room;
    if (at < scrollOffset)
        scrollOffset = at;
    // No empty room after the text while it is wider than the line.
    scrollOffset = std::clamp<CGFloat>(scrollOffset, 0, width - room);
}

void LineEditor::draw(CoreGraphics::CGContext& context, CGPoint origin, const Look& look) const
{
    const CGFloat height = lineHeight();
    const CGFloat left = origin.x + textOrigin();
    // The selection may lie in several stretches of the line where it holds right-to-left text.
    std::vector<CoreGraphics::CGRect> selected;
    // Extents are measured from the start of the line, so each one is shifted by left.
    for (const auto& [from, to] : line().extentsOfRange(selectionStart(), selectionEnd()))
        selected.push_back({{left + from, origin.y}, {to - from, height}});
    if (look.selectionBackground) {
        context.setFillColor(look.selectionBackground->cgColor());
        for (const CoreGraphics::CGRect& stretch : selected)
            context.fill(stretch);
    }
    NSString(text).draw({left, origin.y}, textAttributes);
    // The selected text is drawn a second time in the selection colour, clipped to each stretch.
    // Saving and restoring the graphics state keeps each clip from reaching the next stretch.
    if (look.selectionForeground) {
        NSStringAttributes selectedLook = textAttributes;
        selectedLook.foregroundColor = look.selectionForeground;
        for (const CoreGraphics::CGRect& stretch : selected) {
            context.saveGState();
            context.clip(stretch);
            NSString(text).draw({left, origin.y}, selectedLook);
            context.restoreGState();
        }
    }
    // The insertion point is drawn only when nothing is selected, as a 1-point bar at an x rounded
    // to a whole point.
    if (!hasSelection() && look.insertionPoint) {
        context.setFillColor(look.insertionPoint->cgColor());
        context.fill({{std::round(left + line().offsetForStringIndex(caret)), origin.y}, {1, height}});
    }
}

} // namespace AppKit

#pragma once

#include "AppKit/NSColor.h"
#include "AppKit/NSString.h"

#include "CoreGraphics/CGContext.h"
#include "CoreGraphics/CGTextLine.h"
#include "CoreGraphics/TextBoundaries.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AppKit {

class NSEvent;

// One line of editable text with its insertion point, selection, undo and layout: the editing
// that AppKit's field editor and the SwiftUI text field share. Offsets count bytes of the UTF-8
// text and always fall between whole characters (see CoreGraphics::TextBoundaries). Positions are
// along the line, in points, from the left edge of the room the owner gives it. The line is laid
// out as it is drawn (CoreGraphics::CGTextLine): inside right-to-left text the insertion point,
// the selection's highlight and the character a click lands on are where the drawn characters
// are, while the keys move through the text in its own order. Main thread.
//
// Keys: typed text replaces the selection; Delete and forward Delete remove the selection or one
// character; Left and Right move by character, with Control by word, with Shift extending the
// selection (without Shift, a selection collapses to its start or end); Home, End, Up and Down go
// to either end. Control or Command with A selects all, with X, C and V cuts, copies and pastes
// through the general pasteboard, with Z undoes and with Shift-Z (or Y) redoes. Return, Tab,
// Shift-Tab and Escape are left to the owner. A click places the insertion point, Shift-click
// extends, a double click selects the word under the pointer, a triple click all; a drag extends
// the selection from where it started, by words after a double click. Text wider than the room
// scrolls to keep the insertion point in sight, and never leaves empty room after its end.
class LineEditor {
public:
    // What a key asks of the owner, and whether it changed the text.
    struct KeyResult {
        enum class Action { ignored, handled, returnKey, tab, backtab, cancel };
        Action action = Action::ignored;
        bool changed = false;
    };
    // How the line is drawn: the selection's background and text colours (null: unchanged), and
    // the insertion point's colour (null: not drawn).
    struct Look {
        std::shared_ptr<NSColor> selectionBackground;
        std::shared_ptr<NSColor> selectionForeground;
        std::shared_ptr<NSColor> insertionPoint;
    };

    LineEditor();

    const std::string& string() const { return text; }
    // Replaces the whole text, selecting nothing at its end, and forgets what could be undone.
    void setString(std::string string);
    std::size_t selectionStart() const { return std::min(anchor, caret); }
    std::size_t selectionEnd() const { return std::max(anchor, caret); }
    bool hasSelection() const { return anchor != caret; }
    // Clamped to the text and widened to whole characters.
    void setSelectedRange(std::size_t location, std::size_t length);
    bool isEditable() const { return editable; }
    void setEditable(bool isEditable) { editable = isEditable; }

    // The edits, which do nothing while not editable; each says whether the text changed.
    bool insertText(const std::string& typed);
    bool deleteBackward();
    bool deleteForward();
    bool cut();
    bool paste();
    bool undo();
    bool redo();
    void copy() const;
    void selectAll();

    KeyResult keyDown(const NSEvent& event);
    // `x` along the line; `clickCount` 1, 2 or 3 and more.
    void mouseDown(CoreGraphics::CGFloat x, int clickCount, bool extend);
    void mouseDragged(CoreGraphics::CGFloat x);

    const NSStringAttributes& attributes() const { return textAttributes; }
    void setAttributes(NSStringAttributes attributes);
    void setAlignment(NSTextAlignment alignment) { textAlignment = alignment; }
    // The width the line has, in points.
    void setRoom(CoreGraphics::CGFloat width);
    // How far the text is scrolled to the left to keep the insertion point in sight, in points.
    CoreGraphics::CGFloat horizontalScrollOffset() const { return scrollOffset; }
    // Where the insertion point stands for an offset.
    CoreGraphics::CGFloat locationOfCharacter(std::size_t index) const;
    // The character boundary nearest a position.
    std::size_t characterIndexForPosition(CoreGraphics::CGFloat x) const;
    // The line's height in its font, in points.
    CoreGraphics::CGFloat lineHeight() const;

    // Draws the selection, the text and the insertion point (when there is no selection) with the
    // line's top left at `origin`, in the current graphics context.
    void draw(CoreGraphics::CGContext& context, CoreGraphics::CGPoint origin, const Look& look) const;

private:
    struct Snapshot {
        std::string text;
        std::size_t anchor;
        std::size_t caret;
    };
    enum class Edit { none, typing, deleting, other };

    void setText(std::string newText, std::size_t newAnchor, std::size_t newCaret);
    void replaceSelection(const std::string& with, Edit kind);
    bool restore(std::vector<Snapshot>& from, std::vector<Snapshot>& to);
    void moveCaret(std::size_t to, bool extend);
    void select(std::size_t from, std::size_t to);
    void scrollToCaret();
    std::size_t characterUnder(CoreGraphics::CGFloat x) const;
    // The text laid out in its attributes, made again after every change of either.
    const CoreGraphics::CGTextLine& line() const;
    CoreGraphics::CGFloat textOrigin() const;

    std::string text;
    CoreGraphics::TextBoundaries boundaries;
    mutable std::optional<CoreGraphics::CGTextLine> laidOut;
    std::size_t anchor = 0;
    std::size_t caret = 0;
    bool editable = true;
    NSStringAttributes textAttributes;
    NSTextAlignment textAlignment = NSTextAlignment::natural;
    CoreGraphics::CGFloat room = 0;
    CoreGraphics::CGFloat scrollOffset = 0;
    std::vector<Snapshot> undoStack;
    std::vector<Snapshot> redoStack;
    Edit lastEdit = Edit::none;
    // The selection a mouse sequence started with, and whether its drag goes by words or not at all.
    std::size_t dragStart = 0;
    std::size_t dragEnd = 0;
    int dragClicks = 1;
};

} // namespace AppKit

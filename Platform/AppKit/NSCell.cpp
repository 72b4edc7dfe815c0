/*
 * Implements the base cell. Its value is kept twice, as display text and as the object it came
 * from, and setObjectValue keeps the two in step. The numeric readers all parse that text, and the
 * integer readers narrow from doubleValue. The title rectangle and the cell size are both built on
 * the inset drawing rectangle. Editing goes through placeEditor, whether started by edit or by
 * select, and endEditing clears the focus flag and detaches the editor again.
 */
#include "AppKit/NSCell.h"

#include "AppKit/NSFont.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSText.h"
#include "AppKit/NSTextFieldCell.h"
#include "AppKit/NSWindow.h"
#include "Foundation/NumberObject.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

namespace {

// A bezeled or bordered cell's content starts this far in from each edge.
constexpr CGFloat frameInset = 2;

// The shortest text that reads back as the number, at the number's own type.
template <class Number>
std::string shortestText(Number value)
{
    // Sixty-four characters hold the shortest round-trip text of a double, long or int; if
    // to_chars still fails, the text comes back empty.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

} // namespace

// Only the text is set here, so objectValue stays empty until a setter runs.
void NSCell::initTextCell(const std::string& string) { contents = string; }

void NSCell::setStringValue(const std::string& string)
{
    contents = string;
    // The string is stored as both text and object, so objectValue reads it back as a std::string.
    object = string;
}

void NSCell::setObjectValue(std::any value)
{
    // A string is shown as it is; a number is written as its shortest text, so 2.5 shows "2.5" and
    // 42L shows "42".
    if (const auto* text = std::any_cast<std::string>(&value))
        contents = *text;
    else
        Foundation::visitNumber(value, [this](auto number) { contents = shortestText(number); });
    object = std::move(value);
}

double NSCell::doubleValue() const
{
    const char* start = contents.c_str();
    char* end = nullptr;
    // strtod reads a leading number and ignores the rest. "12abc" gives 12, "abc" leaves end at
    // start and gives 0, and "1e999" or "inf" is not finite and gives 0.
    const double value = std::strtod(start, &end);
    return end == start || !std::isfinite(value) ? 0 : value;
}

void NSCell::setDoubleValue(double value) { setObjectValue(value); }

long NSCell::integerValue() const
{
    // Saturates at the type's ends; NaN and text that is no number give 0.
    const double value = doubleValue();
    // The comparison is made in double, where long's maximum rounds up to 2^63. Any value that
    // large saturates here instead of reaching a cast that could not represent it.
    if (value >= static_cast<double>(std::numeric_limits<long>::max()))
        return std::numeric_limits<long>::max();
    if (value <= static_cast<double>(std::numeric_limits<long>::min()))
        return std::numeric_limits<long>::min();
    return static_cast<long>(value);
}

void NSCell::setIntegerValue(long value) { setObjectValue(value); }

int NSCell::intValue() const
{
    const long value = integerValue();
    // The value is narrowed through a clamp, so 3e9 becomes 2147483647 rather than wrapping.
    return static_cast<int>(std::clamp<long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

NSAttributedString NSCell::attributedStringValue() const
{
    // The paragraph style is built fresh on each call from the current alignment, break mode and
    // tightening; the font may be null.
    auto style = std::make_shared<NSParagraphStyle>(NSParagraphStyle{textAlignment, breakMode, tightening});
    return {stringValue(), {cellFont, nullptr, style}};
}

CGRect NSCell::drawingRectForBounds(CGRect rect) const
{
    // Only a bezeled or bordered cell is inset. Width and height are floored at zero, so a
    // 3-point-wide frame yields 0 instead of -1.
    if (!bezeled && !bordered)
        return rect;
    return {{rect.origin.x + frameInset, rect.origin.y + frameInset},
            {std::max<CGFloat>(0, rect.size.width - 2 * frameInset), std::max<CGFloat>(0, rect.size.height - 2 * frameInset)}};
}

CGRect NSCell::titleRectForBounds(CGRect rect) const { return drawingRectForBounds(rect); }

CGSize NSCell::cellSizeForBounds(CGRect rect) const
{
    const CGSize text = attributedStringValue().size();
    // What the frame takes around the content, measured on a rectangle small enough that the
    // insets do not vanish into a huge width's rounding (a width-following field asks with the
    // largest finite one).
    constexpr CGFloat probe = 1e6;
    const CGRect measured{rect.origin, {std::min(rect.size.width, probe), std::min(rect.size.height, probe)}};
    const CGRect inner = drawingRectForBounds(measured);
    // The text is rounded up and the frame's margins are added: bordered text of 40.3 by 15.2
    // gives 41+4 by 16+4, which is 45 by 20.
    return {std::ceil(text.width) + (measured.size.width - inner.size.width),
            std::ceil(text.height) + (measured.size.height - inner.size.height)};
}

CGSize NSCell::cellSize() const
{
    // The size does not depend on the rectangle beyond the margins, so any rectangle large enough
    // to keep the full 2-point insets gives the same answer.
    constexpr CGFloat large = 10000;
    return cellSizeForBounds({{}, {large, large}});
}

CGRect NSCell::focusRingMaskBoundsForFrame(CGRect frame, NSView& view) const
{
    const auto window = view.window();
    // A view with no window, or one whose window is not key, gets the zero rectangle.
    return showsFocus && window && window->isKeyWindow() ? frame : CGRect{};
}

// The base has no bezel or border of its own, so only the interior is drawn.
void NSCell::drawWithFrame(CGRect frame, NSView& view) { drawInteriorWithFrame(frame, view); }

void NSCell::drawInteriorWithFrame(CGRect frame, NSView&)
{
    attributedStringValue().drawInRect(titleRectForBounds(frame));
}

void NSCell::highlight(bool flag, CGRect, NSView& view)
{
    // The frame is ignored and the whole view is marked for redisplay.
    setHighlighted(flag);
    view.setNeedsDisplay(true);
}

void NSCell::placeEditor(CGRect rect, NSView& view, NSText& editor, const std::shared_ptr<NSObject>& delegate)
{
    editor.setFrame(drawingRectForBounds(rect));
    editor.setString(stringValue());
    editor.setFont(cellFont ? cellFont : NSFont::systemFont(12));
    editor.setAlignment(textAlignment);
    editor.setEditable(editable);
    editor.setDelegate(delegate);
    // The subclass hook runs after the base attributes are set, so it can override any of them.
    setUpFieldEditorAttributes(editor);
    showsFocus = true;
    // The editor is added only when it is not already a subview of this view. Because of
    // shared_from_this, it must be owned by a shared pointer.
    if (editor.superview() != &view)
        view.addSubview(std::static_pointer_cast<NSView>(editor.shared_from_this()));
}

void NSCell::editWithFrame(CGRect rect, NSView& view, NSText& editor, const std::shared_ptr<NSObject>& delegate, const NSEvent* event)
{
    placeEditor(rect, view, editor, delegate);
    // With no event, no click is forwarded, and the insertion point stays wherever setting the
    // string left it.
    if (event)
        editor.mouseDown(*event);
}

void NSCell::selectWithFrame(CGRect rect, NSView& view, NSText& editor, const std::shared_ptr<NSObject>& delegate, std::size_t start, std::size_t length)
{
    placeEditor(rect, view, editor, delegate);
    // The range is applied after the editor has received the cell's text.
    editor.setSelectedRange({start, length});
}

void NSCell::endEditing(NSText& editor)
{
    showsFocus = false;
    // The delegate is cleared before removal, so the editor stops reporting to it.
    editor.setDelegate(nullptr);
    editor.removeFromSuperview();
}

NSText& NSCell::setUpFieldEditorAttributes(NSText& textObject) { return textObject; }

} // namespace AppKit

/*
 * Draws a search field cell itself: the bezel image, then the value or the placeholder and the
 * cancel button, all from one shared search style. The bezel comes from the search style with the
 * icon, or from a default text field style without it. searchTextRectForBounds places the text
 * between the search and cancel buttons and centres it on the text actually shown; drawing and the
 * field editor both go through textRectForFrame, so they coincide. The beingEdited and
 * beingSelected flags mark a field editor placement, changing the drawing rectangle and hiding the
 * drawn text. The placeholder is kept in this cell rather than read from the base.
 */
#include "Lintel/Tables/StyledSearchFieldCell.h"

#include "Lintel/Extensions/ImageOperations.h"
#include "Lintel/Extensions/TextAndContextDrawing.h"
#include "Lintel/Styles/CellControlState.h"
#include "Lintel/Styles/Styles.h"
#include "Lintel/Styles/TextFieldCellStyle.h"
#include "Lintel/Tables/FieldEditorStyling.h"

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSText.h"
#include "Foundation/MainActor.h"

#include <cmath>

namespace Lintel {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

namespace {

constexpr std::string_view sourceFile = "Lintel/StyledSearchFieldCell";

// Where the text starts: this far in without the search icon, this far back into the search
// button's strip with it, and how far it reaches into the cancel button's strip.
constexpr CGFloat textInsetWithoutIcon = 4;
constexpr CGFloat searchButtonOverlap = 10;
constexpr CGFloat cancelButtonOverlap = 2;

} // namespace

std::shared_ptr<SearchFieldCellStyle> StyledSearchFieldCell::style()
{
    static const auto shared = std::make_shared<SearchFieldCellStyle>();
    return shared;
}

void StyledSearchFieldCell::initTextCell(const std::string& string)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // Every flag is reset before the base initialiser: icon on, centred, no placeholder, no editor
    // placement.
    searchIcon = true;
    centred = true;
    internalPlaceholderString.reset();
    beingEdited = false;
    beingSelected = false;
    NSSearchFieldCell::initTextCell(string);
    // The cell draws no ring of its own; StyledSearchField draws the library's ring.
    setFocusRingType(AppKit::NSFocusRingType::none);
    // Runs last, so the colour, the background and the search button's image-only layout land on
    // the initialised cell.
    applyStyle();
}

void StyledSearchFieldCell::applyStyle()
{
    setTextColor(style()->textColorFor(controlState()));
    setBackgroundStyle(style()->backgroundStyle());
    if (const auto& search = searchButtonCell())
        search->setImagePosition(AppKit::NSCellImagePosition::imageOnly);
}

StyledControlState StyledSearchFieldCell::controlState() const { return cellControlState(*this); }

void StyledSearchFieldCell::setBackgroundStyle(AppKit::NSBackgroundStyle style)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    NSSearchFieldCell::setBackgroundStyle(style);
    // The text colour is recomputed after every background change, so it is read from the style
    // for the state the cell is now in.
    setTextColor(StyledSearchFieldCell::style()->textColorFor(controlState()));
}

AppKit::NSBackgroundStyle StyledSearchFieldCell::interiorBackgroundStyle() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    return style()->interiorBackgroundStyle();
}

std::optional<std::string> StyledSearchFieldCell::placeholderString() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // The stored copy, not the base's: the cell draws the placeholder itself.
    return internalPlaceholderString;
}

void StyledSearchFieldCell::setPlaceholderString(std::optional<std::string> string)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    internalPlaceholderString = std::move(string);
    if (internalPlaceholderString)
        setPlaceholderAttributedString(attributedString(*internalPlaceholderString, Styles::TextInput::placeholderTextColor()));
}

std::shared_ptr<AppKit::NSImage> StyledSearchFieldCell::currentBezelImage() const
{
    if (searchIcon)
        return style()->bezelImageFor(controlState());
    // Without the icon, the bezel comes from a default text field style made fresh on each call.
    return TextFieldCellStyle().bezelImageFor(controlState());
}

CGRect StyledSearchFieldCell::drawingRectForBounds(CGRect rect) const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    return paddedDrawingRect(*this, beingEdited || beingSelected, rect, style()->padding());
}

CGRect StyledSearchFieldCell::searchTextRectForBounds(CGRect rect) const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    CGRect text = NSSearchFieldCell::searchTextRectForBounds(rect);
    const CGRect search = searchButtonRectForBounds(rect);
    const CGRect cancel = cancelButtonRectForBounds(rect);
    // For example, a search button ending at x 22 puts the text at 12, and a cancel button
    // starting at 180 makes it 180 + 2 − 12 = 170 wide; without the icon the text starts at 4.
    text.origin.x = searchIcon ? search.maxX() - searchButtonOverlap : textInsetWithoutIcon;
    if (!cancel.isEmpty())
        text.size.width = cancel.minX() + cancelButtonOverlap - text.origin.x;
    if (centred) {
        // Centred on the text drawn, in the font it is drawn in: the placeholder while the value
        // is empty, not the empty value in the cell's own font.
        const std::string& value = stringValue();
        const std::string shown = value.empty() ? internalPlaceholderString.value_or(std::string()) : value;
        text.origin.y = text.midY() - 0.5 * attributedString(shown, nullptr).size().height;
        if (const AppKit::NSView* view = controlView(); view && view->isFlipped())
            text.origin.y = std::abs(text.origin.y);
    }
    return text.integral();
}

void StyledSearchFieldCell::drawWithFrame(CGRect frame, AppKit::NSView& view)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const auto context = AppKit::NSGraphicsContext::current();
    if (!context)
        return;
    AppKit::NSGraphicsContext::saveGraphicsState();
    if (view.isFlipped())
        flipCurrentContext(frame);
    if (const auto bezel = isBezeled() || isBordered() ? currentBezelImage() : nullptr)
        tinted(bezel, *AppKit::NSColor::controlTextColor())->draw(frame, 1.0, false);
    AppKit::NSGraphicsContext::restoreGraphicsState();
    drawInteriorWithFrame(frame, view);
}

void StyledSearchFieldCell::drawInteriorWithFrame(CGRect frame, AppKit::NSView& view)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const std::string value = stringValue();
    // While the cell shows first responder or a field editor is being placed, the editor shows the
    // text, so none is drawn here.
    if (!(showsFirstResponder() || beingEdited || beingSelected)) {
        std::optional<AppKit::NSAttributedString> text;
        if (!value.empty())
            text = attributedString(value, nullptr);
        else if (internalPlaceholderString)
            text = attributedString(*internalPlaceholderString, Styles::TextInput::placeholderTextColor());
        if (text)
            text->drawInRect(textRectForFrame(frame));
    }
    if (const auto& cancel = cancelButtonCell(); cancel && !value.empty())
        cancel->drawWithFrame(cancelButtonRectForBounds(frame), view);
}

CGRect StyledSearchFieldCell::textRectForFrame(CGRect frame) const
{
    CGRect rect = searchTextRectForBounds(frame);
    // Moved 2 along x and 1 along y when bezeled or bordered; drawing and the editor both use this
    // rect.
    if (isBezeled() || isBordered()) {
        rect.origin.x += 2;
        rect.origin.y += 1;
    }
    return rect;
}

void StyledSearchFieldCell::clearBackground(AppKit::NSText& editor)
{
    editor.setDrawsBackground(false);
    editor.setBackgroundColor(AppKit::NSColor::clear());
}

void StyledSearchFieldCell::editWithFrame(CGRect rect, AppKit::NSView& view, AppKit::NSText& editor,
                                          const std::shared_ptr<AppKit::NSObject>& delegate, const AppKit::NSEvent* event)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const CGRect text = textRectForFrame(rect);
    whilePlacingFieldEditor(beingEdited, [&] { NSSearchFieldCell::editWithFrame(text, view, editor, delegate, event); });
    // Runs after the base call, so the editor is left with no background of its own over the
    // bezel.
    clearBackground(editor);
}

void StyledSearchFieldCell::selectWithFrame(CGRect rect, AppKit::NSView& view, AppKit::NSText& editor,
                                            const std::shared_ptr<AppKit::NSObject>& delegate, std::size_t start, std::size_t length)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const CGRect text = textRectForFrame(rect);
    whilePlacingFieldEditor(beingSelected, [&] { NSSearchFieldCell::selectWithFrame(text, view, editor, delegate, start, length); });
    clearBackground(editor);
}

AppKit::NSText& StyledSearchFieldCell::setUpFieldEditorAttributes(AppKit::NSText& textObject)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    AppKit::NSText& result = NSSearchFieldCell::setUpFieldEditorAttributes(textObject);
    // The text keeps the size the cell draws it in, whatever font the field was given.
    if (auto* textView = dynamic_cast<AppKit::NSTextView*>(&textObject))
        textView->setFont(style()->font());
    applyFieldEditorStyle(textObject, *style(), AppKit::NSColor::clear());
    return result;
}

AppKit::NSAttributedString StyledSearchFieldCell::attributedString(const std::string& text, std::shared_ptr<AppKit::NSColor> color) const
{
    // With no colour given, the style's text colour for the cell's current state is used.
    return cellText(*this, text, style()->font(), color ? color : style()->textColorFor(controlState()));
}

} // namespace Lintel

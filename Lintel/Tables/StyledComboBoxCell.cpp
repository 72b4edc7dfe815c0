/*
 * Draws a combo box cell from two catalogue images: a body over the text, and an arrow at the
 * right end chosen by the popupOpen flag the box sets. Both are tinted with the control text
 * colour and drawn at half opacity when disabled. Every cell reads one shared style for its title
 * insets and interior background. The text rectangle and the field editor's rectangle both come
 * from the title insets, and editing goes through the placingEditor flag so the editor lands where
 * the text was drawn.
 */
#include "Lintel/Tables/StyledComboBoxCell.h"

#include "Lintel/Extensions/EdgeInsetsArithmetic.h"
#include "Lintel/Extensions/ImageOperations.h"
#include "Lintel/Extensions/TextAndContextDrawing.h"
#include "Lintel/Styles/CellControlState.h"
#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Tables/FieldEditorStyling.h"

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSText.h"
#include "Foundation/MainActor.h"

#include <cmath>

namespace Lintel {

namespace {

constexpr std::string_view sourceFile = "Lintel/StyledComboBoxCell";

} // namespace

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

std::shared_ptr<ComboBoxStyle> StyledComboBoxCell::style()
{
    // Built once, on the first call, and shared by every cell: changing it changes all of them.
    static const auto shared = std::make_shared<ComboBoxStyle>();
    return shared;
}

void StyledComboBoxCell::initTextCell(const std::string& string)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // Reset before the base initialiser, so the cell starts with the closed-list arrow whatever
    // the flag held.
    popupOpen = false;
    NSComboBoxCell::initTextCell(string);
}

StyledControlState StyledComboBoxCell::controlState() const { return cellControlState(*this); }

AppKit::NSBackgroundStyle StyledComboBoxCell::interiorBackgroundStyle() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    return style()->interiorBackgroundStyle();
}

std::shared_ptr<AppKit::NSImage> StyledComboBoxCell::bodyImage() const { return AppKit::NSImage::named(ImageResources::luiCombobox()); }

std::shared_ptr<AppKit::NSImage> StyledComboBoxCell::arrowImage() const
{
    // The open list gets the same image as the body; the closed list gets the up image.
    return AppKit::NSImage::named(popupOpen ? ImageResources::luiCombobox() : ImageResources::luiComboboxUp());
}

CGRect StyledComboBoxCell::arrowRect(CGRect frame) const
{
    const auto arrow = arrowImage();
    if (!arrow)
        return {};
    const CoreGraphics::CGSize size = arrow->size();
    // For example, a frame at x 10, 100 wide, with a 20 × 26 arrow puts the arrow at 90, 0, 20 ×
    // 26.
    return {{frame.minX() + frame.size.width - size.width, 0}, size};
}

CGRect StyledComboBoxCell::bodyRect(CGRect frame) const
{
    const auto body = bodyImage();
    if (!body)
        return {};
    // With the same frame, the body sits at 10, 0, 80 wide, at the body image's height.
    return {{frame.minX(), 0}, {frame.size.width - arrowRect(frame).size.width, body->size().height}};
}

CGRect StyledComboBoxCell::titleRectForBounds(CGRect rect) const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    CGRect title = insetIntegral(NSComboBoxCell::titleRectForBounds(rect), style()->titleEdgeInsets());
    // For example, bounds with midY 13 and a title 16 high give y = round(13 − 8) = 5; integral
    // then snaps the rest to whole points.
    title.origin.y = std::round(rect.midY() - title.size.height / 2);
    return title.integral();
}

void StyledComboBoxCell::drawWithFrame(CGRect frame, AppKit::NSView& view)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const auto context = AppKit::NSGraphicsContext::current();
    if ((isBezeled() || isBordered()) && context) {
        AppKit::NSGraphicsContext::saveGraphicsState();
        // In a flipped view the context is flipped over the frame before the images draw;
        // restoring afterwards keeps that flip off the interior drawing.
        if (view.isFlipped())
            flipCurrentContext(frame);
        const CGFloat fraction = isEnabled() ? 1.0 : 0.5;
        const auto tint = AppKit::NSColor::controlTextColor();
        if (const auto body = bodyImage())
            tinted(body, *tint)->draw(bodyRect(frame), fraction, false);
        if (const auto arrow = arrowImage())
            tinted(arrow, *tint)->draw(arrowRect(frame), fraction, false);
        AppKit::NSGraphicsContext::restoreGraphicsState();
    }
    // The interior is drawn even when the cell is neither bezeled nor bordered.
    drawInteriorWithFrame(insetIntegral(frame, style()->titleEdgeInsets()), view);
}

AppKit::NSText& StyledComboBoxCell::setUpFieldEditorAttributes(AppKit::NSText& textObject)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    AppKit::NSText& editor = NSComboBoxCell::setUpFieldEditorAttributes(textObject);
    editor.setDrawsBackground(false);
    return editor;
}

CGRect StyledComboBoxCell::textRect(CGRect frame) const { return titleRectForBounds(insetIntegral(frame, style()->titleEdgeInsets())); }

CGRect StyledComboBoxCell::drawingRectForBounds(CGRect rect) const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // While placingEditor is set, the rectangle from textRect comes back untouched rather than
    // inset again by the base.
    return placingEditor ? rect : NSComboBoxCell::drawingRectForBounds(rect);
}

void StyledComboBoxCell::editWithFrame(CGRect rect, AppKit::NSView& view, AppKit::NSText& editor,
                                       const std::shared_ptr<AppKit::NSObject>& delegate, const AppKit::NSEvent* event)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const CGRect text = textRect(rect);
    whilePlacingFieldEditor(placingEditor, [&] { NSComboBoxCell::editWithFrame(text, view, editor, delegate, event); });
}

void StyledComboBoxCell::selectWithFrame(CGRect rect, AppKit::NSView& view, AppKit::NSText& editor,
                                         const std::shared_ptr<AppKit::NSObject>& delegate, std::size_t start, std::size_t length)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const CGRect text = textRect(rect);
    whilePlacingFieldEditor(placingEditor, [&] { NSComboBoxCell::selectWithFrame(text, view, editor, delegate, start, length); });
}

} // namespace Lintel

/*
 * Implements the styled button cell. Its two initialisers reset the selected and centring flags,
 * run the button cell's initialiser, then turn highlighting off. Its geometry overrides inset the
 * bounds by the edge, image and title insets of the class style, and its drawing overrides replace
 * the platform's bezel, title and image drawing. drawWithFrame draws the bezel only when bordered
 * or bezeled, then hands the interior to the button cell. The overrides that touch the cell's
 * layout or drawing assert main-thread isolation under one tag.
 */
#include "Lintel/Controls/StyledButtonCell.h"

#include "Lintel/Controls/detail/CellDrawing.h"

#include "Foundation/MainActor.h"

namespace Lintel {

namespace {

// The tag each main-thread assertion in this file reports.
constexpr std::string_view sourceFile = "Lintel/StyledButtonCell";

} // namespace

using CoreGraphics::CGRect;

std::shared_ptr<ButtonCellStyle> StyledButtonCell::style()
{
    // A function-local static, made once on the first call, so every cell of this class shares one
    // style; subclasses answer classStyle() with their own rather than changing this.
    static const auto shared = std::make_shared<ButtonCellStyle>();
    return shared;
}

void StyledButtonCell::initTextCell(const std::string& string)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    selected = false;
    centreTitle = true;
    NSButtonCell::initTextCell(string);
    // Set after the base initialiser, so this is the last highlight mask written during
    // initialisation.
    setHighlightsBy(AppKit::NSNoCellMask);
}

void StyledButtonCell::initImageCell(std::shared_ptr<AppKit::NSImage> image)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    selected = false;
    centreTitle = true;
    NSButtonCell::initImageCell(std::move(image));
    setHighlightsBy(AppKit::NSNoCellMask);
}

StyledControlState StyledButtonCell::controlState() const
{
    // The cell's own selected flag goes in; every other part of the state comes from the shared
    // button rule.
    return detail::buttonControlState(*this, selected);
}

AppKit::NSAttributedString StyledButtonCell::attributedTitle(const std::string& title, std::shared_ptr<AppKit::NSColor> color) const
{
    // classStyle() rather than style(), so a subclass's font and text colour are used.
    const auto style = classStyle();
    auto paragraph = std::make_shared<AppKit::NSParagraphStyle>(
        AppKit::NSParagraphStyle{AppKit::NSTextAlignment::center, AppKit::NSLineBreakMode::byTruncatingTail, false});
    return {title, {style->font(), color ? std::move(color) : style->textColor(), paragraph}};
}

CGRect StyledButtonCell::drawingRectForBounds(CGRect rect) const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // Without a border or bezel, the whole rectangle is used and the style's edge insets are
    // ignored.
    if (!isBezeled() && !isBordered())
        return rect;
    return detail::insetIntegral(rect, classStyle()->edgeInsets());
}

CGRect StyledButtonCell::imageRectForBounds(CGRect rect) const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const CGRect inset = detail::insetIntegral(rect, classStyle()->imageEdgeInsets());
    if (imagePosition() == AppKit::NSCellImagePosition::imageOnly)
        return inset;
    // The button cell places the image inside the inset rectangle, then it is centred on the full
    // bounds, so unequal top and bottom image insets do not pull it off centre.
    return detail::centredVertically(NSButtonCell::imageRectForBounds(inset), rect);
}

CGRect StyledButtonCell::titleRectForBounds(CGRect rect) const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const CGRect title = NSButtonCell::titleRectForBounds(detail::insetIntegral(rect, classStyle()->titleEdgeInsets()));
    // Centred on the full bounds, not the inset rectangle, for the same reason as the image.
    return centreTitle ? detail::centredVertically(title, rect) : title;
}

CGRect StyledButtonCell::focusRingMaskBoundsForFrame(CGRect frame, AppKit::NSView&) const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // A bordered or bezeled cell's ring surrounds the whole frame; a plain one's hugs the content
    // inside the edge insets.
    return isBezeled() || isBordered() ? frame : drawingRectForBounds(frame);
}

void StyledButtonCell::drawWithFrame(CGRect frame, AppKit::NSView& view)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    if (isBordered() || isBezeled())
        drawBezelWithFrame(frame, view);
    // The bezel is drawn first so that the title and image land on top of it.
    NSButtonCell::drawInteriorWithFrame(frame, view);
}

void StyledButtonCell::drawBezelWithFrame(CGRect frame, AppKit::NSView& view)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    detail::drawBezelImage(styledBezelImage(), frame, view, isEnabled());
}

CGRect StyledButtonCell::drawTitle(const AppKit::NSAttributedString& title, CGRect frame, AppKit::NSView& view)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // Only the incoming title's characters are kept; its attributes are replaced by the style's
    // font and the text colour of the current state.
    return NSButtonCell::drawTitle(attributedTitle(title.string, styledTextColor()), frame, view);
}

void StyledButtonCell::drawImage(const std::shared_ptr<AppKit::NSImage>& image, CGRect frame, AppKit::NSView& view)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // 0.5 while highlighted or disabled, else 1.0: a pressed or disabled image draws at half
    // opacity.
    const double fraction = isHighlighted() || !isEnabled() ? 0.5 : 1.0;
    detail::drawPlacedImage(image, frame, view, imageScaling(), fraction);
}

} // namespace Lintel

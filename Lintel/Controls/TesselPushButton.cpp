/*
 * TesselPushButtonCell draws a push button from one shared ButtonCellStyle. It draws the state's
 * bezel image tinted with the control text colour and stretched over the frame, inset for a
 * rounded bezel. It draws its title in the control font and its images at half opacity while
 * highlighted or disabled. TesselPushButton creates this cell, can pin its intrinsic width and
 * height, and draws the library's focus ring over its bounds after the button's own drawing. Both
 * initialisers turn off the cell's highlighting only after the button cell's own initialiser has
 * run.
 */
#include "Lintel/Controls/TesselPushButton.h"

#include "Lintel/Controls/FocusRing.h"
#include "Lintel/Controls/detail/CellDrawing.h"
#include "Lintel/Extensions/ImageOperations.h"
#include "Lintel/Styles/Styles.h"

#include "AppKit/NSGraphicsContext.h"
#include "Foundation/MainActor.h"

namespace Lintel {

namespace {

// Names passed to each main-thread assertion in this file.
constexpr std::string_view cellFile = "Lintel/TesselPushButtonCell";
constexpr std::string_view buttonFile = "Lintel/TesselPushButton";

} // namespace

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

std::shared_ptr<ButtonCellStyle> TesselPushButtonCell::style()
{
    static const auto shared = std::make_shared<ButtonCellStyle>();
    return shared;
}

void TesselPushButtonCell::initTextCell(const std::string& string)
{
    Foundation::MainActor::assertIsolated(cellFile);
    NSButtonCell::initTextCell(string);
    // Set after the button cell's initialiser, so its default highlighting is overwritten.
    setHighlightsBy(AppKit::NSNoCellMask);
}

void TesselPushButtonCell::initImageCell(std::shared_ptr<AppKit::NSImage> image)
{
    Foundation::MainActor::assertIsolated(cellFile);
    NSButtonCell::initImageCell(std::move(image));
    setHighlightsBy(AppKit::NSNoCellMask);
}

StyledControlState TesselPushButtonCell::controlState() const
{
    // The cell's own selected flag is passed in, since the button cell does not keep one.
    return detail::buttonControlState(*this, selected);
}

CGRect TesselPushButtonCell::drawingRectForBounds(CGRect rect) const
{
    Foundation::MainActor::assertIsolated(cellFile);
    // An unbordered, unbezeled cell draws over the full bounds with no inset.
    return isBezeled() || isBordered() ? NSButtonCell::drawingRectForBounds(rect) : rect;
}

CGRect TesselPushButtonCell::focusRingMaskBoundsForFrame(CGRect frame, AppKit::NSView&) const
{
    Foundation::MainActor::assertIsolated(cellFile);
    return isBezeled() || isBordered() ? frame : drawingRectForBounds(frame);
}

CGRect TesselPushButtonCell::imageRectForBounds(CGRect rect) const
{
    Foundation::MainActor::assertIsolated(cellFile);
    // With the default zero image insets this is just the integral rectangle. An image-only cell
    // fills it; otherwise the button cell's placement inside it is centred vertically on the full
    // rectangle.
    const CGRect inset = detail::insetIntegral(rect, imageInsets);
    if (imagePosition() == AppKit::NSCellImagePosition::imageOnly)
        return inset;
    return detail::centredVertically(NSButtonCell::imageRectForBounds(inset), rect);
}

CGRect TesselPushButtonCell::titleRectForBounds(CGRect rect) const
{
    Foundation::MainActor::assertIsolated(cellFile);
    return detail::insetIntegral(NSButtonCell::titleRectForBounds(rect), titleInsets);
}

void TesselPushButtonCell::drawWithFrame(CGRect frame, AppKit::NSView& view)
{
    Foundation::MainActor::assertIsolated(cellFile);
    // The bezel is drawn only when bordered or bezeled; the interior is always drawn.
    if (isBordered() || isBezeled())
        drawBezelWithFrame(frame, view);
    drawInteriorWithFrame(frame, view);
}

void TesselPushButtonCell::drawBezelWithFrame(CGRect frame, AppKit::NSView& view)
{
    Foundation::MainActor::assertIsolated(cellFile);
    const auto bezel = styledBezelImage();
    // Without an image for the current state no bezel is drawn.
    if (!bezel)
        return;
    const auto image = tinted(bezel, *AppKit::NSColor::controlTextColor());
    const auto context = AppKit::NSGraphicsContext::current();
    if (!context)
        return;
    AppKit::NSGraphicsContext::saveGraphicsState();
    if (view.isFlipped()) {
        context->cgContext().translateBy(0, frame.size.height);
        context->cgContext().scaleBy(1, -1);
    }
    // Only a rounded bezel uses the insets {3, 4, 5, 4}: a 100 by 30 frame becomes 92 by 22.
    const CGRect target = bezelStyle() == AppKit::NSBezelStyle::rounded ? detail::insetIntegral(frame, bezelInsets) : frame;
    // The image stretches between the caps of its own art; the mode is kept for its readers.
    image->setResizingMode(AppKit::NSImageResizingMode::stretch);
    // A disabled button's bezel is drawn at half opacity.
    image->draw(target, isEnabled() ? 1.0 : 0.5, false);
    AppKit::NSGraphicsContext::restoreGraphicsState();
}

CGRect TesselPushButtonCell::drawTitle(const AppKit::NSAttributedString& title, CGRect frame, AppKit::NSView& view)
{
    Foundation::MainActor::assertIsolated(cellFile);
    auto paragraph = std::make_shared<AppKit::NSParagraphStyle>(
        AppKit::NSParagraphStyle{AppKit::NSTextAlignment::center, AppKit::NSLineBreakMode::byTruncatingTail, false});
    // Only the incoming string is kept; its attributes are replaced by the control font, the
    // state's text colour and a centred, tail-truncated paragraph.
    return NSButtonCell::drawTitle({title.string, {Styles::Control::font(), styledTextColor(), paragraph}}, frame, view);
}

void TesselPushButtonCell::drawImage(const std::shared_ptr<AppKit::NSImage>& image, CGRect frame, AppKit::NSView& view)
{
    Foundation::MainActor::assertIsolated(cellFile);
    const CGFloat fraction = isHighlighted() || !isEnabled() ? 0.5 : 1.0;
    detail::drawPlacedImage(image, frame, view, imageScaling(), fraction);
}

std::shared_ptr<TesselPushButton> TesselPushButton::make(CGRect frame, std::optional<CGFloat> fixedHeight, std::optional<CGFloat> fixedWidth)
{
    auto button = std::make_shared<TesselPushButton>();
    button->initWithFrame(frame, fixedHeight, fixedWidth);
    return button;
}

void TesselPushButton::initWithFrame(CGRect frame, std::optional<CGFloat> fixedHeight, std::optional<CGFloat> fixedWidth)
{
    Foundation::MainActor::assertIsolated(buttonFile);
    // Stored before the button's initialiser runs, so the sizes are already in place for anything
    // it does.
    height = fixedHeight;
    width = fixedWidth;
    NSButton::initWithFrame(frame);
    // Only a TesselPushButtonCell gets the highlighting turned off here.
    if (auto* cell = pushCell())
        cell->setHighlightsBy(AppKit::NSNoCellMask);
}

// No fixed sizes, so the intrinsic size stays the button's own.
void TesselPushButton::initWithFrame(CGRect frame) { TesselPushButton::initWithFrame(frame, std::nullopt, std::nullopt); }

AppKit::NSCellClass TesselPushButton::cellClass() const
{
    Foundation::MainActor::assertIsolated(buttonFile);
    return AppKit::NSCellClass::of<TesselPushButtonCell>();
}

void TesselPushButton::setCellClass(AppKit::NSCellClass cellClass)
{
    Foundation::MainActor::assertIsolated(buttonFile);
    NSButton::setCellClass(cellClass);
}

bool TesselPushButton::isSelected() const { return pushCell() && pushCell()->isSelected(); }

void TesselPushButton::setSelected(bool isSelected)
{
    if (auto* cell = pushCell())
        cell->setSelected(isSelected);
    // Redraws even without a push cell.
    setNeedsDisplay(true);
}

CoreGraphics::CGSize TesselPushButton::intrinsicContentSize() const
{
    Foundation::MainActor::assertIsolated(buttonFile);
    const CoreGraphics::CGSize base = NSButton::intrinsicContentSize();
    // Each axis is pinned on its own: a fixed width of 120 with no height, over a base of 80 by
    // 22, gives 120 by 22.
    return {width.value_or(base.width), height.value_or(base.height)};
}

CoreGraphics::CGRect TesselPushButton::focusRingMaskBounds() const
{
    Foundation::MainActor::assertIsolated(buttonFile);
    // The ring encloses the whole bounds, whatever insets the cell uses.
    return bounds();
}

void TesselPushButton::drawRect(CGRect dirtyRect)
{
    Foundation::MainActor::assertIsolated(buttonFile);
    // The button draws first so the 1-point ring lands on top. The ring needs a push cell for its
    // colour and is drawn only while showsFocusRing allows it.
    NSButton::drawRect(dirtyRect);
    const auto* cell = pushCell();
    if (!cell || !showsFocusRing(*this))
        return;
    drawFocusRing(focusRingMaskBounds(), 1, *cell->styledFocusRingColor());
}

} // namespace Lintel

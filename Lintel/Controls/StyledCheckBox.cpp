/*
 * Implements the check box cell. It reuses the styled button cell's initialisers, then highlights
 * and shows state by contents. It lays out the check mark in a fixed box at the left with the
 * measured title after it. It draws the style's mark for the current control state in place of any
 * image it is handed. nextState toggles between on and off, so a mixed box becomes on when
 * clicked.
 */
#include "Lintel/Controls/StyledCheckBox.h"

#include "Lintel/Controls/detail/CellDrawing.h"
#include "Lintel/Extensions/ImageOperations.h"

#include "AppKit/NSGraphicsContext.h"
#include "Foundation/MainActor.h"

#include <cmath>

namespace Lintel {

using CoreGraphics::CGRect;

namespace {

// The tag each main-thread assertion in this file reports.
constexpr std::string_view cellFile = "Lintel/StyledCheckBoxCell";

} // namespace

std::shared_ptr<CheckBoxCellStyle> StyledCheckBoxCell::style()
{
    static const auto shared = std::make_shared<CheckBoxCellStyle>();
    return shared;
}

void StyledCheckBoxCell::initTextCell(const std::string& string)
{
    Foundation::MainActor::assertIsolated(cellFile);
    StyledButtonCell::initTextCell(string);
    setHighlightsBy(AppKit::NSContentsCellMask);
    setShowsStateBy(AppKit::NSContentsCellMask);
}

void StyledCheckBoxCell::initImageCell(std::shared_ptr<AppKit::NSImage> image)
{
    Foundation::MainActor::assertIsolated(cellFile);
    StyledButtonCell::initImageCell(std::move(image));
    setHighlightsBy(AppKit::NSContentsCellMask);
    setShowsStateBy(AppKit::NSContentsCellMask);
}

CGRect StyledCheckBoxCell::imageRectForBounds(CGRect rect) const
{
    Foundation::MainActor::assertIsolated(cellFile);
    const CGRect drawing = drawingRectForBounds(rect);
    const CoreGraphics::CGSize box = checkBoxSize();
    // The box is centred on the drawing rectangle's middle, rounded half away, then shifted by
    // xOffset. For example, a drawing rectangle at y 0 and 20 high has a middle at 10, so y = 10 -
    // 8 = 2 and the box is (-2, 2, 16, 16).
    return CGRect{{0, detail::roundedHalfAway(drawing.midY() - box.height / 2)}, box}.integral().offsetBy(xOffset, 0);
}

CGRect StyledCheckBoxCell::titleRectForBounds(CGRect rect) const
{
    Foundation::MainActor::assertIsolated(cellFile);
    // The title is measured as it will be drawn; a null colour only picks the style's colour and
    // does not change the size.
    const CoreGraphics::CGSize measured = attributedTitle(title(), nullptr).size();
    // Rounded up to whole points, so a 37.2 x 13.1 measurement becomes 38 x 14.
    const CoreGraphics::CGSize size{std::ceil(measured.width), std::ceil(measured.height)};
    // The title starts at x = 16, while the shifted box ends at 14, which leaves 2 points between
    // them.
    const CGRect title{{checkBoxSize().width, 0}, size};
    return verticallyCenterTitle() ? detail::centredVertically(title, rect) : title;
}

CGRect StyledCheckBoxCell::focusRingMaskBoundsForFrame(CGRect frame, AppKit::NSView&) const
{
    Foundation::MainActor::assertIsolated(cellFile);
    // The focus ring surrounds only the box, never the title.
    return imageRectForBounds(frame);
}

void StyledCheckBoxCell::drawImage(const std::shared_ptr<AppKit::NSImage>&, CGRect frame, AppKit::NSView&)
{
    Foundation::MainActor::assertIsolated(cellFile);
    const auto style = std::dynamic_pointer_cast<CheckBoxCellStyle>(classStyle());
    // If a subclass's class style is not a CheckBoxCellStyle, or there is no current graphics
    // context, nothing is drawn.
    if (!style || !AppKit::NSGraphicsContext::current())
        return;
    const auto mark = style->buttonImageFor(controlState());
    // If the style has no mark for this state, the box stays empty.
    if (!mark)
        return;
    tinted(mark, *AppKit::NSColor::controlTextColor())->draw(imageRectForBounds(frame), isEnabled() ? 1.0 : 0.5, true);
}

AppKit::NSControlStateValue StyledCheckBoxCell::nextState() const
{
    Foundation::MainActor::assertIsolated(cellFile);
    // Anything but on, including mixed, goes to on.
    return state() == AppKit::NSControlStateValueOn ? AppKit::NSControlStateValueOff : AppKit::NSControlStateValueOn;
}

} // namespace Lintel

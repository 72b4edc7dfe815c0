/*
 * StyledSegmentedCell draws every segment itself: drawWithFrame skips the segmented cell's own
 * bezel and goes straight to the interior, where drawSegment paints each segment. Each segment's
 * state, from segmentState, chooses its bezel image and label colour, and segmentRect places that
 * image on the segment's frame. drawSegment records each frame in cachedFrames, and
 * focusRingMaskBoundsForFrame later reads the key segment's entry, so a ring can only be placed
 * once that segment has been drawn. StyledSegmentedControl forwards hideSelection to its styled
 * cell and grows its intrinsic size to the cell's bezel image.
 */
#include "Lintel/Controls/StyledSegmentedControl.h"

#include "Lintel/Controls/FocusRing.h"
#include "Lintel/Controls/detail/CellDrawing.h"
#include "Lintel/Extensions/ImageOperations.h"
#include "Lintel/Styles/CellControlState.h"

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSTextField.h"
#include "AppKit/NSWindow.h"
#include "Foundation/MainActor.h"

#include <algorithm>

namespace Lintel {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

std::shared_ptr<SegmentedCellStyle> StyledSegmentedCell::style()
{
    // A function-local static, so every cell shares one style object, created on the first call.
    static const auto shared = std::make_shared<SegmentedCellStyle>();
    return shared;
}

void StyledSegmentedCell::initTextCell(const std::string& string)
{
    Foundation::MainActor::assertIsolated("Lintel/StyledSegmentedCell");
    // Both are reset before the segmented cell's initialiser runs, so they are already set for
    // anything that initialiser does.
    hidden = true;
    cachedFrames.clear();
    NSSegmentedCell::initTextCell(string);
}

StyledControlState StyledSegmentedCell::controlState() const { return cellControlState(*this); }

StyledControlState StyledSegmentedCell::segmentState(long segment) const
{
    StyledControlState state = StyledControlState::defaultState;
    if (!isEnabled())
        state |= StyledControlState::disabled;
    // Only 2, 3 and 5 count as pressed. The layer's cell answers 2 or 3 while a segment is
    // pressed and never 5, which a cell of another kind may answer.
    const long highlight = segmentHighlightState(segment);
    if (highlight == 2 || highlight == 3 || highlight == 5)
        state |= StyledControlState::highlighted;
    // Since hidden starts true, no segment shows as selected until setHideSelection(false) is
    // called.
    if (segment == selectedSegment() && !hidden)
        state |= StyledControlState::selected;
    return state;
}

CGRect StyledSegmentedCell::segmentRect(long segment, CGRect frame) const
{
    // The height comes from the state's image, not the frame: with a 24-point image and 1-point
    // top and bottom margins the rectangle is 22 high, as wide as the frame less the side margins,
    // then centred vertically on the frame.
    const auto image = classStyle()->bezelImageFor(segmentState(segment));
    const CGFloat height = image ? image->size().height : 0;
    const AppKit::NSEdgeInsets margin = classStyle()->segmentMargin();
    const CGRect rect = CGRect{{frame.minX() + margin.left, frame.minY() + margin.bottom},
                               {frame.width() - margin.left - margin.right, height - margin.top - margin.bottom}}
                            .integral();
    return detail::centredVertically(rect, frame);
}

AppKit::NSBackgroundStyle StyledSegmentedCell::interiorBackgroundStyle() const { return classStyle()->interiorBackgroundStyle(); }

// Every segment uses the interior background style of the whole cell, whatever its own state.
AppKit::NSBackgroundStyle StyledSegmentedCell::interiorBackgroundStyleForSegment(long) const { return interiorBackgroundStyle(); }

void StyledSegmentedCell::setWidth(CGFloat width, long segment)
{
    // Measured in the cell's font (13 points when created), though the label is drawn in the
    // style's smaller one: a segment is a little wider than its text, as intended.
    const auto label = labelForSegment(segment);
    if (label && font()) {
        const AppKit::NSEdgeInsets padding = classStyle()->segmentPadding();
        // For example, a label measuring 40 points with 6 points of padding on each side gives 52,
        // replacing the given width; an unlabelled segment, or a cell without a font, keeps the
        // width passed in.
        width = AppKit::NSString(*label).size({font(), nullptr}).width + padding.left + padding.right;
    }
    NSSegmentedCell::setWidth(width, segment);
}

CGRect StyledSegmentedCell::focusRingMaskBoundsForFrame(CGRect, AppKit::NSView&) const
{
    // The frame argument is ignored; the rectangle comes from the key segment's cached frame, so
    // nothing is drawn before that segment has been painted once.
    const auto cached = cachedFrames.find(keySegment());
    return cached == cachedFrames.end() ? CGRect::zero() : segmentRect(keySegment(), cached->second);
}

void StyledSegmentedCell::drawWithFrame(CGRect frame, AppKit::NSView& view)
{
    Foundation::MainActor::assertIsolated("Lintel/StyledSegmentedCell");
    // Skipping NSSegmentedCell::drawWithFrame means no system bezel is drawn beneath the styled
    // images.
    drawInteriorWithFrame(frame, view);
}

namespace {

// Whether the view, or the text field whose editor it is, has the keyboard in its window.
bool holdsKeyboard(const AppKit::NSView& view)
{
    const auto window = view.window();
    const auto responder = window ? window->firstResponder() : nullptr;
    if (!responder)
        return false;
    if (responder.get() == &view)
        return true;
    // While a text field is being edited, the first responder is its field editor rather than the
    // field itself, so that editor is also checked.
    const auto* field = dynamic_cast<const AppKit::NSTextField*>(&view);
    return field && field->currentEditor() && field->currentEditor().get() == responder.get();
}

} // namespace

void StyledSegmentedCell::drawSegment(long segment, CGRect frame, AppKit::NSView& view)
{
    // Recorded before drawing, so the focus ring below can find this frame through
    // focusRingMaskBoundsForFrame.
    cachedFrames[segment] = frame;
    const auto style = classStyle();
    const StyledControlState state = segmentState(segment);
    const CGRect rect = segmentRect(segment, frame);
    if (const auto image = style->bezelImageFor(state); image && AppKit::NSGraphicsContext::current()) {
        const auto context = AppKit::NSGraphicsContext::current();
        const auto tintedImage = tinted(image, *AppKit::NSColor::controlTextColor());
        AppKit::NSGraphicsContext::saveGraphicsState();
        // In a flipped view the context is flipped back within the frame's height, so the image is
        // drawn the right way up.
        if (view.isFlipped()) {
            context->cgContext().translateBy(0, frame.size.height);
            context->cgContext().scaleBy(1, -1);
        }
        tintedImage->draw(rect, 1.0, false);
        AppKit::NSGraphicsContext::restoreGraphicsState();
    }
    // The ring's colour comes from the whole control's state, not this segment's. Its rectangle is
    // segmentRect of the key segment in the frame just cached, which is this segment's rect.
    if (segment == keySegment() && holdsKeyboard(view) && dynamic_cast<AppKit::NSControl*>(&view))
        drawFocusRing(focusRingMaskBoundsForFrame(rect, view), 2, *style->focusRingColorFor(controlState()));
    if (const auto label = labelForSegment(segment)) {
        auto paragraph = std::make_shared<AppKit::NSParagraphStyle>(AppKit::NSParagraphStyle{AppKit::NSTextAlignment::center});
        const AppKit::NSAttributedString text{*label, {style->font(), style->textColorFor(state), paragraph}};
        const CGFloat height = text.size().height;
        // The paragraph style centres the text horizontally; vertically it moves down by half the
        // spare height, for example 3.5 points for 15-point text in a 22-point rectangle.
        text.drawInRect({{rect.minX(), rect.minY() + (rect.height() - height) / 2}, {rect.width(), rect.height()}});
    }
}

void StyledSegmentedControl::initWithFrame(CGRect frame)
{
    Foundation::MainActor::assertIsolated("Lintel/StyledSegmentedControl");
    NSSegmentedControl::initWithFrame(frame);
}

bool StyledSegmentedControl::hideSelection() const { return styledCell() && styledCell()->hideSelection(); }

void StyledSegmentedControl::setHideSelection(bool hide)
{
    // styledCell is null when the control's cell is of another class; the control still redraws.
    if (auto* cell = styledCell())
        cell->setHideSelection(hide);
    setNeedsDisplay(true);
}

CoreGraphics::CGSize StyledSegmentedControl::intrinsicContentSize() const
{
    Foundation::MainActor::assertIsolated("Lintel/StyledSegmentedControl");
    CoreGraphics::CGSize size = NSSegmentedControl::intrinsicContentSize();
    const auto* cell = styledCell();
    if (const auto image = cell ? cell->styledBezelImage() : nullptr) {
        // Each dimension is raised on its own: a base size of 80 by 20 with a 60 by 24 image gives
        // 80 by 24.
        size.width = std::max(size.width, image->size().width);
        size.height = std::max(size.height, image->size().height);
    }
    return size;
}

} // namespace Lintel

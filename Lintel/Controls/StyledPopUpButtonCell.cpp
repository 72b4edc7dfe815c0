/*
 * Builds the pop-up title text shared by the pop-up and pop-down cells. It also implements the
 * styled pop-up and tool pop-up cells: one shared style per class, an initialiser that turns
 * highlighting off, a fixed title rectangle, and title drawing that skips the pop-up cell and
 * draws the rebuilt text straight into the frame. highlight forwards to the pop-up cell, records
 * the flag on the cell, then asks the view to redraw.
 */
#include "Lintel/Controls/StyledPopUpButtonCell.h"

#include "Lintel/Controls/detail/CellDrawing.h"

#include "AppKit/NSFont.h"
#include "Foundation/MainActor.h"

namespace Lintel {

using CoreGraphics::CGRect;

AppKit::NSAttributedString detail::popUpTitle(const std::string& title, std::shared_ptr<AppKit::NSColor> color,
                                              const std::optional<std::string>& label, std::shared_ptr<AppKit::NSColor> labelColor,
                                              const ControlStyle& style)
{
    auto paragraph = std::make_shared<AppKit::NSParagraphStyle>(
        AppKit::NSParagraphStyle{AppKit::NSTextAlignment::left, AppKit::NSLineBreakMode::byTruncatingTail, false});
    // A null colour falls back to the style's text colour.
    const auto textColor = color ? std::move(color) : style.textColor();
    const AppKit::NSStringAttributes base{AppKit::NSFont::systemFont(10), textColor, paragraph};
    // Without a label, or without a colour for it, the title alone is drawn in the regular
    // 10-point font.
    if (!label || !labelColor)
        return {title, base};
    AppKit::NSAttributedString whole{*label, {base.font, std::move(labelColor), paragraph}};
    // The label comes first in its own colour, then a space and the title in medium weight: label
    // "Sort" and title "Name" give "Sort Name".
    whole.append({" " + title, {AppKit::NSFont::systemFont(10, AppKit::NSFont::Weight::medium), textColor, paragraph}});
    return whole;
}

std::shared_ptr<PopUpButtonCellStyle> StyledPopUpButtonCell::style()
{
    static const auto shared = std::make_shared<PopUpButtonCellStyle>();
    return shared;
}

std::shared_ptr<ToolPopUpButtonCellStyle> ToolPopUpButtonCell::style()
{
    static const auto shared = std::make_shared<ToolPopUpButtonCellStyle>();
    return shared;
}

void StyledPopUpButtonCell::initTextCell(const std::string& string, bool pullsDown)
{
    Foundation::MainActor::assertIsolated(sourceFile());
    LabelledPopUpButtonCell::initTextCell(string, pullsDown);
    setHighlightsBy(AppKit::NSNoCellMask);
}

StyledControlState StyledPopUpButtonCell::controlState() const
{
    // A pop-up cell is never selected, so false goes in.
    return detail::buttonControlState(*this, false);
}

AppKit::NSAttributedString StyledPopUpButtonCell::attributedTitle(const std::string& title, std::shared_ptr<AppKit::NSColor> color,
                                                                  const std::optional<std::string>& label,
                                                                  std::shared_ptr<AppKit::NSColor> labelColor) const
{
    return detail::popUpTitle(title, std::move(color), label, std::move(labelColor), *classStyle());
}

CGRect StyledPopUpButtonCell::titleRectForBounds(CGRect rect) const
{
    Foundation::MainActor::assertIsolated(sourceFile());
    // An image-only cell, or one with an empty title, gets no title area.
    if (imagePosition() == AppKit::NSCellImagePosition::imageOnly || title().empty())
        return CGRect::zero();
    // A 14-point band from x = 10, centred on the bounds and 24 points narrower. For example, 100
    // x 22 bounds give a middle of 11, so y = 4 and the band is (10, 4, 76, 14).
    return CGRect{{10, detail::roundedHalfAway(rect.midY() - 7)}, {rect.width() - 24, 14}}.integral();
}

CGRect StyledPopUpButtonCell::drawTitle(const AppKit::NSAttributedString& title, CGRect frame, AppKit::NSView&)
{
    Foundation::MainActor::assertIsolated(sourceFile());
    const std::string text = title.wholeString();
    if (imagePosition() == AppKit::NSCellImagePosition::imageOnly || text.empty())
        return CGRect::zero();
    // The text is drawn straight into the given frame, and the frame is returned as the drawn
    // area.
    attributedTitle(text, styledTextColor(), label(), AppKit::NSColor::secondaryLabelColor()).drawInRect(frame);
    return frame;
}

void StyledPopUpButtonCell::highlight(bool flag, CGRect frame, AppKit::NSView& view)
{
    Foundation::MainActor::assertIsolated(sourceFile());
    NSPopUpButtonCell::highlight(flag, frame, view);
    // The flag is also stored on the cell, and the view is marked for redraw so the bezel of the
    // new state appears.
    setHighlighted(flag);
    view.setNeedsDisplay(true);
}

} // namespace Lintel

#pragma once

#include "Lintel/Controls/LabelledPopUpButtonCell.h"
#include "Lintel/Styles/ToolPopUpButtonCellStyle.h"

#include <memory>
#include <optional>
#include <string>

namespace Lintel {

namespace detail {

// The title of the library's pop-ups as drawn: left aligned, truncated at the tail, in the
// 10-point system font and the colour (the style's text colour when none). With a label and its
// colour, the label in that colour, then a space and the title in the medium weight.
AppKit::NSAttributedString popUpTitle(const std::string& title, std::shared_ptr<AppKit::NSColor> color,
                                      const std::optional<std::string>& label, std::shared_ptr<AppKit::NSColor> labelColor,
                                      const ControlStyle& style);

} // namespace detail

// The cell of the library's pop-up button: the bezel image of its state, and the selected item's
// title after an optional label, drawn by itself in the 10-point system font. Its class style is
// one PopUpButtonCellStyle (ToolPopUpButtonCell answers with its own). Main thread.
class StyledPopUpButtonCell : public LabelledPopUpButtonCell<PopUpButtonCellStyle> {
public:
    static std::shared_ptr<PopUpButtonCellStyle> style();
    std::shared_ptr<PopUpButtonCellStyle> classStyle() const override { return style(); }

    // Clear the label, run the pop-up cell's initialiser, then highlight by nothing.
    void initTextCell(const std::string& string, bool pullsDown) override;
    using NSPopUpButtonCell::initTextCell;

    // Default, with on or mixed only while showsStateBy shows the state; disabled; highlighted
    // while enabled. Never selected, focused or invalid.
    StyledControlState controlState() const override;

    // detail::popUpTitle with this cell's style.
    AppKit::NSAttributedString attributedTitle(const std::string& title, std::shared_ptr<AppKit::NSColor> color,
                                               const std::optional<std::string>& label,
                                               std::shared_ptr<AppKit::NSColor> labelColor) const;
    using NSPopUpButtonCell::attributedTitle;

    // The zero rectangle for an image alone or an empty title (made integral, it stays zero); else
    // 10 points in, 14 high, centred, leaving 14 points on the right.
    CoreGraphics::CGRect titleRectForBounds(CoreGraphics::CGRect rect) const override;
    // Draws the title's text as attributedTitle builds it (the label in the secondary label
    // colour) into the frame and answers the frame; nothing, and the zero rectangle, for an image
    // alone or an empty title.
    CoreGraphics::CGRect drawTitle(const AppKit::NSAttributedString& title, CoreGraphics::CGRect frame, AppKit::NSView& view) override;
    // The pop-up cell's, then the highlighted flag, and a redraw.
    void highlight(bool flag, CoreGraphics::CGRect frame, AppKit::NSView& view) override;

protected:
    std::string_view sourceFile() const override { return "Lintel/StyledPopUpButtonCell"; }
};

// The pop-up cell drawn with the tool style. Main thread.
class ToolPopUpButtonCell : public StyledPopUpButtonCell {
public:
    static std::shared_ptr<ToolPopUpButtonCellStyle> style();
    std::shared_ptr<PopUpButtonCellStyle> classStyle() const override { return style(); }
};

} // namespace Lintel

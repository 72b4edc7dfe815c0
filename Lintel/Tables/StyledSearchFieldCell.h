#pragma once

#include "Lintel/Styles/SearchFieldCellStyle.h"
#include "Lintel/Styles/StyledControl.h"

#include "AppKit/NSImage.h"
#include "AppKit/NSSearchFieldCell.h"

#include <memory>
#include <optional>
#include <string>

namespace Lintel {

// The library's search field cell: drawn wholly from its style, a bezel image over the frame (no
// magnifier of the platform's: only the image may show one), the text or the placeholder
// between the search icon and the cancel button, and the cancel button while there is text. The
// field editor takes the style's colours on a clear background. Main thread.
class StyledSearchFieldCell : public AppKit::NSSearchFieldCell, public StyledControl<SearchFieldCellStyle> {
public:
    // The style every search field cell draws with, made on first use.
    static std::shared_ptr<SearchFieldCellStyle> style();
    std::shared_ptr<SearchFieldCellStyle> classStyle() const override { return style(); }

    // Sets the fields, then the text cell; no focus ring of the platform's; the style applied.
    void initTextCell(const std::string& string) override;
    // The text colour and background style of the style, and the search button as an image.
    void applyStyle();

    StyledControlState controlState() const override;
    // Also recolours the text for the current state.
    void setBackgroundStyle(AppKit::NSBackgroundStyle style) override;
    AppKit::NSBackgroundStyle interiorBackgroundStyle() const override;

    // True when created: the search style's bezels, and the text starting inside the search
    // button's strip; without it the plain text field's bezels and the text 4 points in.
    bool showsSearchIcon() const { return searchIcon; }
    void setShowsSearchIcon(bool shows) { searchIcon = shows; }
    // True when created.
    bool verticallyCenter() const { return centred; }
    void setVerticallyCenter(bool verticallyCenter) { centred = verticallyCenter; }
    // True only while the inherited edit or select call runs.
    bool isBeingEdited() const { return beingEdited; }
    bool isBeingSelected() const { return beingSelected; }

    // The placeholder the cell draws; setting text also sets the attributed placeholder in the
    // placeholder colour, setting none keeps the attributed one but draws nothing.
    std::optional<std::string> placeholderString() const override;
    void setPlaceholderString(std::optional<std::string> string) override;

    // The bezel for the state; null when the catalogue lacks it.
    std::shared_ptr<AppKit::NSImage> currentBezelImage() const;

    // Inside the style's padding, made integral, when bezeled or bordered and neither being
    // edited nor selected; else the bounds.
    CoreGraphics::CGRect drawingRectForBounds(CoreGraphics::CGRect rect) const override;
    // From the search icon's strip (or 4 points in) to 2 points past the cancel button's left
    // edge, centred on the drawn text's height when verticallyCenter, made integral.
    CoreGraphics::CGRect searchTextRectForBounds(CoreGraphics::CGRect rect) const override;
    void drawWithFrame(CoreGraphics::CGRect frame, AppKit::NSView& view) override;
    void drawInteriorWithFrame(CoreGraphics::CGRect frame, AppKit::NSView& view) override;
    // Both place the editor where the cell draws its text, with their flag set meanwhile, then
    // clear its background: the text keeps its place when editing starts and ends.
    void editWithFrame(CoreGraphics::CGRect rect, AppKit::NSView& view, AppKit::NSText& editor,
                       const std::shared_ptr<AppKit::NSObject>& delegate, const AppKit::NSEvent* event) override;
    void selectWithFrame(CoreGraphics::CGRect rect, AppKit::NSView& view, AppKit::NSText& editor,
                         const std::shared_ptr<AppKit::NSObject>& delegate, std::size_t start, std::size_t length) override;
    // The editor takes the style's font and colours, over no background of its own.
    AppKit::NSText& setUpFieldEditorAttributes(AppKit::NSText& textObject) override;

    // The text as drawn: aligned, cut by the line break mode without tightening, in the style's
    // font, in the colour (else the style's text colour for the state).
    AppKit::NSAttributedString attributedString(const std::string& text, std::shared_ptr<AppKit::NSColor> color) const;

private:
    // The search text rectangle of the frame, moved 2 points right and 1 down when bezeled or
    // bordered, as the text is drawn.
    CoreGraphics::CGRect textRectForFrame(CoreGraphics::CGRect frame) const;
    // The editor lies on the field's own bezel: no background of its own.
    static void clearBackground(AppKit::NSText& editor);

    bool searchIcon = true;
    bool centred = true;
    std::optional<std::string> internalPlaceholderString;
    bool beingEdited = false;
    bool beingSelected = false;
};

} // namespace Lintel

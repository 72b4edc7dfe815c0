/*
 * Keeps a table cell's text in the table style's colour for its selection state. It records
 * selection, recolours the text field and hands the state on to propagateSelection. Setting a
 * value runs the reuse reset, which empties and recolours the text, then asks for a new intrinsic
 * size. Its width comes from the text field. It also finds the row's disclosure button among its
 * siblings by tag.
 */
#include "Lintel/Tables/StyledTableCellView.h"

#include "Lintel/Tables/PropagateSelection.h"

#include "Foundation/MainActor.h"

namespace Lintel {

namespace {

constexpr std::string_view sourceFile = "Lintel/StyledTableCellView";
// The tag that disclosureButton matches among the row's subviews.
constexpr long disclosureButtonTag = 1000;

} // namespace

StyledTableCellView::StyledTableCellView() { Foundation::MainActor::assertIsolated(sourceFile); }

std::shared_ptr<TableViewStyle> StyledTableCellView::style()
{
    static const auto shared = std::make_shared<TableViewStyle>();
    return shared;
}

StyledControlState StyledTableCellView::controlState() const
{
    return selected ? StyledControlState::defaultState | StyledControlState::selected : StyledControlState::defaultState;
}

void StyledTableCellView::recolourText()
{
    if (const auto field = textField())
        field->setTextColor(classStyle()->textColorFor(controlState()));
}

void StyledTableCellView::setSelected(bool isSelected)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    selected = isSelected;
    recolourText();
    // The state and the colour are updated before propagation runs.
    propagateSelection(*this, selected, true);
}

void StyledTableCellView::setObjectValue(std::any objectValue)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    NSTableCellView::setObjectValue(std::move(objectValue));
    prepareForReuse();
    // The text field's contents may have changed, and the intrinsic width depends on them.
    invalidateIntrinsicContentSize();
}

void StyledTableCellView::prepareForReuse()
{
    Foundation::MainActor::assertIsolated(sourceFile);
    NSTableCellView::prepareForReuse();
    if (const auto field = textField()) {
        field->setStringValue("");
        recolourText();
    }
}

CoreGraphics::CGSize StyledTableCellView::intrinsicContentSize() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const auto field = textField();
    if (!field)
        return NSTableCellView::intrinsicContentSize();
    const AppKit::NSEdgeInsets insets = alignmentRectInsets();
    // A field at x 20 with an intrinsic width of 50 and insets of 2 and 2 gives 66; the height is
    // left to the row.
    return {field->frame().minX() + field->intrinsicContentSize().width - (insets.left + insets.right), AppKit::NSViewNoIntrinsicMetric};
}

std::shared_ptr<AppKit::NSButton> StyledTableCellView::disclosureButton() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // Returns the first sibling button with the tag, or null when there is no superview or no
    // match.
    if (const AppKit::NSView* row = superview())
        for (const auto& view : row->subviews())
            if (auto button = std::dynamic_pointer_cast<AppKit::NSButton>(view); button && button->tag() == disclosureButtonTag)
                return button;
    return nullptr;
}

} // namespace Lintel

/*
 * Implements the shared pop-up cell for both style types. It clears the label at init and takes
 * the interior background from the class style. It draws the style's bezel image through the
 * shared drawing helper, passing the cell's enabled state.
 */
#include "Lintel/Controls/LabelledPopUpButtonCell.h"

#include "Lintel/Controls/detail/CellDrawing.h"

#include "Foundation/MainActor.h"

namespace Lintel {

template <class CellStyle>
void LabelledPopUpButtonCell<CellStyle>::initTextCell(const std::string& string, bool pullsDown)
{
    Foundation::MainActor::assertIsolated(this->sourceFile());
    cellLabel.reset();
    NSPopUpButtonCell::initTextCell(string, pullsDown);
}

template <class CellStyle>
AppKit::NSBackgroundStyle LabelledPopUpButtonCell<CellStyle>::interiorBackgroundStyle() const
{
    Foundation::MainActor::assertIsolated(this->sourceFile());
    return this->classStyle()->interiorBackgroundStyle();
}

template <class CellStyle>
void LabelledPopUpButtonCell<CellStyle>::drawBezelWithFrame(CoreGraphics::CGRect frame, AppKit::NSView& view)
{
    Foundation::MainActor::assertIsolated(this->sourceFile());
    detail::drawBezelImage(this->styledBezelImage(), frame, view, isEnabled());
}

// Only these two styles are instantiated here. The header's extern declarations keep other files
// from instantiating them again.
template class LabelledPopUpButtonCell<PopUpButtonCellStyle>;
template class LabelledPopUpButtonCell<StyledPopDownButtonCellStyle>;

} // namespace Lintel

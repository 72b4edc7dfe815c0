#include "Lintel/Controls/LabelledPopUpButtonCell.h"

#include "Lintel/Controls/detail/CellDrawing.h"

#include "Foundation/MainActor.h"

namespace Lintel {

template <class CellStyle>
void LabelledPopUpButtonCell<CellStyle>::initTextCell(const std::string& string, bool pullsDown)
{
    Foundation::MainActor::assertIsolated("Lintel/LabelledPopUpButtonCell");
    cellLabel.reset();
    NSPopUpButtonCell::initTextCell(string, pullsDown);
}

template <class CellStyle>
void LabelledPopUpButtonCell<CellStyle>::drawBezelWithFrame(CoreGraphics::CGRect frame, AppKit::NSView& view)
{
    detail::drawBezelImage(this->styledBezelImage(), frame, view, isEnabled());
}

template class LabelledPopUpButtonCell<PopUpButtonCellStyle>;
template class LabelledPopUpButtonCell<StyledPopDownButtonCellStyle>;

} // namespace Lintel

#pragma once

#include "Lintel/Styles/PopUpButtonCellStyle.h"
#include "Lintel/Styles/StyledControl.h"
#include "Lintel/Styles/StyledPopDownButtonCellStyle.h"

#include "AppKit/NSPopUpButtonCell.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Lintel {

// What the library's pop-up cells share, whatever their style: a label drawn before the title,
// the bezel image of their state, and their style's interior background. Main thread.
template <class CellStyle>
class LabelledPopUpButtonCell : public AppKit::NSPopUpButtonCell, public StyledControl<CellStyle> {
public:
    // Clear the label, then run the pop-up cell's initialiser.
    void initTextCell(const std::string& string, bool pullsDown) override;
    using NSPopUpButtonCell::initTextCell;

    // Drawn before the title; none when created.
    const std::optional<std::string>& label() const { return cellLabel; }
    void setLabel(std::optional<std::string> label) { cellLabel = std::move(label); }

    AppKit::NSBackgroundStyle interiorBackgroundStyle() const override;
    void drawBezelWithFrame(CoreGraphics::CGRect frame, AppKit::NSView& view) override;

protected:
    // The file its main-thread checks name: the concrete cell's.
    virtual std::string_view sourceFile() const = 0;

private:
    std::optional<std::string> cellLabel;
};

extern template class LabelledPopUpButtonCell<PopUpButtonCellStyle>;
extern template class LabelledPopUpButtonCell<StyledPopDownButtonCellStyle>;

} // namespace Lintel

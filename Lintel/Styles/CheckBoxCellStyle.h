#pragma once

#include "Lintel/Styles/ButtonCellStyle.h"

namespace Lintel {

// The look of a check box: its check marks, drawn apart from the bezel, by state; pressing or
// selecting it never paints a background, and pressing keeps the text colour. Main thread.
class CheckBoxCellStyle : public ButtonCellStyle {
public:
    CheckBoxCellStyle();

    // The check mark images, by state.
    const StateImageTable& buttonImages() const { return stored.buttonImages; }
    void setButtonImages(StateImageTable table) { stored.buttonImages = std::move(table); }

    // The check mark for the state (Lintel::imageFor), or null.
    std::shared_ptr<AppKit::NSImage> buttonImageFor(StyledControlState state) const;

private:
    struct {
        StateImageTable buttonImages;
    } stored;
};

} // namespace Lintel

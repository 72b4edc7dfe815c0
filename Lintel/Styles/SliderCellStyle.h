#pragma once

#include "Lintel/Styles/ControlStyle.h"

#include <optional>

namespace Lintel {

// The look of a slider: the control look with its bar and knob images by state. Each table is
// built on its first read unless one was set before. Main thread.
class SliderCellStyle : public ControlStyle {
public:
    // The images of the slider's bar, by state.
    const StateImageTable& barImages() const;
    void setBarImages(StateImageTable table) { bar = std::move(table); }
    // The images of its knob, by state.
    const StateImageTable& knobImages() const;
    void setKnobImages(StateImageTable table) { knob = std::move(table); }

    // The bar or knob image for the state (Lintel::imageFor), or null.
    std::shared_ptr<AppKit::NSImage> barImageFor(StyledControlState state) const;
    std::shared_ptr<AppKit::NSImage> knobImageFor(StyledControlState state) const;

private:
    mutable std::optional<StateImageTable> bar;
    mutable std::optional<StateImageTable> knob;
};

} // namespace Lintel

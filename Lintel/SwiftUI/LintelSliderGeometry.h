#pragma once

#include "Lintel/SwiftUI/LintelSliderModel.h"

#include <optional>

namespace Lintel {

// Where the slider draws its fill and knobs in a track `width` points wide. Before the track is
// wider than 10 everything sits at 0 and the faded knobs are hidden.
struct LintelSliderGeometry {
    static constexpr double knobRadius = 8;
    static constexpr int maxKnobs = 5;

    const LintelSliderModel& model;
    double width;

    double fillWidth() const;
    double knobX() const;
    double knobOpacity() const;
    // The x of the faded knob of starting value `index` (1 to 4), or none when it is hidden.
    std::optional<double> fadedKnobX(int index) const;
    // Where a pointer at `pointerX` puts the knob: held in the track, moved by the offset of a
    // grab, and snapped to the ends within a knob's radius of them.
    double targetX(double pointerX, double dragOffset) const;

private:
    bool measured() const { return width > 10; }
    bool tooManyToShow() const;
    double knobXFor(double value) const;
};

} // namespace Lintel

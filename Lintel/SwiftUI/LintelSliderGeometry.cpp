/*
 * Turns the model's values and the track's measured width into drawing positions: fill width, knob
 * x and opacity, the faded knobs and drag targets. Knob centres are held between knobRadius and
 * width − knobRadius, so a whole knob stays inside the track. Every query reads the model through
 * its getters, so the view that calls it depends on those values.
 */
#include "Lintel/SwiftUI/LintelSliderGeometry.h"

#include <algorithm>

namespace Lintel {

bool LintelSliderGeometry::tooManyToShow() const
{
    // More than five starting values are not drawn one by one: a mixed slider then shows a full
    // fill and no knob.
    return model.startingValues().size() > static_cast<std::size_t>(maxKnobs);
}

double LintelSliderGeometry::knobXFor(double value) const
{
    // With width 200, a normalized 0 gives 8 and a normalized 1 gives 192.
    return std::min(std::max(model.normalizedPosition(value) * width, knobRadius), width - knobRadius);
}

double LintelSliderGeometry::fillWidth() const
{
    if (!measured())
        return 0;
    if (const auto value = model.value())
        return std::min(std::max(model.normalizedPosition(*value) * width, 2 * knobRadius), width);
    return tooManyToShow() ? width : 0;
}

double LintelSliderGeometry::knobX() const
{
    if (!measured())
        return 0;
    if (const auto value = model.value())
        return knobXFor(*value);
    const auto& starting = model.startingValues();
    // A mixed slider's main knob marks the first starting value, or the track's start when there
    // is none.
    return starting.empty() ? knobRadius : knobXFor(starting.front());
}

double LintelSliderGeometry::knobOpacity() const
{
    if (model.value())
        return 1;
    // Mixed: 0.3 for the faded first starting value, and 0 when there are too many to show.
    return tooManyToShow() ? 0 : 0.3;
}

std::optional<double> LintelSliderGeometry::fadedKnobX(int index) const
{
    const auto& starting = model.startingValues();
    if (!measured() || tooManyToShow() || model.value() || static_cast<std::size_t>(index) >= starting.size())
        return std::nullopt;
    return knobXFor(starting[static_cast<std::size_t>(index)]);
}

double LintelSliderGeometry::targetX(double pointerX, double dragOffset) const
{
    // With width 200: a pointer at 250 and offset 0 gives 200, past 192, so the end, 200. A
    // pointer at 5 gives 0.
    const double x = std::clamp(pointerX, 0.0, std::max(width, 0.0)) + dragOffset;
    if (x < knobRadius)
        return 0;
    if (x > width - knobRadius)
        return width;
    return x;
}

} // namespace Lintel

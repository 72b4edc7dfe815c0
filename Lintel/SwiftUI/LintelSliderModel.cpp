/*
 * Stores the slider's values on an observation registrar. Each getter records an access, and each
 * setter notifies only on a change. position and setPosition map a value into 0 to 1 of the range
 * and back. The icon clicks and reset all go through completeIconClick, which sets the value and
 * then calls onSlideComplete. A missing value means mixed, and the constructor derives it from the
 * starting values.
 */
#include "Lintel/SwiftUI/LintelSliderModel.h"

#include <algorithm>
#include <cmath>

namespace Lintel {
namespace {

// The one value all starting values share, else none. Compared with ==, so -0 and +0 are one value
// and a NaN never matches.
std::optional<double> sharedValue(const std::vector<double>& values)
{
    if (values.empty())
        return std::nullopt;
    // Each value is compared with the first, so {3, 3, 3} gives 3 and {3, 4} gives none.
    const bool allEqual = std::all_of(values.begin(), values.end(), [&](double v) { return v == values.front(); });
    if (!allEqual)
        return std::nullopt;
    return values.front();
}

} // namespace

LintelSliderModel::LintelSliderModel(std::vector<double> startingValues, double defaultValue, double minimumValue,
                                     double maximumValue, double incrementBy, SliderIconClickBehaviour iconClickBehaviour)
    : increment(incrementBy)
    , lowestValue(minimumValue)
    , highestValue(maximumValue)
    , currentValue(sharedValue(startingValues))
    , initialValues(std::move(startingValues))
    , resetValue(defaultValue)
    , clickBehaviour(iconClickBehaviour)
{}

double LintelSliderModel::incrementBy() const
{
    registrar.access("incrementBy");
    return increment;
}

void LintelSliderModel::setIncrementBy(double incrementBy)
{
    if (incrementBy != increment)
        registrar.withMutation("incrementBy", [&] { increment = incrementBy; });
}

double LintelSliderModel::minimumValue() const
{
    registrar.access("minimumValue");
    return lowestValue;
}

void LintelSliderModel::setMinimumValue(double minimumValue)
{
    if (minimumValue != lowestValue)
        registrar.withMutation("minimumValue", [&] { lowestValue = minimumValue; });
}

double LintelSliderModel::maximumValue() const
{
    registrar.access("maximumValue");
    return highestValue;
}

void LintelSliderModel::setMaximumValue(double maximumValue)
{
    if (maximumValue != highestValue)
        registrar.withMutation("maximumValue", [&] { highestValue = maximumValue; });
}

std::optional<double> LintelSliderModel::value() const
{
    registrar.access("value");
    return currentValue;
}

void LintelSliderModel::setValue(std::optional<double> value)
{
    // Present and absent values always differ, and a NaN never equals itself, so writing NaN
    // always notifies.
    if (value != currentValue)
        registrar.withMutation("value", [&] { currentValue = value; });
}

const std::vector<double>& LintelSliderModel::startingValues() const
{
    registrar.access("startingValues");
    return initialValues;
}

void LintelSliderModel::setStartingValues(std::vector<double> startingValues)
{
    // An equal vector is still stored, without notifying.
    if (startingValues == initialValues)
        initialValues = std::move(startingValues);
    else
        registrar.withMutation("startingValues", [&] { initialValues = std::move(startingValues); });
}

std::pair<double, double> LintelSliderModel::valueRange() const
{
    // Goes through the getters, so both ends are recorded as accessed.
    return {minimumValue(), maximumValue()};
}

double LintelSliderModel::clamped(double value) const
{
    // With range 0 to 10: 12 gives 10, and −3 gives 0.
    return std::min(std::max(minimumValue(), value), maximumValue());
}

double LintelSliderModel::normalizedPosition(double value) const
{
    // With range 10 to 30, 15 gives 0.25. An empty range makes 0/0, which is NaN and becomes 0.
    // Any other value in an empty range gives an infinity, clamped to 0 or 1.
    const double position = (value - minimumValue()) / (maximumValue() - minimumValue());
    if (std::isnan(position))
        return 0;
    return std::clamp(position, 0.0, 1.0);
}

std::optional<double> LintelSliderModel::position() const
{
    // A mixed slider has no position.
    const auto current = value();
    if (!current)
        return std::nullopt;
    return normalizedPosition(*current);
}

void LintelSliderModel::setPosition(std::optional<double> position)
{
    if (!position) {
        setValue(std::nullopt);
        return;
    }
    // With range 10 to 30, 0.25 gives 15. A position outside 0 to 1 is clamped through the value.
    setValue(clamped(minimumValue() + (maximumValue() - minimumValue()) * *position));
}

void LintelSliderModel::leftIconClicked()
{
    // In increment mode from value 7 with increment 1 the result is 6. A mixed slider steps from
    // the default instead, so default 5 gives 4.
    if (clickBehaviour == SliderIconClickBehaviour::maxMin)
        completeIconClick(minimumValue());
    else
        completeIconClick(clamped(value().value_or(resetValue) - incrementBy()));
}

void LintelSliderModel::rightIconClicked()
{
    if (clickBehaviour == SliderIconClickBehaviour::maxMin)
        completeIconClick(maximumValue());
    else
        completeIconClick(clamped(value().value_or(resetValue) + incrementBy()));
}

void LintelSliderModel::reset()
{
    // reset also reports onSlideComplete.
    completeIconClick(resetValue);
}

void LintelSliderModel::completeIconClick(double newValue)
{
    // The callback runs even when setValue found no change and notified nobody.
    setValue(newValue);
    if (onSlideComplete)
        onSlideComplete(newValue);
}

} // namespace Lintel

#pragma once

#include "Lintel/SwiftUI/SliderIconClickBehaviour.h"

#include "Observation/ObservationRegistrar.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Lintel {

// The values behind the library's SwiftUI slider. With no value the slider is mixed and shows the
// starting values of the objects it edits. The range must be ordered and free of NaN. Main thread.
class LintelSliderModel {
public:
    using Callback = std::function<void(double)>;

    LintelSliderModel(std::vector<double> startingValues, double defaultValue, double minimumValue, double maximumValue,
                      double incrementBy, SliderIconClickBehaviour iconClickBehaviour);

    // Plain fields: assigning them notifies nobody.
    Callback onSlideStarted;
    Callback onSlideOngoing;
    Callback onSlideComplete;

    double incrementBy() const;
    void setIncrementBy(double incrementBy);
    double minimumValue() const;
    void setMinimumValue(double minimumValue);
    double maximumValue() const;
    void setMaximumValue(double maximumValue);
    std::optional<double> value() const;
    // Stored as given: the owner may write a value outside the range.
    void setValue(std::optional<double> value);
    const std::vector<double>& startingValues() const;
    void setStartingValues(std::vector<double> startingValues);
    double defaultValue() const { return resetValue; }
    SliderIconClickBehaviour iconClickBehaviour() const { return clickBehaviour; }

    std::pair<double, double> valueRange() const;
    double normalizedPosition(double value) const;
    std::optional<double> position() const;
    void setPosition(std::optional<double> position);

    void leftIconClicked();
    void rightIconClicked();
    void reset();

    // The value held within the range; a NaN becomes the minimum (the max takes the minimum first).
    double clamped(double value) const;

private:
    void completeIconClick(double newValue);

    double increment;
    double lowestValue;
    double highestValue;
    std::optional<double> currentValue;
    std::vector<double> initialValues;
    double resetValue;
    SliderIconClickBehaviour clickBehaviour;
    Observation::ObservationRegistrar registrar;
};

} // namespace Lintel
